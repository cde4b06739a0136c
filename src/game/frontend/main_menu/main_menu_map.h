#pragma once
// A map selector: the name, icon and description of one of the four maps,
// stepped with its left and right arrows (the left one hidden at the first
// map, the right one at the last). Every change writes the chosen map into
// the GameManager, so whichever selector was used last decides what starts.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

/// A map's place in the selector, its icon sprite and the text shown under it.
struct MenuMapInfo {
  const char* name;
  const char* icon;
  const char* description;
};

/// The maps in selector order; null for a name that is not one of them.
const MenuMapInfo* menuMapInfo(const std::string& mapName);

class MainMenu_Map : public eng::Component {
  GRUBBLES_COMPONENT_BODY(MainMenu_Map)
  /// The map shown and chosen.
  std::string mapName = "House";
  /// UIImage entity showing the map's icon.
  eng::EntityRef mapIcon;
  /// UIText entities: the map's name and its description.
  eng::EntityRef mapNameText;
  eng::EntityRef mapInfoText;
  /// The arrow buttons.
  eng::EntityRef leftButton;
  eng::EntityRef rightButton;
  /// Icon sprite names.
  std::string houseMapIcon = "houseMapIcon";
  std::string labMapIcon = "labMapIcon";
  std::string planeMapIcon = "planeMapIcon";
  std::string casinoMapIcon = "casinoMapIcon";
  /// The maps in order; filled when the selector starts.
  std::vector<std::string> mapNames;
  /// Index of mapName in mapNames.
  int selectedMapIndex = 0;
  /// Show the icon and the description (off for a selector showing only the name).
  bool adjustMapInfo = true;

  void nextMap();
  void prevMap();
  /// Back to the first map.
  void resetInfo();
  /// Shows mapName and hands it to the GameManager.
  void setMapInfo();

  void onStart() override;

 private:
  void step(int by);
  const std::string& iconFor(int index) const;
};

}  // namespace game
