#pragma once
// Removes a one-shot effect (a puff, a flash, a splat) once its animation has
// played: when it starts, the entity is destroyed after the length of its
// SpriteAnimator's current state plus `delay` seconds of game clock (just
// `delay` without an animator).
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace game {

class AnimationAutoDestroy : public eng::Component {
  GRUBBLES_COMPONENT_BODY(AnimationAutoDestroy)
  /// Seconds of game clock added to the animation's length.
  float delay = 0;

  void onStart() override;
};

}  // namespace game
