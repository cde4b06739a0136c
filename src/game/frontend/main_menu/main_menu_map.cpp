/*
 * Keeps one map choice the same in a selector's index, its name, its widgets and the GameManager.
 * onStart copies the list of names and finds where mapName stands in it; the arrow operations then
 * go through step, which moves the index, takes the name at that place and calls setMapInfo to
 * show and publish it. The table of maps supplies the descriptions, and a row's position in it
 * picks the icon. Until onStart has filled the list, a step finds no maps and does nothing.
 */
#include "game/frontend/main_menu/main_menu_map.h"

#include <array>

#include "engine/scene/entity.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/component_of.h"
#include "game/common/names.h"
#include "game/flow/game_manager.h"
#include "game/frontend/main_menu/selector_arrows.h"

namespace game {

namespace {
// The trailing space of the Casino's text is part of it.
constexpr std::array<MenuMapInfo, 4> kMenuMaps{{
    {"House", "houseMapIcon",
     "Fight of the Grubbles from your own couch! Also, there's some strange noises coming from the basement?"},
    {"Lab", "labMapIcon",
     "You found a secret lab to hide inside! There's also rumours about a secret weapon that was developed here."},
    {"Plane", "planeMapIcon",
     "Well, the apocalypse couldn't have hit at a better time... Fight off waves of Grubbles from a surprisingly big "
     "plane!"},
    {"Casino", "casinoMapIcon",
     "You wake up after a rough night out only to find yourself trapped inside a casino filled with Grubbles! "},
}};
}  // namespace

// The result points into the static table, so it stays valid while the program runs, and
// setMapInfo can subtract the table's start from it to get the row.
const MenuMapInfo* menuMapInfo(const std::string& mapName) {
  for (const MenuMapInfo& m : kMenuMaps)
    if (mapName == m.name) return &m;
  return nullptr;
}

void MainMenu_Map::describe(eng::ClassBuilder& c) {
  c.field("mapName", &MainMenu_Map::mapName)
      .field("mapIcon", &MainMenu_Map::mapIcon)
      .field("mapNameText", &MainMenu_Map::mapNameText)
      .field("mapInfoText", &MainMenu_Map::mapInfoText)
      .field("leftButton", &MainMenu_Map::leftButton)
      .field("rightButton", &MainMenu_Map::rightButton)
      .field("houseMapIcon", &MainMenu_Map::houseMapIcon)
      .field("labMapIcon", &MainMenu_Map::labMapIcon)
      .field("planeMapIcon", &MainMenu_Map::planeMapIcon)
      .field("casinoMapIcon", &MainMenu_Map::casinoMapIcon)
      .field("selectedMapIndex", &MainMenu_Map::selectedMapIndex)
      .field("adjustMapInfo", &MainMenu_Map::adjustMapInfo)
      .operation("nextMap", &MainMenu_Map::nextMap)
      .operation("prevMap", &MainMenu_Map::prevMap)
      .operation("resetInfo", &MainMenu_Map::resetInfo)
      .operation("setMapInfo", &MainMenu_Map::setMapInfo);
}
GRUBBLES_COMPONENT(MainMenu_Map)

void MainMenu_Map::onStart() {
  mapNames.assign(kMapNames.begin(), kMapNames.end());
  // A selector starts at its map, so a map given in the scene shows at once.
  selectedMapIndex = 0;
  // A name that is not in the list leaves the index at 0.
  for (int i = 0; i < static_cast<int>(mapNames.size()); ++i)
    if (mapNames[static_cast<std::size_t>(i)] == mapName) selectedMapIndex = i;
  showSelectorArrows(leftButton, selectedMapIndex > 0, rightButton,
                     selectedMapIndex + 1 < static_cast<int>(mapNames.size()));
  setMapInfo();
}

// The order here must match the rows of kMenuMaps, since the caller passes a row number: "Plane"
// is row 2 and gets planeMapIcon. The index is not checked and has to be 0 to 3.
const std::string& MainMenu_Map::iconFor(int index) const {
  const std::string* icons[] = {&houseMapIcon, &labMapIcon, &planeMapIcon, &casinoMapIcon};
  return *icons[index];
}

void MainMenu_Map::setMapInfo() {
  if (auto* t = componentOf<eng::UIText>(mapNameText)) t->setText(mapName);
  if (GameManager* gm = GameManager::Instance()) gm->mapName = mapName;
  const MenuMapInfo* info = menuMapInfo(mapName);
  // The name and the GameManager are already written by now, so a selector that shows only names
  // still publishes its choice.
  if (!adjustMapInfo || !info) return;
  if (auto* image = componentOf<eng::UIImage>(mapIcon))
    image->setSprite(iconFor(static_cast<int>(info - kMenuMaps.data())));
  if (auto* t = componentOf<eng::UIText>(mapInfoText)) t->setText(info->description);
}

void MainMenu_Map::step(int by) {
  const int last = static_cast<int>(mapNames.size()) - 1;
  // The arrows hide at the ends; a press that still arrives (the console, a
  // second press in one frame) stays inside the list.
  const int index = selectedMapIndex + by;
  // With four maps, a step right from index 3 gives 4 and changes nothing. An empty list makes
  // last -1, which refuses a step either way.
  if (index < 0 || index > last) return;
  selectedMapIndex = index;
  showSelectorArrows(leftButton, index > 0, rightButton, index < last);
  mapName = mapNames[static_cast<std::size_t>(index)];
  setMapInfo();
}

void MainMenu_Map::nextMap() { step(1); }
void MainMenu_Map::prevMap() { step(-1); }

// Reads kMapNames rather than mapNames, so it works even before onStart has filled the list. The
// arrows are left as they are; MainMenuScript::resetInfo sets them itself.
void MainMenu_Map::resetInfo() {
  selectedMapIndex = 0;
  mapName = kMapNames[0];
  setMapInfo();
}

}  // namespace game
