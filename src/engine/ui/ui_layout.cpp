#include "engine/ui/ui_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/render/renderer_service.h"
#include "engine/scene/entity.h"

namespace eng {

void Canvas::describe(ClassBuilder& c) {
  c.field("sortOrder", &Canvas::sortOrder)
      .field("referenceResolution", &Canvas::referenceResolution)
      .field("alpha", &Canvas::alpha)
      .field("navigation", &Canvas::navigation);
}
GRUBBLES_COMPONENT(Canvas)

namespace {
/// The player's UI scale, the same for every canvas of every scene.
float gUIScale = 1;
}  // namespace

void setUIScale(float scale) { gUIScale = std::isfinite(scale) ? std::clamp(scale, kMinUIScale, kMaxUIScale) : 1.0f; }

float uiScale() { return gUIScale; }

float canvasScale(Vec2 reference, Vec2 window, float userScale) {
  if (reference.x <= 0 || reference.y <= 0 || window.x <= 0 || window.y <= 0) return userScale;
  // A window held the other way round (a phone upright) takes the reference
  // turned: its short side matches the window's, so text keeps its size.
  if ((window.y > window.x) != (reference.y > reference.x)) std::swap(reference.x, reference.y);
  // The reference fits inside the window, so it grows in the window's longer dimension.
  return std::min(window.x / reference.x, window.y / reference.y) * userScale;
}

Rect Canvas::screenRect() const {
  Vec2 screen = renderer().screenSize();
  return {0, 0, screen.x, screen.y};
}

float Canvas::scale() const { return canvasScale(referenceResolution, renderer().screenSize(), uiScale()); }

Vec2 Canvas::referenceSize() const {
  const float s = scale();
  const Vec2 screen = renderer().screenSize();
  return s > 0 ? Vec2{screen.x / s, screen.y / s} : referenceResolution;
}

void CanvasGroup::describe(ClassBuilder& c) {
  c.field("alpha", &CanvasGroup::alpha)
      .field("interactable", &CanvasGroup::interactable)
      .field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
      .operation("setAlpha", &CanvasGroup::setAlpha)
      .operation("setInteractable", &CanvasGroup::setInteractable)
      .operation("setBlocksRaycasts", &CanvasGroup::setBlocksRaycasts);
}
GRUBBLES_COMPONENT(CanvasGroup)

bool groupsAllowInteraction(const Entity& entity) {
  for (const Entity* e = &entity; e; e = e->parent())
    if (auto* g = e->get<CanvasGroup>(); g && g->enabled() && !g->interactable) return false;
  return true;
}

void UIRect::describe(ClassBuilder& c) {
  c.field("anchor", &UIRect::anchor)
      .field("pivot", &UIRect::pivot)
      .field("position", &UIRect::position)
      .field("size", &UIRect::size)
      .field("stretch", &UIRect::stretch)
      .field("fitInParent", &UIRect::fitInParent)
      .operation("setPosition", &UIRect::setPosition);
}
GRUBBLES_COMPONENT(UIRect)

Canvas* UIRect::canvas() const { return entity().getInParent<Canvas>(); }

namespace {
/// The largest scale at which an edge at `anchorAt + extent × scale` stays
/// within lo..hi (no limit for an edge that does not move with the scale).
float edgeLimit(float anchorAt, float extent, float lo, float hi) {
  if (extent > 0) return (hi - anchorAt) / extent;
  if (extent < 0) return (anchorAt - lo) / -extent;
  return std::numeric_limits<float>::infinity();
}
}  // namespace

Rect UIRect::screenRect() const { return placement().rect; }

UIPlacement UIRect::placement() const {
  Canvas* c = canvas();
  if (!c) return {};
  UIPlacement parent{c->screenRect(), c->scale()};
  for (Entity* p = entity().parent(); p; p = p->parent()) {
    if (p->get<Canvas>()) break;
    if (auto* pr = p->get<UIRect>()) {
      parent = pr->placement();
      break;
    }
  }
  return placeIn(parent.rect, parent.scale);
}

UIPlacement UIRect::placeIn(Rect parent, float s) const {
  if (stretch) {
    float mx = -size.x * s, my = -size.y * s;
    return {{parent.x + mx, parent.y + my, parent.w - 2 * mx, parent.h - 2 * my}, s};
  }
  // The anchor from the parent's left and bottom edges, window pixels.
  const float ax = anchor.x * parent.w, ay = anchor.y * parent.h;
  if (fitInParent) {
    // Each edge moves linearly with the scale; the tightest edge decides.
    float fit = std::min({edgeLimit(ax, position.x - pivot.x * size.x, 0, parent.w),
                          edgeLimit(ax, position.x + (1 - pivot.x) * size.x, 0, parent.w),
                          edgeLimit(ay, position.y - pivot.y * size.y, 0, parent.h),
                          edgeLimit(ay, position.y + (1 - pivot.y) * size.y, 0, parent.h)});
    // An anchor outside the parent cannot be fitted; the element keeps its scale.
    if (fit > 0 && fit < s) s = fit;
  }
  float w = size.x * s, h = size.y * s;
  // The anchor in window pixels; y flips because the layout's y points up.
  float x = parent.x + ax + position.x * s;
  float y = parent.y + parent.h - ay - position.y * s;
  return {{x - pivot.x * w, y - (1 - pivot.y) * h, w, h}, s};
}

}  // namespace eng
