/*
 * Shows the text for the input last used, checked again each frame, and deactivates its own entity
 * once hideAfter seconds have passed on the real clock.
 */
#include "engine/ui/ui_input_hint.h"

#include "engine/core/time_service.h"
#include "engine/input/input_service.h"
#include "engine/scene/entity.h"
#include "engine/ui/ui_widgets.h"

namespace eng {

void InputHint::describe(ClassBuilder& c) {
  c.field("keyboardMouse", &InputHint::keyboardMouse)
      .field("gamepad", &InputHint::gamepad)
      .field("touch", &InputHint::touch)
      .field("hideAfter", &InputHint::hideAfter);
}
GRUBBLES_COMPONENT(InputHint)

const std::string& InputHint::textFor(InputKind kind) const {
  const std::string& own = kind == InputKind::Gamepad ? gamepad : kind == InputKind::Touch ? touch : keyboardMouse;
  // Returns a reference to this component's own string, so it must not outlive the component; the
  // result is empty when keyboardMouse is empty too.
  return own.empty() ? keyboardMouse : own;
}

void InputHint::onStart() {
  startedAt_ = eng::time().realClock();
  show();
}

void InputHint::onFrame() {
  if (hideAfter > 0 && eng::time().realClock() - startedAt_ >= hideAfter) {
    entity().setActive(false);
    return;
  }
  show();
}

void InputHint::show() {
  auto* text = entity().get<UIText>();
  if (!text) return;
  const std::string& wanted = textFor(eng::input().lastUsed());
  // This runs each frame, so setText is called only when the text differs.
  if (text->text != wanted) text->setText(wanted);
}

}  // namespace eng
