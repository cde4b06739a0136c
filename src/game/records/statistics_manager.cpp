#include "game/records/statistics_manager.h"

#include <algorithm>

#include "engine/core/events_service.h"
#include "engine/scene/world.h"
#include "engine/storage/saves_service.h"
#include "game/common/game_events.h"
#include "game/flow/save_files.h"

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
  if (!inMenu && eng::saves().getBool(keys::kLoadSave, false)) load();
  killed_ = eng::events().subscribe<EnemyKilled>([this](const EnemyKilled&) { ++grubKilled; });
}

void StatisticsManager::onDestroy() {
  if (statsManager == this) statsManager = nullptr;
}

void StatisticsManager::save() {
  if (!duplicate_) eng::saves().put(keys::kGrubKilled, grubKilled);
}

void StatisticsManager::load() {
  // A save edited by hand cannot give a negative count.
  grubKilled = std::max(0, eng::saves().getInt(keys::kGrubKilled, 0));
}

}  // namespace game
