#pragma once
// The grenade launcher's grenade. Fired, it gets a push along its facing for
// the first 0.1 s of play timer and then rolls on freely; it explodes 2 s of
// play timer after it was made (so not while the game stands still), or at
// once when it touches an enemy. Thrown grenades are saved with the run and
// keep their saved fuse when it is continued.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {
class Rigidbody2D;
}

namespace game {

class Grenade : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Grenade)
  /// The grenade was fired and gets a launch push.
  bool shot = true;
  /// Template of the explosion.
  std::string explosion = "Explosion";
  /// Play-timer value when it was made; 0 until then.
  float explodeTimer = 0;
  bool pushing = false;
  /// Play-timer value when the running push began.
  float pushingTimer = 0;
  /// Force of the running push.
  float pushForce = 0;
  /// Direction of the running push (unit length, or zero).
  eng::Vec2 pushDir;

  /// Starts a push unless one is running.
  void extendedPush(eng::Vec2 dir, float force);
  /// Explodes where it is; later calls do nothing.
  void explode();

  void onCreate() override;
  void onActivate() override;
  void onDeactivate() override;
  void onFixedStep() override;
  void onFrame() override;
  void onContactBegin(const eng::Contact& contact) override;

 private:
  /// The start step, on the first tick after the grenade is switched on, when
  /// the firing weapon or a restored save has set its fields.
  void startIfDue();

  eng::Rigidbody2D* rb_ = nullptr;
  bool startDue_ = false;
  bool exploded_ = false;
};

}  // namespace game
