#pragma once
// Names of keys and gamepad controls as SDL spells them ("W", "Left", "Escape",
// "a", "leftshoulder", "righttrigger"). Bindings files and the console use the
// names, so they are compared without regard to case.
#include <string>
#include <string_view>

namespace eng {

// The lower-case form every key and gamepad name is stored and compared in.
std::string foldName(std::string_view name);

bool isKeyName(std::string_view name);
bool isGamepadButtonName(std::string_view name);
bool isGamepadAxisName(std::string_view name);
/// A gamepad button, or a trigger (an axis that rests at 0 and is pulled to
/// 1): the controls a player can bind an action to.
bool isGamepadControlName(std::string_view name);
bool isTriggerName(std::string_view name);

}  // namespace eng
