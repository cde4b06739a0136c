#pragma once
// The hit dispatcher: turns a ray hit into damage. It sits on the weapon
// entity and on turrets; callers pass damage with their own multipliers
// already applied. The first target that matches takes the hit:
//   1. nothing hit: nothing;
//   2. an entity tagged "Enemy" whose DamageTarget is alive and started: takeDamage(damage, hit point);
//   3. a breakable prop: destroy();
//   4. an explosive barrel: explode();
//   5. something a shot wakes (the sleeping boss): wakeUp();
//   6. a target with a plain damage entry (the robot boss): takeDamage(damage).
#include "engine/physics/physics_queries.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace game {

class RaycastCollisionHandler : public eng::Component {
  GRUBBLES_COMPONENT_BODY(RaycastCollisionHandler)
  void handleCollision(const eng::RayHit& hit, float attackDamage);
};

/// The dispatcher's rule on its own, for callers with a hit but no component.
void dispatchHit(const eng::RayHit& hit, float attackDamage);

}  // namespace game
