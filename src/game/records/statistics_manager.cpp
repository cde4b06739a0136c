#include "game/records/statistics_manager.h"

#include <algorithm>

#include "engine/core/events_service.h"
#include "engine/scene/world.h"
#include "game/common/game_events.h"
#include "game/flow/save_keys.h"

namespace game {

StatisticsManager* StatisticsManager::statsManager = nullptr;

void StatisticsManager::describe(eng::ClassBuilder& c) {
  c.field("inMenu", &StatisticsManager::inMenu)
      .field("grubKilled", &StatisticsManager::grubKilled)
      .operation("save", &StatisticsManager::save)
      .operation("load", &StatisticsManager::load);
}
GRUBBLES_COMPONENT(StatisticsManager)

void StatisticsManager::onCreate() {
  if (statsManager && statsManager != this) {
    duplicate_ = true;
    world().destroy(&entity());
    return;
  }
  statsManager = this;
  if (!inMenu && saveKeys::read(saveKeys::kLoadSave)) load();
  killed_ = eng::events().subscribe<EnemyKilled>([this](const EnemyKilled&) { ++grubKilled; });
}

void StatisticsManager::onDestroy() {
  if (statsManager == this) statsManager = nullptr;
}

void StatisticsManager::save() {
  if (!duplicate_) saveKeys::write(saveKeys::kGrubKilled, grubKilled);
}

void StatisticsManager::load() {
  // A save edited by hand cannot give a negative count (the key's range).
  grubKilled = saveKeys::read(saveKeys::kGrubKilled);
}

}  // namespace game
