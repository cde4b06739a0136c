#include "engine/components/follow_camera.h"

#include <cmath>

#include "engine/components/camera.h"
#include "engine/core/time_service.h"
#include "engine/render/renderer_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world_service.h"

namespace eng {

void FollowCamera::describe(ClassBuilder& c) {
  c.field("followTarget", &FollowCamera::followTarget).field("damping", &FollowCamera::damping);
}
GRUBBLES_COMPONENT(FollowCamera)

void FollowCamera::onStart() {
  if (Entity* t = followTarget.get()) entity().setPosition(t->position());
  entity().setPosition(insideScene(entity().position()));
}

void FollowCamera::onLateFrame() {
  Vec2 at = entity().position();
  if (Entity* t = followTarget.get()) {
    Vec2 goal = insideScene(t->position());
    float dt = eng::time().unscaledDeltaTime();
    // Exponential approach: frame-rate independent and never overshoots.
    float k = damping > 0 ? 1.0f - std::exp(-dt / damping) : 1.0f;
    at = at + (goal - at) * k;
  }
  // Also without a target: a camera placed by hand or a resized window
  // still never shows past the map.
  entity().setPosition(insideScene(at));
}

Vec2 FollowCamera::insideScene(Vec2 centre) const {
  const auto& bounds = eng::world().sceneBounds();
  auto* cam = entity().get<Camera>();
  if (!bounds || !cam || !hasRenderer()) return centre;
  Vec2 screen = renderer().screenSize();
  Rect view = visibleWorldRect(cam->view(screen), screen);
  return keepViewInside(centre, {view.w, view.h}, *bounds);
}

}  // namespace eng
