#include "game/frontend/records_screens/main_menu_scores.h"

#include "engine/scene/entity.h"
#include "game/common/component_of.h"
#include "game/common/names.h"
#include "game/flow/game_manager.h"
#include "game/frontend/main_menu/main_menu_difficulty.h"
#include "game/frontend/main_menu/main_menu_map.h"
#include "game/records/stat_script.h"

namespace game {

void MainMenu_Scores::describe(eng::ClassBuilder& c) {
  c.field("statList", &MainMenu_Scores::statList)
      .field("mapSelector", &MainMenu_Scores::mapSelector)
      .field("difficultySelector", &MainMenu_Scores::difficultySelector)
      .operation("adjust", static_cast<void (MainMenu_Scores::*)()>(&MainMenu_Scores::adjust));
}
GRUBBLES_COMPONENT(MainMenu_Scores)

std::pair<std::string, std::string> MainMenu_Scores::chosen() const {
  GameManager* gm = GameManager::Instance();
  std::string map = gm ? gm->mapName : kDefaultMap;
  std::string difficulty = gm ? gm->difficulty : kDefaultDifficulty;
  if (auto* m = componentOf<MainMenu_Map>(mapSelector)) map = m->mapName;
  if (auto* d = componentOf<MainMenu_Difficulty>(difficultySelector)) difficulty = d->difficulty;
  return {map, difficulty};
}

void MainMenu_Scores::adjust() {
  GameManager* gm = GameManager::Instance();
  adjust(gm ? gm->mapName : kDefaultMap, gm ? gm->difficulty : kDefaultDifficulty);
}

void MainMenu_Scores::adjust(const std::string& mapName, const std::string& difficulty) {
  shownMap_ = mapName;
  shownDifficulty_ = difficulty;
  for (const eng::EntityRef& row : statList)
    if (auto* stat = componentOf<StatScript>(row)) stat->adjust(mapName, difficulty);
}

void MainMenu_Scores::onActivate() {
  // Read again at the next frame, after the rows' own start (which shows the
  // game manager's map): the table may have changed since it was last shown.
  shownMap_.clear();
}

void MainMenu_Scores::onFrame() {
  // The selectors' arrows call the selectors alone; the list follows their choice.
  auto [map, difficulty] = chosen();
  if (map != shownMap_ || difficulty != shownDifficulty_) adjust(map, difficulty);
}

}  // namespace game
