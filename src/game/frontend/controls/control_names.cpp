/*
 * Turns the names of controls into the text the player reads. slotLabel gathers what a slot
 * answers to, first the fixed controls from the default bindings, then the changeable ones from
 * the overrides, and passes each through the naming functions. Gamepad names come from a table,
 * with keyLabel as the fallback.
 */
#include "game/frontend/controls/control_names.h"

#include <cctype>
#include <vector>

namespace game {

namespace {

struct Label {
  const char* name;
  const char* label;
};

// clang-format off
constexpr Label kGamepadLabels[] = {
  {"a", "A"}, {"b", "B"}, {"x", "X"}, {"y", "Y"},
  {"back", "Back"}, {"guide", "Guide"}, {"start", "Start"},
  {"leftstick", "Left stick press"}, {"rightstick", "Right stick press"},
  {"leftshoulder", "Left shoulder"}, {"rightshoulder", "Right shoulder"},
  {"lefttrigger", "Left trigger"}, {"righttrigger", "Right trigger"},
  {"dpup", "D-pad up"}, {"dpdown", "D-pad down"}, {"dpleft", "D-pad left"}, {"dpright", "D-pad right"},
  {"misc1", "Share"}, {"touchpad", "Touchpad"},
  {"paddle1", "Paddle 1"}, {"paddle2", "Paddle 2"}, {"paddle3", "Paddle 3"}, {"paddle4", "Paddle 4"},
};
constexpr const char* kMouseLabels[] = {"Left click", "Middle click", "Right click", "Mouse 4", "Mouse 5"};
// clang-format on

std::string stickLabel(const std::string& axis) {
  // Both axes of a stick share one name. Other axes go through the button table, so "lefttrigger"
  // becomes "Left trigger".
  if (axis == "leftx" || axis == "lefty") return "Left stick";
  if (axis == "rightx" || axis == "righty") return "Right stick";
  return gamepadLabel(axis);
}

}  // namespace

std::string keyLabel(std::string_view key) {
  std::string out(key);
  bool wordStart = true;
  for (char& c : out) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // bytes outside ASCII can be where char is signed.
    if (wordStart) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    wordStart = c == ' ';
  }
  return out;
}

std::string gamepadLabel(std::string_view control) {
  for (const Label& l : kGamepadLabels)
    if (control == l.name) return l.label;
  // A control the table does not list still gets a readable name: its own, with the words
  // capitalised.
  return keyLabel(control);
}

std::string slotLabel(const eng::InputBindings& defaults, const eng::BindingOverrides& overrides,
                      const eng::BindingSlot& slot) {
  std::vector<std::string> parts;
  const bool keyboard = slot.device == eng::BindingDevice::Keyboard;
  // Direction 0 means a button; other slots are one direction of an axis. A gamepad button slot
  // adds nothing here, as its controls all come from the overrides below.
  if (slot.direction == 0) {
    if (const eng::ButtonBinding* b = defaults.findButton(slot.name); b && keyboard) {
      // Mouse buttons count from 1 and the table from 0: button 3 reads entry 2, "Right click".
      // Numbers outside 1 to 5 have no entry and are left out.
      for (int m : b->mouseButtons)
        if (m >= 1 && m <= 5) parts.emplace_back(kMouseLabels[m - 1]);
      for (const std::string& k : b->lockedKeys) parts.push_back(keyLabel(k));
    }
  } else if (const eng::AxisBinding* a = defaults.findAxis(slot.name); a && !keyboard && !a->gamepadAxis.empty()) {
    // The direction is not looked at, so "Vertical+" and "Vertical-" name the same stick.
    parts.push_back(stickLabel(a->gamepadAxis));
  }
  for (const std::string& c : overrides.controls(defaults, slot))
    parts.push_back(keyboard ? keyLabel(c) : gamepadLabel(c));
  std::string out;
  // The separator goes in only once there is text before it: "Left click" and "R" give "Left click
  // / R". With no parts the result is "-".
  for (const std::string& p : parts) out += (out.empty() ? "" : " / ") + p;
  return out.empty() ? "-" : out;
}

}  // namespace game
