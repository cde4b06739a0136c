#include "engine/components/follow_camera.h"

#include <cmath>

#include "engine/core/time_service.h"
#include "engine/scene/entity.h"

namespace eng {

void FollowCamera::describe(ClassBuilder& c) {
  c.field("followTarget", &FollowCamera::followTarget).field("damping", &FollowCamera::damping);
}
GRUBBLES_COMPONENT(FollowCamera)

void FollowCamera::onStart() {
  if (Entity* t = followTarget.get()) entity().setPosition(t->position());
}

void FollowCamera::onLateFrame() {
  Entity* t = followTarget.get();
  if (!t) return;
  Vec2 at = entity().position();
  Vec2 goal = t->position();
  float dt = time().unscaledDeltaTime();
  // Exponential approach: frame-rate independent and never overshoots.
  float k = damping > 0 ? 1.0f - std::exp(-dt / damping) : 1.0f;
  entity().setPosition(at + (goal - at) * k);
}

}  // namespace eng
