#include "engine/ui/ui_widgets.h"

#include "engine/core/log.h"
#include "engine/scene/entity.h"

namespace eng {

void UIImage::describe(ClassBuilder& c) {
  c.field("sprite", &UIImage::sprite)
      .field("color", &UIImage::color)
      .field("fillAmount", &UIImage::fillAmount)
      .field("preserveAspect", &UIImage::preserveAspect)
      .operation("setSprite", &UIImage::setSprite)
      .operation("setFillAmount", &UIImage::setFillAmount);
}
GRUBBLES_COMPONENT(UIImage)

void UIText::describe(ClassBuilder& c) {
  c.field("text", &UIText::text)
      .field("color", &UIText::color)
      .field("fontSize", &UIText::fontSize)
      .field("align", &UIText::align)
      .operation("setText", &UIText::setText);
}
GRUBBLES_COMPONENT(UIText)

void UIButton::describe(ClassBuilder& c) {
  c.field("interactable", &UIButton::interactable)
      .field("target", &UIButton::target)
      .field("onClick", &UIButton::onClick)
      .field("argument", &UIButton::argument)
      .field("normalColor", &UIButton::normalColor)
      .field("hoverColor", &UIButton::hoverColor)
      .field("pressedColor", &UIButton::pressedColor)
      .field("disabledColor", &UIButton::disabledColor)
      .operation("click", &UIButton::click);
}
GRUBBLES_COMPONENT(UIButton)

void UIButton::click() {
  if (!interactable || onClick.empty()) return;
  Entity* t = target ? target.get() : &entity();
  auto dot = onClick.find('.');
  if (!t || dot == std::string::npos) {
    logWarning("button " + entity().name() + ": cannot call \"" + onClick + "\"");
    return;
  }
  Component* c = t->getByClass(onClick.substr(0, dot));
  const OperationInfo* op = c ? c->componentClass().findOperation(onClick.substr(dot + 1)) : nullptr;
  if (!op) {
    logWarning("button " + entity().name() + ": " + t->name() + " has no operation \"" + onClick + "\"");
    return;
  }
  std::vector<std::string> args;
  if (op->arity == 1) args.push_back(argument);
  try {
    op->invoke(*c, args);
  } catch (const std::runtime_error& e) {
    logWarning("button " + entity().name() + ": " + e.what());
  }
}

}  // namespace eng
