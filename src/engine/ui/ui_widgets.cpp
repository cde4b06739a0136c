/*
 * Registers the fields and operations of the image, text and button, and holds the two parts with
 * logic: the line cache of a text and the click of a button. Taps, key presses and direct calls
 * all end in UIButton::click, which hands the named operation to callOperation.
 */
#include "engine/ui/ui_widgets.h"

#include "engine/render/renderer_service.h"
#include "engine/ui/ui_call.h"
#include "engine/ui/ui_text_layout.h"

namespace eng {

void UIImage::describe(ClassBuilder& c) {
  c.field("sprite", &UIImage::sprite)
      .field("color", &UIImage::color)
      .field("fillAmount", &UIImage::fillAmount)
      .field("fillMethod", &UIImage::fillMethod)
      .field("fillOrigin", &UIImage::fillOrigin)
      .field("fillClockwise", &UIImage::fillClockwise)
      .field("preserveAspect", &UIImage::preserveAspect)
      .field("border", &UIImage::border)
      .field("raycastTarget", &UIImage::raycastTarget)
      .operation("setSprite", &UIImage::setSprite)
      .operation("setFillAmount", &UIImage::setFillAmount)
      .operation("setColor", &UIImage::setColor);
}
GRUBBLES_COMPONENT(UIImage)

void UIText::describe(ClassBuilder& c) {
  c.field("text", &UIText::text)
      .field("color", &UIText::color)
      .field("fontSize", &UIText::fontSize)
      .field("align", &UIText::align)
      .field("wrap", &UIText::wrap)
      .field("lineSpacing", &UIText::lineSpacing)
      .field("outline", &UIText::outline)
      .field("outlineWidth", &UIText::outlineWidth)
      .field("shadow", &UIText::shadow)
      .field("shadowOffset", &UIText::shadowOffset)
      .operation("setText", &UIText::setText)
      .operation("setColor", &UIText::setColor);
}
GRUBBLES_COMPONENT(UIText)

const std::vector<std::string>& UIText::lines(float pixelHeight, float width) {
  // The width matters only when wrapping: an unwrapped text asked for at 300 and then 400 pixels
  // keeps its lines, a wrapped one is laid out again. The returned reference is to the cache, so a
  // later call can change its content.
  if (text != cachedText_ || pixelHeight != cachedHeight_ || wrap != cachedWrap_ || (wrap && width != cachedWidth_)) {
    Renderer& r = renderer();
    // A width of 0 turns wrapping off in layoutLines, leaving only the breaks at "\n".
    cachedLines_ = layoutLines(text, wrap ? width : 0,
                               [&](std::string_view line) { return r.measureScreenText(line, pixelHeight).x; });
    cachedText_ = text;
    cachedHeight_ = pixelHeight;
    cachedWidth_ = width;
    cachedWrap_ = wrap;
  }
  return cachedLines_;
}

void UIButton::describe(ClassBuilder& c) {
  // The shared fields are not registered by themselves, so each control has to make this call.
  UISelectable::describe(c);
  c.field("target", &UIButton::target)
      .field("onClick", &UIButton::onClick)
      .namesOperation()
      .field("argument", &UIButton::argument)
      .operation("click", &UIButton::click);
}
GRUBBLES_COMPONENT(UIButton)

void UIButton::click() {
  // The router checks the canvas groups but not this switch, so it is tested here, for every way a
  // click can arrive.
  if (!interactable) return;
  callOperation(entity(), target, onClick, argument);
}

}  // namespace eng
