#pragma once
// The smoke trail behind a rocket: a particle system that keeps to its
// rocket after all other frame work. Once the rocket is gone it stops
// emitting, and when its last puff has faded it goes back to its pool.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace eng {
class ParticleSystem;
}

namespace game {

class RocketSmoke : public eng::Component {
  GRUBBLES_COMPONENT_BODY(RocketSmoke)
  /// The rocket it follows; none once the rocket is gone.
  eng::EntityRef followObject;

  void setFollowObject(eng::Entity* rocket) { followObject = eng::EntityRef(rocket); }

  void onCreate() override;
  void onLateFrame() override;

 private:
  eng::ParticleSystem* particles_ = nullptr;
};

}  // namespace game
