#pragma once
// The flame under the big gun. Flamethrower switches it on and off for the
// weapon controller; Flamethrower_TriggerBox, on the flame's trigger area,
// sets burning every enemy the nozzle can see inside it and, at most every
// 0.65 s of game clock, deals one direct hit.
#include <vector>

#include "engine/physics/physics_queries.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class Flamethrower : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Flamethrower)
  /// Damage of a burn tick; a direct hit deals 1.5 times as much.
  float attackDamage = 1;
  /// Entity of the fire particles.
  eng::EntityRef fireParticles;
  /// Light of the flame.
  eng::EntityRef fireLight;
  /// The flame's trigger area (Flamethrower_TriggerBox).
  eng::EntityRef triggerBoxObject;

  void setAttackDamage(float damage);
  void setFiring(bool on);
  bool isFiring() const { return firing_; }

  void onStart() override;

 private:
  bool firing_ = false;
};

class Flamethrower_TriggerBox : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Flamethrower_TriggerBox)
  float attackDamage = 1;
  /// Game-clock value of the last direct hit.
  float hitTimer = -10;
  /// Whether the last look along the flame hit something, and where.
  bool lastRayHit = false;
  eng::Vec2 lastHitPoint;

  void onStart() override;
  void onTriggerStay(eng::Collider& other) override;

 private:
  eng::EntityRef firePoint_;
  std::uint32_t hitMask_ = eng::kAllLayers;
};

}  // namespace game
