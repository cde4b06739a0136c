#include "game/flow/load_script.h"

#include "engine/components/auto_save_manager.h"
#include "engine/navigation/pathfinding_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/storage/preferences_service.h"
#include "engine/storage/saves_service.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_files.h"

namespace game {

void LoadScript::describe(eng::ClassBuilder& c) { (void)c; }
GRUBBLES_COMPONENT(LoadScript)

void LoadScript::onCreate() {
  auto& store = eng::saves();
  if (store.getBool(keys::kLoadSave, false)) {
    if (eng::Entity* e = world().find(kAutoSaveManagerName))
      if (auto* manager = e->get<eng::AutoSaveManager>()) manager->loadAll();
    graphRescan_ = true;
    // The play timer is back before anything starts, so power-up icons and
    // other timers read their remaining time right.
    if (GameManager* gm = GameManager::Instance()) gm->gameTimer = store.getFloat(keys::kGameTimer, 0.0f);
  } else if (store.fileExists(kRunSaveFile)) {
    // A fresh run discards any earlier run save.
    store.deleteFile(kRunSaveFile);
  }
}

void LoadScript::onStart() {
  auto& store = eng::saves();
  if (store.getBool(keys::kLoadSave, false))
    if (GameManager* gm = GameManager::Instance()) gm->gameTimer = store.getFloat(keys::kGameTimer, 0.0f);
  store.put(keys::kLoadSave, false);
}

void LoadScript::onFrame() {
  if (!graphRescan_) return;
  if (eng::PathfindingService* paths = eng::PathfindingService::active()) {
    paths->scan();
    graphRescan_ = false;
  }
}

void HQObjects::describe(eng::ClassBuilder& c) { (void)c; }
GRUBBLES_COMPONENT(HQObjects)

void HQObjects::onStart() {
  if (eng::preferences().getString("HighQuality", "Disabled") == "Disabled") entity().setActive(false);
}

}  // namespace game
