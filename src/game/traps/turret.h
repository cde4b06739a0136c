#pragma once
// The turret: a trap whose head turns to an enemy in its range area and
// shoots it every fireRate seconds of game clock, with the same hit rule as
// the player's hitscan shots. It keeps its target while that enemy lives and
// stays in range, and takes a new one only in line of sight (a wall between
// them hides an enemy). Each shot wears it by 1, so a new turret fires 100
// shots; worn, it sparks.
#include <cstdint>

#include "engine/scene/component.h"
#include "engine/scene/entity_ref.h"
#include "game/traps/trap.h"

namespace game {

class Turret : public Trap {
  GRUBBLES_COMPONENT_BODY(Turret)
  /// The rotating head (animator with the trigger "Shoot").
  eng::EntityRef head;
  /// Muzzle; shots leave along its up axis.
  eng::EntityRef firePoint;
  /// Shot trail (a MoveTrailScript).
  eng::EntityRef bulletTrailInput;
  /// Sparks shown once worn (a ParticleSystem).
  eng::EntityRef sparksParticles;
  /// Muzzle flash, smoke and the sparks where a shot lands (ParticleSystems).
  eng::EntityRef fireParticles;
  eng::EntityRef smokeParticles;
  eng::EntityRef hitSparks;
  /// Current target, or none.
  eng::EntityRef enemyTarget;
  /// Game-clock value before which no shot is fired.
  float nextFire = 0;
  /// Seconds of game clock between shots.
  float fireRate = 0.25f;
  /// Shot clip, played at the turret.
  std::string shotSound = "turretShot";

  /// The target, or null when it is gone or dead.
  eng::Entity* getEnemyTarget() const;
  /// Takes `enemy` as the target if there is no live target and a ray from
  /// the muzzle reaches it first (line of sight); null clears the target.
  void setEnemyTarget(eng::Entity* enemy);
  /// The target left the range area.
  void lostEnemy(eng::Entity* enemy);
  bool hasTarget() const { return getEnemyTarget() != nullptr; }
  void shoot();
  /// Turns the head so its up axis points at `target`.
  void lookAt2D(eng::Entity& target);

  void effect2() override;
  void effect3() override;
  void effect4() override;
  void onStart() override;
  void onFixedStep() override;

 private:
  void spark(float rate);
  std::uint32_t hitMask_ = ~0u;
};

/// On the turret's range area (a trigger child): feeds the turret the enemies inside it.
class Turret_RangeBox : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Turret_RangeBox)
  /// The turret this area serves (found on the parent when unset).
  eng::EntityRef turret;

  void onTriggerStay(eng::Collider& other) override;
  void onTriggerLeave(eng::Collider& other) override;

 private:
  Turret* owner() const;
};

/// On a child part of a trap: lets the big boss flatten the whole trap through it.
class TrapDestroyForwarder : public eng::Component {
  GRUBBLES_COMPONENT_BODY(TrapDestroyForwarder)
  /// The trap this part belongs to (the parent when unset).
  eng::EntityRef parentTrapObject;

  void destroyParentTrap();
};

}  // namespace game
