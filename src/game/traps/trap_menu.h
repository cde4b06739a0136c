#pragma once
// The crafting menu: a book of pages, one per trap kind, sorted by scrap
// price. A page of an unlocked trap ("Nail Trap" always is) shows its craft
// face and button, a locked one its unlock face. Crafting checks the scrap
// (taken only when the trap is placed) and switches to placement: the ghost
// (TrapPlacement) follows the pointer and the trap is built where the player
// confirms, unless the ghost overlaps something solid. The menu is an
// overlay: open, it stands the game still; "CraftingMenu" closes it again.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"
#include "game/frontend/overlays/overlay.h"

namespace game {

class PlayerScript;
class TrapPlacement;

/// One page of the crafting menu.
class TrapMenuObject : public eng::Component {
  GRUBBLES_COMPONENT_BODY(TrapMenuObject)
  /// The player has this trap kind (its name is in the unlocked list).
  bool unlocked = false;
  /// The trap kind's name, as in the unlocked list and shown to the player.
  std::string trapName;
  /// Price in scrap.
  int scrapCost = 0;
  /// The page's two faces and its craft button.
  eng::EntityRef craftPage;
  eng::EntityRef unlockPage;
  eng::EntityRef craftingButton;
  /// Template of the trap built.
  std::string trapPrefab;

  /// Shows the face for whether the player has unlocked this trap.
  void refreshFace();
  void onCreate() override;
  void onActivate() override;
};

class TrapMenu : public Overlay {
  GRUBBLES_COMPONENT_BODY(TrapMenu)
  /// The pages (TrapMenuObject each); sorted by scrapCost when the menu first opens.
  std::vector<eng::EntityRef> trapList;
  /// Page-turn buttons.
  eng::EntityRef nextTrapButton;
  eng::EntityRef previousTrapButton;
  /// The placement ghost (a TrapPlacement).
  eng::EntityRef trapPlacement;
  /// The two screens: choosing and placing.
  eng::EntityRef selectTrapMenu;
  eng::EntityRef placeTrapMenu;
  /// Label with the page number and the page count ("1/6").
  eng::EntityRef pageNumber;
  /// The page shown now.
  eng::EntityRef activeTrap;
  /// Index of the page shown.
  int selectedTrapNumber = 0;
  /// Number of pages.
  int maxTrapsNumber = 0;
  /// Menu sounds (clip names).
  std::string sndOpenTrapMenu = "sndOpenMenu";
  std::string sndCloseTrapMenu = "sndCloseMenu";
  std::string sndPlaceTrap = "trapPlace";

  void craftTrap();
  void placeTrap();
  void nextTrap();
  void previousTrap();
  void placeTrapBackButton();
  void closeTrapMenu();
  /// The trap kind of the page shown.
  std::string activeTrapName() const;
  /// The placing screen is shown.
  bool isPlacing() const;

  void onCreate() override;
  void onFrame() override;

 protected:
  void overlayEntered() override;

 private:
  TrapMenuObject* activePage() const;
  TrapPlacement* ghost() const;
  PlayerScript* player() const;
  void showPage(int index);
  void writeLabel();
  void firstStart();
  bool started_ = false;
};

}  // namespace game
