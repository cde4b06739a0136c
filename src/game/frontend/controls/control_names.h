#pragma once
// How the controls screen names keys, mouse buttons and gamepad controls:
// "R", "Left Shift", "Left click", "A", "Right shoulder", "D-pad up".
#include <string>
#include <string_view>

#include "engine/input/binding_overrides.h"

namespace game {

/// A key as SDL names it ("left shift"), each word capitalised.
std::string keyLabel(std::string_view key);
/// A gamepad button or trigger as SDL names it ("rightshoulder").
std::string gamepadLabel(std::string_view control);
/// Everything a slot answers to now, joined with " / ": the keyboard's mouse
/// buttons and locked keys, or the gamepad's stick, come along with the
/// controls the player may change.
std::string slotLabel(const eng::InputBindings& defaults, const eng::BindingOverrides& overrides,
                      const eng::BindingSlot& slot);

}  // namespace game
