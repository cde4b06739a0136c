#pragma once
// Keeps its entity (the camera) on a follow target. Clearing the target
// leaves the camera where it is; stairs and teleports place it by hand and
// set the target again. Either way the view stays inside the scene's bounds
// (World::sceneBounds), and a map smaller than the view sits centred in it.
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

 private:
  /// The nearest position whose view (the Camera on this entity) stays inside the scene.
  Vec2 insideScene(Vec2 centre) const;
};

}  // namespace eng
