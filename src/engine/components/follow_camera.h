#pragma once
// Keeps its entity (the camera) on a follow target. Clearing the target
// leaves the camera where it is; stairs and teleports place it by hand and
// set the target again.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace eng {

class FollowCamera : public Component {
  GRUBBLES_COMPONENT_BODY(FollowCamera)
  EntityRef followTarget;
  /// Seconds to close most of the gap; 0 snaps.
  float damping = 0.12f;

  void setFollowTarget(Entity* target) { followTarget = EntityRef(target); }
  void onStart() override;
  void onLateFrame() override;
};

}  // namespace eng
