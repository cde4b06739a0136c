#pragma once
// What the engine must know about the game it runs: names it would otherwise
// have to spell itself. The game fills one of these (src/game/game_settings.cpp)
// and hands it to the application; the application passes each piece to the
// module that needs it, so nothing below the application names the game.
#include <string>

namespace eng {

struct GameSettings {
  /// Window title and the first word of --help.
  std::string appName;
  /// One line under the name in --help.
  std::string description;
  /// The user's data folder is <platform data folder>/<dataOrganisation>/<dataFolder>/;
  /// the cache (drawn sprites) is <user cache folder>/<dataFolder>/.
  std::string dataOrganisation;
  std::string dataFolder;
  /// Save file that keys given without a file go to (the auto-save writes here).
  std::string defaultSaveFile;
  /// Preferences file, in the data folder.
  std::string preferencesFile;
  /// Scene loaded at start unless the command line names another.
  std::string firstScene;
  /// Named buttons that advance a conversation (a press of clickButton with
  /// the left mouse button counts as a tap at the pointer instead).
  std::string confirmButton;
  std::string clickButton;
  /// Axes whose keys count as walking (Input::movementKeyHeld).
  std::string horizontalAxis;
  std::string verticalAxis;
  /// Preference keys holding the player's rebinding (BindingOverrides) and
  /// on-screen stick layout (TouchStickLayout), applied at start.
  std::string bindingsPreference;
  std::string touchSticksPreference;
  /// Sorting and collision layer of the tiles placed as objects in a map.
  std::string tileObjectLayer;

  /// Every component class the content names is linked in: the start checks
  /// the names that templates, maps, animations and conversations use
  /// (content_names.h) before the first scene. Off for programs that run
  /// the content with part of the classes (the engine's own tests).
  bool checkContentNames = false;

  /// The first empty field's name, or "" when every field is set.
  std::string missingField() const;
};

}  // namespace eng
