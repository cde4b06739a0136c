#include "game/flow/load_script.h"

#include "engine/navigation/pathfinding_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "engine/storage/saves_service.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_files.h"
#include "game/flow/save_keys.h"
#include "game/flow/save_restore.h"

namespace game {

void LoadScript::describe(eng::ClassBuilder& c) { (void)c; }
GRUBBLES_COMPONENT(LoadScript)

void LoadScript::onCreate() {
  if (saveKeys::read(saveKeys::kLoadSave)) {
    graphRescan_ = true;
    // Once every component of the map has been created and before any has
    // started: no creation routine can then overwrite a restored value, and
    // the order of the map's objects never matters.
    world().whenCreated(restoreRun);
  } else if (auto& store = eng::saves(); store.fileExists(kRunSaveFile)) {
    // A fresh run discards any earlier run save.
    store.deleteFile(kRunSaveFile);
  }
}

void LoadScript::onStart() {
  if (saveKeys::read(saveKeys::kLoadSave))
    if (GameManager* gm = GameManager::Instance()) gm->gameTimer = saveKeys::read(saveKeys::kGameTimer);
  saveKeys::write(saveKeys::kLoadSave, false);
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
  if (!saveKeys::enabled(saveKeys::kMapHighQuality)) entity().setActive(false);
}

}  // namespace game
