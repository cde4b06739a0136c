#pragma once
// The traps that work by touch: the nail trap (hurts each enemy stepping in),
// the ice trap (freezes them, and keeps them frozen while they stay) and the
// fire trap (sets enemies on fire and burns the player, and burns out by
// itself). Enemies count only when the entering collider is tagged "Enemy"
// and its enemy is alive and started.
#include "engine/scene/entity_ref.h"
#include "game/traps/trap.h"

namespace eng {
class Collider;
}

namespace game {

class DamageTarget;

/// The enemy behind `other` when a trap may act on it: tagged "Enemy", alive and started.
DamageTarget* trapVictim(eng::Collider& other);

/// Hurts each enemy that steps in by attackDamage and wears by 5: a new one takes 20 entries.
class Nailtrap : public Trap {
  GRUBBLES_COMPONENT_BODY(Nailtrap)
  void onTriggerEnter(eng::Collider& other) override;
};

/// Freezes each enemy that steps in and wears by 5; an enemy staying inside is
/// frozen again every fixed step (its freeze time restarts) without wear. Wear
/// slows the trap's animation.
class IceTrap : public Trap {
  GRUBBLES_COMPONENT_BODY(IceTrap)
  void effect2() override;
  void effect3() override;
  void effect4() override;
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerStay(eng::Collider& other) override;

 private:
  void setAnimationSpeed(float speed);
};

/// Flames that set enemies staying in them on fire and burn the player (with
/// a push away). The trap wears by 26 every fifth of durationTime of play, so
/// a new one shows its second, third and fourth looks 4, 8 and 12 s after it
/// was built and burns out at 16 s. Its clock is the play timer, so a trap
/// restored on a continue burns on from where it was.
class FireTrap : public Trap {
  GRUBBLES_COMPONENT_BODY(FireTrap)
  /// Nominal burning time, seconds of play; the trap wears every fifth of it.
  float durationTime = 20;
  /// The flames, hidden when the trap is destroyed.
  eng::EntityRef fireObject;
  /// The flames' flickering light (a FlickerLight).
  eng::EntityRef fire;
  /// Play-timer value of the last wear step (0: not built yet).
  float timer = 0;

  void effect2() override;
  void effect3() override;
  void effect4() override;
  void destroyTrap() override;
  void onStart() override;
  void onFixedStep() override;
  void onTriggerStay(eng::Collider& other) override;

 private:
  void dim(float minIntensity, float maxIntensity, float shade);
};

}  // namespace game
