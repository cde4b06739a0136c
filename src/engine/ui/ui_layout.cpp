#include "engine/ui/ui_layout.h"

#include "engine/components/camera.h"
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

Rect Canvas::screenRect() const {
  Vec2 screen = renderer().screenSize();
  if (Camera* cam = Camera::main()) return viewportPixels(cam->view(screen), screen);
  return {0, 0, screen.x, screen.y};
}

float Canvas::scale() const {
  Rect r = screenRect();
  return referenceResolution.y > 0 ? r.h / referenceResolution.y : 1.0f;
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
      .operation("setPosition", &UIRect::setPosition);
}
GRUBBLES_COMPONENT(UIRect)

Canvas* UIRect::canvas() const { return entity().getInParent<Canvas>(); }

Rect UIRect::screenRect() const {
  Canvas* c = canvas();
  if (!c) return {};
  Rect parent = c->screenRect();
  for (Entity* p = entity().parent(); p; p = p->parent()) {
    if (p->get<Canvas>()) break;
    if (auto* pr = p->get<UIRect>()) {
      parent = pr->screenRect();
      break;
    }
  }
  return rectIn(parent, c->scale());
}

Rect UIRect::rectIn(Rect parent, float s) const {
  if (stretch) {
    float mx = -size.x * s, my = -size.y * s;
    return {parent.x + mx, parent.y + my, parent.w - 2 * mx, parent.h - 2 * my};
  }
  float w = size.x * s, h = size.y * s;
  // The anchor in window pixels; y flips because the layout's y points up.
  float ax = parent.x + anchor.x * parent.w + position.x * s;
  float ay = parent.y + (1 - anchor.y) * parent.h - position.y * s;
  return {ax - pivot.x * w, ay - (1 - pivot.y) * h, w, h};
}

}  // namespace eng
