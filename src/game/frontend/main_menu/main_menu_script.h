#pragma once
// The main menu's screens. The main screen leads to the single-player lobby
// (or, when a saved run can be continued, first to the continue prompt), the
// settings, the statistics pages and the privacy page. One screen shows at a
// time; a screen opened from another remembers it, and Escape or the
// gamepad's B goes back one screen. The lobby starts the map and difficulty its selectors chose,
// after deleting any saved run; a map that has no scene yet says so on the
// lobby and does not start. Continue loads the saved run's map and
// difficulty, and only when both are the game's own. Either way the menu
// fades to black before the map loads.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace eng {
class Entity;
}

namespace game {

class MainMenuScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(MainMenuScript)
  /// The screens; one shows at a time.
  eng::EntityRef generalButton;  ///< The main screen with the menu's buttons.
  eng::EntityRef loadScreen;     ///< The continue prompt.
  eng::EntityRef singlePlayerLobby;
  eng::EntityRef settingsScreen;
  /// The statistics menu (general page, high scores, achievements).
  eng::EntityRef statScreen;
  /// Shown while the preference "ShownPrivacyPolicy" is "No".
  eng::EntityRef privacyButton;
  /// The lobby's map and difficulty selectors (MainMenu_Map, MainMenu_Difficulty).
  eng::EntityRef mapScript1;
  eng::EntityRef diffScript1;
  /// The high-score screen's map and difficulty selectors.
  eng::EntityRef mapScript2;
  eng::EntityRef diffScript2;
  /// The lobby's and the high-score screen's arrows, put back by resetInfo.
  eng::EntityRef btnLobbyLeftMap;
  eng::EntityRef btnLobbyRightMap;
  eng::EntityRef btnLobbyLeftDifficulty;
  eng::EntityRef btnLobbyRightDifficulty;
  eng::EntityRef btnHSLeftMap;
  eng::EntityRef btnHSRightMap;
  eng::EntityRef btnHSLeftDifficulty;
  eng::EntityRef btnHSRightDifficulty;
  /// The lobby's start button (UIButton) and the UIText that says a map is not built yet.
  eng::EntityRef startButton;
  eng::EntityRef lobbyMessage;
  /// The black cover (MainMenuFAde) the menu fades out with before a map
  /// loads; without one the map loads at once.
  eng::EntityRef fade;
  /// Every screen the menu shows, one at a time; `open` finds them by entity name.
  std::vector<eng::EntityRef> screens;
  /// The settings screen has been hidden after its first start.
  bool settingsSneakyFix = false;

  /// The main screen's play button: the continue prompt for a run that can
  /// be continued, else the lobby.
  void singleplayerButton();
  /// The lobby's start: a new run of the chosen map and difficulty.
  void play();
  /// The prompt's continue: the saved run goes on.
  void loadSave();
  /// Both pairs of selectors and the GameManager back to "House" and "Normal".
  void resetInfo();
  /// The main screen; nothing to go back to from there.
  void showMainScreen();
  void showLobby();
  void showSettings();
  /// Shows the statistics menu.
  void showStats();
  /// Shows the screen named `screenName` (an entity of `screens`), coming
  /// back to the current one on `back`. An unknown name is a warning.
  void open(const std::string& screenName);
  /// One screen back; nothing on the main screen.
  void back();
  /// Opens the privacy page in the browser; the notice counts as shown.
  void openPrivacyPage();

  void onStart() override;
  void onFrame() override;

 private:
  /// Shows `screen` alone; `fromHere` remembers the current one for `back`.
  void showScreen(const eng::EntityRef& screen, bool fromHere = false);
  /// Shows `target` and hides every other screen.
  void showOnly(const eng::Entity* target);
  void showMapState();
  /// Fades the menu out, then starts the map.
  void leaveForMap(const std::string& mapName, const std::string& difficulty);
  std::string shownMap_;
  /// The screens `back` returns through, the newest last.
  std::vector<eng::EntityRef> cameFrom_;
  eng::EntityRef current_;
};

}  // namespace game
