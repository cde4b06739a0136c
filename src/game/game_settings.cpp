/*
 * Fills in the settings object that main hands to the command line parser and the help text before
 * the application exists, using literals and the game's shared constants.
 */
#include "game/game_settings.h"

#include "game/common/names.h"
#include "game/flow/save_files.h"
#include "game/flow/save_keys.h"

namespace game {

eng::GameSettings gameSettings() {
  eng::GameSettings s;
  s.appName = "Grubbles";
  s.description = "a top-down survival shooter.";
  // Saves live in ~/.local/share/Grubbles/Grubbles/ on Linux.
  s.dataOrganisation = "Grubbles";
  s.dataFolder = "Grubbles";
  s.defaultSaveFile = kRunSaveFile;
  s.preferencesFile = "Preferences.json";
  s.firstScene = kMainMenuScene;
  s.confirmButton = "Use";
  s.clickButton = "Fire1";
  s.horizontalAxis = "Horizontal";
  s.verticalAxis = "Vertical";
  // Both preference keys come from the game's own table, so the engine and the game cannot drift
  // apart on their spelling.
  s.bindingsPreference = saveKeys::kPreferenceRows[saveKeys::kInputBindings.row].key;
  s.touchSticksPreference = saveKeys::kPreferenceRows[saveKeys::kTouchSticks.row].key;
  s.tileObjectLayer = "Furniture";
  s.checkContentNames = true;
  return s;
}

}  // namespace game
