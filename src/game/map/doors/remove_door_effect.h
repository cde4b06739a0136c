#pragma once
// The look of a door vanishing: it shows the opened door's sprite, at the
// door's place, size and turn, while its own animation plays it out, and
// removes itself once the animation has reached the state "Idle".
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class RemoveDoorEffect : public eng::Component {
  GRUBBLES_COMPONENT_BODY(RemoveDoorEffect)
  /// Shows `sprite` (the door's; none leaves the effect's own) with the turn and scale of `transform`.
  void setSprite(const eng::SpriteRenderer* sprite, const eng::Entity& transform);

  void onFrame() override;
};

}  // namespace game
