#pragma once
// The first main menu: one button that starts a new game of a map on a
// difficulty. The full menu (map list, settings, continue) grows from here.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace game {

class MainMenuScreen : public eng::Component {
  GRUBBLES_COMPONENT_BODY(MainMenuScreen)
  std::string mapName = "House";
  std::string difficulty = "Normal";

  /// A new game: the old run save goes, then the map starts.
  void play();
};

}  // namespace game
