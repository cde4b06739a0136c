#pragma once
// The one object that lives for the whole run of the application: carries the
// menu's map and difficulty into the map, owns the play timer, starts maps,
// returns to the menu and saves the run when the app pauses or quits.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "game/common/names.h"

namespace game {

class GameManager : public eng::Component {
  GRUBBLES_COMPONENT_BODY(GameManager)
  /// The registered instance.
  static GameManager* gameManager;

  /// True while the main menu is the active scene: no play timer, no saving.
  bool inMenu = false;
  /// The player chose to continue the saved run; cleared by load().
  bool loadSave = false;
  /// The current run may be saved (cleared at game over).
  bool canSave = true;
  std::string mapName = kDefaultMap;
  std::string difficulty = kDefaultDifficulty;
  /// The play timer: seconds of play of the map in play.
  float gameTimer = 0;
  /// The current round of the map in play.
  int round = 1;
  /// Game-clock time at which the last played second was counted.
  float secondsTimer = 0;

  /// The registered instance, or the first one in the scene (registered then).
  static GameManager* Instance();

  /// Empty when the named map can start, else why it cannot (not one of the
  /// game's maps, or its map file is not there).
  static std::string mapProblem(const std::string& name);
  void startMap();
  void reloadMap();
  void loadMainMenu();
  void save();
  void savePlayerData();
  void load();
  /// Raises a run-save flag (a key picked up: "<key name>pickedUp") that
  /// save() writes as true. Held in memory until then, so a crash never saves
  /// a pick-up without the item that the player's own save carries.
  void holdRunFlag(const std::string& key);
  bool graphRescanPending() const { return graphRescan_; }

  void onCreate() override;
  void onFrame() override;
  void onDestroy() override;
  void onAppPause(bool paused) override;
  void onAppQuit() override;

 private:
  bool graphRescan_ = false;
  bool duplicate_ = false;
  /// Flags raised since the map started (holdRunFlag), written by every save.
  std::vector<std::string> heldFlags_;
};

}  // namespace game
