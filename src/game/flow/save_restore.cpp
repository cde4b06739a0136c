#include "game/flow/save_restore.h"

#include "engine/components/auto_save_manager.h"
#include "engine/scene/entity.h"
#include "engine/scene/world_service.h"
#include "game/flow/game_manager.h"
#include "game/flow/save_field_ranges.h"
#include "game/flow/save_files.h"
#include "game/flow/save_keys.h"

namespace game {

bool restoreRun() {
  eng::World& world = eng::world();
  bool restored = false;
  if (eng::Entity* e = world.find(kAutoSaveManagerName))
    if (auto* manager = e->get<eng::AutoSaveManager>()) restored = manager->loadAll();
  if (restored) clampRestoredFields(world);
  // Set here too, not only at the load script's start, so that everything
  // starting after the restore reads its remaining times right.
  if (GameManager* gm = GameManager::Instance()) gm->gameTimer = saveKeys::read(saveKeys::kGameTimer);
  return restored;
}

}  // namespace game
