/*
 * Builds a fresh Camera2D from the entity's position and the component's fields on every call, and
 * sends both pixel conversions through it with the current screen size, so they match the picture
 * after a move or resize.
 */
#include "engine/components/camera.h"

#include "engine/render/renderer_service.h"
#include "engine/scene/world_service.h"

namespace eng {

void Camera::describe(ClassBuilder& c) {
  c.field("orthographicSize", &Camera::orthographicSize)
      .field("targetAspect", &Camera::targetAspect)
      .field("backgroundColor", &Camera::backgroundColor);
}
GRUBBLES_COMPONENT(Camera)

Camera* Camera::main() {
  World& w = eng::world();
  // Only the one entity found is tried; without an active Camera on it, the choice falls to
  // first<Camera>().
  if (Entity* e = w.findWithTag("MainCamera"))
    if (auto* c = e->get<Camera>(); c && c->isActiveAndEnabled()) return c;
  return w.first<Camera>();
}

Camera2D Camera::view(Vec2 screenSize) const {
  Camera2D v;
  v.position = entity().position();
  v.orthographicSize = orthographicSize;
  float target = targetAspect.y > 0 ? targetAspect.x / targetAspect.y : 16.0f / 9.0f;
  v.aspect = target;
  v.viewport = cropViewport(screenSize.x, screenSize.y, target);
  if (screenSize.x > 0 && screenSize.y > screenSize.x) {
    // Upright (a phone held tall): the whole window, as wide in the world as
    // the 16:9 picture, showing more of it above and below.
    const float upright = screenSize.x / screenSize.y;
    v.aspect = upright;
    v.viewport = {0, 0, 1, 1};
    // Keeps the world width: at 1080x1920 a size of 2.2 becomes 2.2 * 1.778 / 0.5625 = 6.95, and
    // the half width stays 3.91.
    v.orthographicSize = orthographicSize * target / upright;
  }
  return v;
}

Vec2 Camera::screenToWorld(Vec2 screenPixels) const {
  Vec2 size = renderer().screenSize();
  return eng::screenToWorld(view(size), screenPixels, size);
}

Vec2 Camera::worldToScreen(Vec2 world) const {
  Vec2 size = renderer().screenSize();
  return eng::worldToScreen(view(size), world, size);
}

}  // namespace eng
