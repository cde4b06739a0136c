/*
 * Each hook calls the operation named in its own field on the target through callOperation. Down
 * and up also count the pointers holding the entity, so with two fingers on it held() stays true
 * until the second one lifts; the count changes before the call, so the called operation sees the
 * new state.
 */
#include "engine/ui/ui_pointer_events.h"

#include <algorithm>

#include "engine/ui/ui_call.h"

namespace eng {

void UIPointerEvents::describe(ClassBuilder& c) {
  c.field("target", &UIPointerEvents::target)
      .field("onEnter", &UIPointerEvents::onEnter)
      .namesOperation()
      .field("onExit", &UIPointerEvents::onExit)
      .namesOperation()
      .field("onDown", &UIPointerEvents::onDown)
      .namesOperation()
      .field("onUp", &UIPointerEvents::onUp)
      .namesOperation()
      .field("onClick", &UIPointerEvents::onClick)
      .namesOperation()
      .operation("held", &UIPointerEvents::held);
}
GRUBBLES_COMPONENT(UIPointerEvents)

void UIPointerEvents::onPointerEnter(const PointerEvent&) { callOperation(entity(), target, onEnter, ""); }

void UIPointerEvents::onPointerExit(const PointerEvent&) { callOperation(entity(), target, onExit, ""); }

void UIPointerEvents::onPointerDown(const PointerEvent&) {
  ++held_;
  callOperation(entity(), target, onDown, "");
}

void UIPointerEvents::onPointerUp(const PointerEvent&) {
  // A handler that was disabled at the down is not told of it but still hears the up, so the count
  // is kept from falling below 0.
  held_ = std::max(0, held_ - 1);
  callOperation(entity(), target, onUp, "");
}

void UIPointerEvents::onPointerClick(const PointerEvent&) { callOperation(entity(), target, onClick, ""); }

}  // namespace eng
