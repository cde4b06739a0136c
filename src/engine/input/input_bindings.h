#pragma once
// What the named buttons ("Fire1", "Use", ...) and axes ("Horizontal",
// "Vertical") of the game are bound to. Loaded from assets/input/bindings.json;
// the built-in defaults are the same as the shipped file.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

struct ButtonBinding {
  std::vector<std::string> keys;            ///< SDL key names, lower case.
  std::vector<int> mouseButtons;            ///< 1 left, 2 middle, 3 right, 4 and 5 the side buttons.
  std::vector<std::string> gamepadButtons;  ///< SDL game-controller button names, lower case.
  /// SDL game-controller axes, lower case, that hold the button while pushed
  /// past kAxisPressThreshold (the triggers).
  std::vector<std::string> gamepadAxes;
  /// Keys of `keys` that stay bound when the player rebinds the button (the
  /// key that always opens the pause screen).
  std::vector<std::string> lockedKeys;

  bool operator==(const ButtonBinding&) const = default;
};

struct AxisBinding {
  std::vector<std::string> positiveKeys;  ///< Keys giving +1, lower case.
  std::vector<std::string> negativeKeys;  ///< Keys giving -1, lower case.
  std::string gamepadAxis;                ///< SDL game-controller axis, lower case; empty for none.
  bool invertGamepad = false;             ///< SDL stick y points down; flipping it makes up positive.
  /// Gamepad buttons, or axes pushed past kAxisPressThreshold (the triggers),
  /// giving +1 and -1 like keys; none by default, the player may add them.
  std::vector<std::string> positiveGamepad;
  std::vector<std::string> negativeGamepad;

  bool operator==(const AxisBinding&) const = default;
};

// A gamepad axis bound to a button holds it beyond this value (0..1).
inline constexpr float kAxisPressThreshold = 0.5f;

struct InputBindings {
  std::map<std::string, ButtonBinding, std::less<>> buttons;  ///< By button name (case sensitive).
  std::map<std::string, AxisBinding, std::less<>> axes;       ///< By axis name (case sensitive).

  bool operator==(const InputBindings&) const = default;

  const ButtonBinding* findButton(std::string_view name) const;
  const AxisBinding* findAxis(std::string_view name) const;

  static InputBindings defaults();
  // The bindings in file, or the defaults when it does not exist.
  // Throws ContentError naming the file when it cannot be read or is malformed.
  static InputBindings load(const std::filesystem::path& file);
  // Parses bindings JSON; fileName only names the source in errors.
  static InputBindings parse(std::string_view json, const std::string& fileName);
};

}  // namespace eng
