#pragma once
// The main menu's score list: five StatScript rows showing the table of the
// map and difficulty its screen's selectors have chosen. The rows are read
// again whenever either selector changes and each time the list is shown.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class MainMenu_Scores : public eng::Component {
  GRUBBLES_COMPONENT_BODY(MainMenu_Scores)
  /// The row entities (StatScript), place 1 first.
  std::vector<eng::EntityRef> statList;
  /// The screen's MainMenu_Map and MainMenu_Difficulty whose choice the list shows.
  eng::EntityRef mapSelector;
  eng::EntityRef difficultySelector;

  /// Every row shows the game manager's map and difficulty.
  void adjust();
  /// Every row shows the given map and difficulty.
  void adjust(const std::string& mapName, const std::string& difficulty);

  void onActivate() override;
  void onFrame() override;

 private:
  /// The selectors' choice, or the game manager's where a selector is missing.
  std::pair<std::string, std::string> chosen() const;
  std::string shownMap_, shownDifficulty_;
};

}  // namespace game
