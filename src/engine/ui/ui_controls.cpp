/*
 * Keeps a toggle's checkmark and a slider's fill and handle in step with their values, and reports
 * changes to a target entity. Clicks, submits, steps and drags all end in setIsOn or setValue,
 * which ignore an unchanged value, store a new one, update the visuals and then call the
 * operation. The visuals are also refreshed on start and each late frame, so a value written
 * straight to the field still shows, but calls no operation.
 */
#include "engine/ui/ui_controls.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/entity.h"
#include "engine/ui/ui_call.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_widgets.h"

namespace eng {

void UIToggle::describe(ClassBuilder& c) {
  UISelectable::describe(c);
  c.field("isOn", &UIToggle::isOn)
      .field("target", &UIToggle::target)
      .field("onValueChanged", &UIToggle::onValueChanged)
      .namesOperation()
      .field("checkmark", &UIToggle::checkmark)
      .operation("setIsOn", &UIToggle::setIsOn)
      .operation("toggle", &UIToggle::toggle);
}
GRUBBLES_COMPONENT(UIToggle)

void UIToggle::setIsOn(bool on) {
  if (on == isOn) return;
  isOn = on;
  showState();
  callOperation(entity(), target, onValueChanged, on ? "true" : "false");
}

void UIToggle::submit() {
  if (interactable) toggle();
}

void UIToggle::showState() {
  if (Entity* mark = checkmark.get(); mark && mark->activeSelf() != isOn) mark->setActive(isOn);
}

void UISlider::describe(ClassBuilder& c) {
  UISelectable::describe(c);
  c.field("value", &UISlider::value)
      .field("minValue", &UISlider::minValue)
      .field("maxValue", &UISlider::maxValue)
      .field("wholeNumbers", &UISlider::wholeNumbers)
      .field("target", &UISlider::target)
      .field("onValueChanged", &UISlider::onValueChanged)
      .namesOperation()
      .field("fill", &UISlider::fill)
      .field("handle", &UISlider::handle)
      .operation("setValue", &UISlider::setValue)
      .operation("normalizedValue", &UISlider::normalizedValue);
}
GRUBBLES_COMPONENT(UISlider)

float UISlider::snapped(float v) const {
  // The limits may come in either order, but std::clamp needs the lower one first.
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  v = std::clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void UISlider::setValue(float v) {
  // Snapping comes before the comparison: with whole numbers, a drag from 3 to 3.4 snaps back to 3
  // and calls nothing.
  v = snapped(v);
  if (v == value) return;
  value = v;
  showValue();
  callOperation(entity(), target, onValueChanged, std::to_string(v));
}

float UISlider::normalizedValue() const {
  // Equal limits would divide by zero. Reversed limits work: 8 in 10..0 gives -2 / -10 = 0.2.
  return maxValue == minValue ? 0 : std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

bool UISlider::stepHorizontally(int direction) {
  if (!interactable) return false;
  setValue(value + direction * (wholeNumbers ? 1 : (maxValue - minValue) / 10));
  // True even at the end of the range, so the navigator keeps the focus here instead of moving it
  // sideways.
  return true;
}

void UISlider::dragTo(Vec2 pointer) {
  if (!interactable) return;
  // The handle travels along its parent's rect, so the pointer drags along the same one.
  Entity* area = handle ? handle->parent() : &entity();
  auto* rect = area ? area->get<UIRect>() : nullptr;
  if (!rect) rect = entity().get<UIRect>();
  if (!rect) return;
  Rect px = rect->screenRect();
  if (px.w <= 0) return;
  float t = std::clamp((pointer.x - px.x) / px.w, 0.0f, 1.0f);
  // For a rect at x 100, 200 wide, a pointer at 150 gives t = 0.25, which is 2 in a range of 0..8.
  setValue(minValue + t * (maxValue - minValue));
}

void UISlider::showValue() {
  float t = normalizedValue();
  if (Entity* f = fill.get())
    if (auto* img = f->get<UIImage>()) img->fillAmount = t;
  if (Entity* h = handle.get())
    if (auto* rect = h->get<UIRect>()) rect->anchor.x = t;
}

}  // namespace eng
