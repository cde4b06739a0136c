/*
 * State shared by the controls: focus is not stored here but asked of the current UISystem, so
 * without one nothing is focused and select does nothing.
 */
#include "engine/ui/ui_selectable.h"

#include "engine/ui/ui_system.h"

namespace eng {

void UISelectable::describe(ClassBuilder& c) {
  c.field("interactable", &UISelectable::interactable)
      .field("normalColor", &UISelectable::normalColor)
      .field("hoverColor", &UISelectable::hoverColor)
      .field("pressedColor", &UISelectable::pressedColor)
      .field("disabledColor", &UISelectable::disabledColor)
      .operation("select", &UISelectable::select)
      .operation("setInteractable", &UISelectable::setInteractable);
}

bool UISelectable::focused() const {
  UISystem* ui = UISystem::current();
  return ui && ui->focus() == this;
}

void UISelectable::select() {
  if (UISystem* ui = UISystem::current()) ui->setFocus(this);
}

Color UISelectable::tint(bool groupsInteractable) const {
  // The order is the priority: locked beats pressed, and pressed beats hovered or focused, so a
  // held control under the pointer shows pressedColor.
  if (!interactable || !groupsInteractable) return disabledColor;
  if (pressed_) return pressedColor;
  if (hovered_ || focused()) return hoverColor;
  return normalColor;
}

}  // namespace eng
