#pragma once
// One binding on the controls screen: a button that shows what an action
// answers to on the keyboard or the gamepad, and, pressed, waits for the
// next key or gamepad button to bind it to (the controls screen catches it).
#include <string>

#include "engine/input/binding_overrides.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class BindingButton : public eng::Component {
  GRUBBLES_COMPONENT_BODY(BindingButton)
  /// The button, or the axis and its direction ("Vertical+"), as the input
  /// bindings name them; one they do not hold is refused when the entity is built.
  std::string slot;
  /// "keyboard" or "gamepad".
  std::string device = "keyboard";
  /// The action as the screen names it ("Reload"), for the prompt and messages.
  std::string action;
  /// The UIText showing the binding.
  eng::EntityRef label;
  /// The entity with the ControlsScreen.
  eng::EntityRef screen;

  /// Waits for the control to bind (the button's click).
  void press();
  eng::BindingSlot bindingSlot() const { return slot_; }

  void onCreate() override;
  void onLateFrame() override;

 private:
  eng::BindingSlot slot_;
};

}  // namespace game
