/*
 * Schedules the entity's removal once, at start, so an animator state entered later does not
 * change the wait.
 */
#include "game/presentation/animation_auto_destroy.h"

#include <algorithm>
#include <cmath>

#include "engine/components/sprite_animator.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace game {

void AnimationAutoDestroy::describe(eng::ClassBuilder& c) { c.field("delay", &AnimationAutoDestroy::delay); }
GRUBBLES_COMPONENT(AnimationAutoDestroy)

void AnimationAutoDestroy::onStart() {
  float length = 0;
  if (auto* animator = entity().get<eng::SpriteAnimator>()) length = animator->currentStateLength();
  // A bad delay from content destroys at once rather than never.
  float wait = length + (std::isfinite(delay) ? delay : 0.0f);
  // A negative delay may outweigh the animation: length 0.5 with delay -2 gives -1.5, which
  // becomes 0.
  world().destroy(&entity(), std::max(wait, 0.0f));
}

}  // namespace game
