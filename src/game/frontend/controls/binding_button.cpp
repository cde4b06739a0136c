/*
 * Ties one button of the controls screen to one slot of the input bindings. Creation turns the
 * text fields into slot_, which the label and the screen then work with. A press only hands the
 * button to the ControlsScreen, which does the waiting and the binding.
 */
#include "game/frontend/controls/binding_button.h"

#include "engine/core/content_error.h"
#include "engine/input/input_service.h"
#include "engine/scene/entity.h"
#include "engine/ui/ui_widgets.h"
#include "game/frontend/controls/control_names.h"
#include "game/frontend/controls/controls_screen.h"

namespace game {

void BindingButton::describe(eng::ClassBuilder& c) {
  c.field("slot", &BindingButton::slot)
      .field("device", &BindingButton::device)
      .field("action", &BindingButton::action)
      .field("label", &BindingButton::label)
      .field("screen", &BindingButton::screen)
      .operation("press", &BindingButton::press);
}
GRUBBLES_COMPONENT(BindingButton)

void BindingButton::onCreate() {
  // Checked first because the next step takes whatever is not "keyboard" for the gamepad:
  // "Keyboard" would quietly become a gamepad slot.
  if (device != "keyboard" && device != "gamepad")
    throw eng::ContentError(entity().name(),
                            "BindingButton.device is \"keyboard\" or \"gamepad\", not \"" + device + "\"");
  const auto kind = device == "keyboard" ? eng::BindingDevice::Keyboard : eng::BindingDevice::Gamepad;
  // Searched in the default bindings, so the player's own changes have no say in whether a slot is
  // found.
  std::optional<eng::BindingSlot> found = eng::BindingSlot::find(eng::input().defaultBindings(), slot, kind);
  if (!found)
    throw eng::ContentError(entity().name(), "BindingButton.slot \"" + slot +
                                                 "\" is no button or axis direction (\"Vertical+\") of the bindings");
  slot_ = *found;
}

void BindingButton::press() {
  eng::Entity* e = screen.get();
  if (auto* s = e ? e->get<ControlsScreen>() : nullptr) s->waitForControl(*this);
}

void BindingButton::onLateFrame() {
  eng::Entity* l = label.get();
  auto* text = l ? l->get<eng::UIText>() : nullptr;
  if (!text) return;
  eng::Entity* e = screen.get();
  const auto* s = e ? e->get<ControlsScreen>() : nullptr;
  const eng::Input& input = eng::input();
  // Written anew every late frame, so a control that moved here through another button's
  // rebinding, or a reset, shows without this button being told.
  text->text = s && s->waitingFor(*this) ? "..." : slotLabel(input.defaultBindings(), input.bindingOverrides(), slot_);
}

}  // namespace game
