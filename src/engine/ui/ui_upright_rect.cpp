/*
 * Swaps the UIRect between two placements when the canvas's reference size changes between tall
 * and wide.
 */
#include "engine/ui/ui_upright_rect.h"

#include "engine/scene/entity.h"
#include "engine/ui/ui_layout.h"

namespace eng {

void UIUprightRect::describe(ClassBuilder& c) {
  c.field("anchor", &UIUprightRect::anchor)
      .field("pivot", &UIUprightRect::pivot)
      .field("position", &UIUprightRect::position)
      .field("size", &UIUprightRect::size);
}
GRUBBLES_COMPONENT(UIUprightRect)

void UIUprightRect::onStart() {
  if (auto* r = entity().get<UIRect>()) {
    // Saved before the first apply, which may overwrite them.
    wideAnchor_ = r->anchor;
    widePivot_ = r->pivot;
    widePosition_ = r->position;
    wideSize_ = r->size;
  }
  apply();
}

void UIUprightRect::apply() {
  auto* r = entity().get<UIRect>();
  Canvas* canvas = r ? r->canvas() : nullptr;
  if (!canvas) return;
  const Vec2 reference = canvas->referenceSize();
  const bool upright = reference.y > reference.x;
  // Writes only on a change, so other code may move the UIRect in between. upright_ starts false,
  // so a wide start leaves it untouched; a square counts as wide.
  if (upright == upright_) return;
  upright_ = upright;
  r->anchor = upright ? anchor : wideAnchor_;
  r->pivot = upright ? pivot : widePivot_;
  r->position = upright ? position : widePosition_;
  r->size = upright ? size : wideSize_;
}

}  // namespace eng
