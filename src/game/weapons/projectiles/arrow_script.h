#pragma once
// The bow's arrow. It flies straight from where it was launched; a miss is
// gone after 10 units. The first solid thing it touches stops it: it sticks
// (as a child of what it hit, so it rides along), turns to a half arrow,
// hurts a live enemy once, and stays visible for 30 s before it goes back to
// its pool.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {
class Rigidbody2D;
class Collider;
class SpriteRenderer;
class TrailRenderer;
}  // namespace eng

namespace game {

class ArrowScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(ArrowScript)
  /// Flight speed, world units per second (set by the bow).
  float speed = 10;
  /// Damage of the hit (set by the bow, with its multipliers).
  float attackDamage = 5;
  /// Sprite of an arrow stuck in a target.
  std::string arrow_half = "arrow_half";
  /// Flight velocity, world units per second.
  eng::Vec2 moveVelocity;
  /// Launch position, world units.
  eng::Vec2 startPos;
  /// The arrow has hit something.
  bool collided = false;
  /// From the arrow to the enemy it hit.
  eng::Vec2 lookDir;
  /// Impact sound (a clip name).
  std::string hitSound = "arrowHit";

  void onCreate() override;
  void onActivate() override;
  void onFixedStep() override;
  void onFrame() override;
  void onContactBegin(const eng::Contact& contact) override;

 private:
  /// The start step, on the first fixed step after the arrow is switched on,
  /// once the bow has set its speed and damage (however it was spawned).
  void launch();
  void stick(eng::Entity& target, eng::Vec2 contactPoint);
  void setFlying(bool on);

  eng::Rigidbody2D* rb_ = nullptr;
  eng::Collider* collider_ = nullptr;
  eng::SpriteRenderer* sprite_ = nullptr;
  eng::TrailRenderer* trail_ = nullptr;
  std::string flyingSprite_;
  bool launchDue_ = false;
  /// Game-clock value when it stuck.
  double stuckAt_ = 0;
};

}  // namespace game
