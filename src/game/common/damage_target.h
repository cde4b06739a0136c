#pragma once
// What weapons, traps and explosions may do to the things they hit. Every
// enemy implements DamageTarget; the few special targets (the robot boss, the
// sleeping boss, cracked walls) implement the one small interface that fits.
// Damage sources look these up on the entity they touched (entity.get<T>()),
// never by name and never by searching the world.
#include "engine/core/math.h"

namespace game {

/// The damage contract of an enemy.
class DamageTarget {
 public:
  virtual ~DamageTarget() = default;
  /// False from the moment of death; callers only hit live targets.
  virtual bool isAlive() const = 0;
  /// True once the enemy has started; hitscan shots, melee and traps only affect started enemies.
  virtual bool isInit() const = 0;
  /// One hit. `attackDamage` already holds the caller's multipliers (the enemy
  /// adds only its critical roll); `hitPoint` is a world point, (0, 0) for none.
  virtual void takeDamage(float attackDamage, eng::Vec2 hitPoint) = 0;
  /// Knock-back along `dir` (reversed when `oppositeDir`) with `force` for
  /// `timeLength` seconds of play timer. A zero `dir` pushes nowhere.
  virtual void push(eng::Vec2 dir, bool oppositeDir, float force, float timeLength) = 0;
  /// Ignite (each burn tick deals `onFireDamage`) or put out.
  virtual void setOnFire(bool onFire, float onFireDamage) = 0;
  /// Freeze or thaw.
  virtual void setIced(bool input) = 0;
};

/// A target with a plain damage entry and no hit point (the robot boss).
class PlainDamageTarget {
 public:
  virtual ~PlainDamageTarget() = default;
  virtual void takeDamage(float damage) = 0;
};

/// Something a shot wakes up rather than hurts (the sleeping boss).
class WakesWhenShot {
 public:
  virtual ~WakesWhenShot() = default;
  virtual void wakeUp() = 0;
};

/// A cracked wall that a blast opens (entities tagged "Exploadable Wall").
class RemovableWall {
 public:
  virtual ~RemovableWall() = default;
  /// Opens the wall; a second call does nothing.
  virtual void removeWall() = 0;
};

}  // namespace game
