#pragma once
// The player's own choice of keys and gamepad buttons, laid over the default
// bindings. A slot is one button, or one direction of an axis, on one device;
// an override replaces what that slot holds by default. The mouse, the
// gamepad's sticks and a button's locked keys are never overridden, so the
// left button always fires and the pause key always pauses.
//
// Stored as a small JSON object in the preferences:
//   {"keyboard": {"Reload": ["t"], "Vertical+": ["i"]}, "gamepad": {"Reload": ["b"]}}
// An axis slot is the axis name followed by "+" or "-".
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_bindings.h"

namespace eng {

enum class BindingDevice { Keyboard, Gamepad };

struct BindingSlot {
  /// A button's name, or an axis's name, as the default bindings spell it.
  std::string name;
  /// 0 for a button; +1 or -1 for that direction of an axis.
  int direction = 0;
  BindingDevice device = BindingDevice::Keyboard;

  auto operator<=>(const BindingSlot&) const = default;
  /// "Reload" or "Vertical+", as the stored form and the UI name it.
  std::string key() const;
  /// The slot a stored key names ("Vertical-" is the axis's negative side),
  /// when the defaults have such a button or axis.
  static std::optional<BindingSlot> find(const InputBindings& defaults, std::string_view key, BindingDevice device);
};

/// What a rebind did.
struct RebindResult {
  /// The control was taken away from this slot, which took the rebound
  /// slot's old controls when it was left with none.
  std::optional<BindingSlot> tookFrom;
  /// Empty when the rebind happened; else the button that keeps the key
  /// locked, and nothing changed.
  std::string lockedBy;
};

class BindingOverrides {
 public:
  /// Key names (lower case) for keyboard slots; gamepad button or trigger
  /// names for gamepad slots. Never empty.
  std::map<BindingSlot, std::vector<std::string>> slots;

  bool operator==(const BindingOverrides&) const = default;

  /// The controls a slot holds now, without the locked keys: its override, else the defaults'.
  std::vector<std::string> controls(const InputBindings& defaults, const BindingSlot& slot) const;
  /// Every slot the defaults offer, buttons first, in name order.
  static std::vector<BindingSlot> allSlots(const InputBindings& defaults, BindingDevice device);
  /// The defaults with every override laid over them.
  InputBindings apply(const InputBindings& defaults) const;

  /// Binds `slot` to `control` alone (a folded key, gamepad button or
  /// trigger name of the slot's device). Another slot of the same device
  /// holding the control gives it up and, left with nothing, takes the slot's
  /// old controls: the two swap. A key locked to another button is refused.
  RebindResult rebind(const InputBindings& defaults, const BindingSlot& slot, const std::string& control);

  std::string toJson() const;
  /// Reads the stored form. Anything unusable (not JSON, an unknown slot, a
  /// name that is no key or button, a wrong type) is left out, so that slot
  /// keeps its default, and described in `problems`, one line each; text
  /// that is empty holds no overrides.
  static BindingOverrides parse(std::string_view text, const InputBindings& defaults,
                                std::vector<std::string>& problems);
};

}  // namespace eng
