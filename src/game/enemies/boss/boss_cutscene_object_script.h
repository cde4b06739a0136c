#pragma once
// The sleeping big boss, shown before the fight. Any contact with its
// collider, or a hitscan shot, wakes it: the real boss is switched on, the
// fight is remembered in the run's save, and the sleeper goes. A continued
// run whose fight had begun switches the boss on again at once (the boss's
// own start then deals with a boss that was already beaten), so a restored
// boss mode always has its boss.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"
#include "game/common/damage_target.h"

namespace game {

class BossCutsceneObjectScript : public eng::Component, public WakesWhenShot {
  GRUBBLES_COMPONENT_BODY(BossCutsceneObjectScript)
  /// The "z z z" over the sleeper (carries a ParticleSystem).
  eng::EntityRef sleepParticles;
  /// The boss, switched off until woken.
  eng::EntityRef bigGrubBoss;
  /// The sleeping boss's root entity, destroyed on waking (this entity when unset).
  eng::EntityRef parent;
  /// Screen-shake source (carries a CameraImpulseSource).
  eng::EntityRef shake;
  /// Its snore (carries an AudioSource).
  eng::EntityRef audioSource;

  /// Wakes the boss; later calls do nothing.
  void wakeUp() override;
  /// A shake at the sleeper and its sound (from its animation).
  void shakeScreen();

  /// A sleeper must name the boss it wakes, and that boss its links (checked as the map loads).
  void onCreate() override;
  void onStart() override;
  void onContactBegin(const eng::Contact& contact) override;

 private:
  /// Switches the boss on and removes the sleeper.
  void handOver();
  bool woken_ = false;
};

}  // namespace game
