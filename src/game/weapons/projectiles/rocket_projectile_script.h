#pragma once
// The bazooka's rocket. It flies straight with a smoke trail; a miss is gone
// after 10 units with no blast. The first thing it touches that is not the
// player sets off a player-made explosion where the rocket is, and an enemy
// struck directly also takes the rocket's own damage before the blast's.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class RocketSmoke;

class RocketProjectileScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(RocketProjectileScript)
  /// Flight speed, world units per second.
  float speed = 4;
  /// Damage of a direct hit; doubled at launch while the player's double damage runs.
  float attackDamage = 5;
  /// Template of the explosion made on impact.
  std::string explosion = "Explosion";
  /// Template of the smoke trail.
  std::string rocketTrail = "RocketSmoke";
  /// Flight velocity, world units per second.
  eng::Vec2 moveVelocity;
  /// Launch position, world units.
  eng::Vec2 startPos;

  void onCreate() override;
  void onActivate() override;
  void onFixedStep() override;
  void onContactBegin(const eng::Contact& contact) override;

 private:
  /// The start step, on the first fixed step after the rocket is switched
  /// on, once its launcher has set it up (however it was spawned).
  void launch();
  void finish();

  eng::Rigidbody2D* rb_ = nullptr;
  /// The template's damage, before any doubling.
  float baseDamage_ = 5;
  eng::EntityRef smoke_;
  bool exploded_ = false;
  bool launchDue_ = false;
};

}  // namespace game
