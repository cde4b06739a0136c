#pragma once
// A Grubble: the enemy that chases the player (or a lure mine) through the
// map with its path follower, bites on contact, takes every weapon's damage
// through the one damage contract, burns, freezes, is knocked back and slowed
// by hits, and on death pays points and experience and rolls for a power-up.
//
// Every other enemy kind derives from it and changes only the virtual
// operations below. A death is announced on the engine's event channel
// (EnemyKilled, PowerUpDropped), so the player, the registry and the
// statistics hear of it without the enemy knowing any of them.
//
// Clocks: fields named ...Timer hold the play timer (GameManager.gameTimer)
// unless their comment names the game clock.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"
#include "game/common/damage_target.h"

namespace eng {
class PathFollower;
class Rigidbody2D;
class BoxCollider2D;
class SpriteRenderer;
class SpriteAnimator;
}  // namespace eng

namespace game {

class PlayerScript;
class EnemyController;

/// The two eye animators of an enemy ("Hit" trigger on each hit).
class Grub_Eyes : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Grub_Eyes)
  eng::EntityRef animEyeLeft;
  eng::EntityRef animEyeRight;
  void setTrigger(const std::string& name);
};

class Grubble : public eng::Component, public DamageTarget {
  GRUBBLES_COMPONENT_BODY(Grubble)
  // --- Health and worth -----------------------------------------------------
  /// Full health; set by the spawner before the start.
  float maxHp = 5;
  /// Top speed before multipliers, world units per second.
  float maxSpeed = 0.7f;
  /// Floor the enemy is on (0 ground, 1..4 upstairs, -1 below ground).
  int floor = 0;
  /// Current health; 0 before the start means "not set yet".
  float hp = 0;
  /// The start speed, units per second.
  float speed = 0;
  /// Points paid per hit, per kill; experience per kill.
  int hitWorth = 10;
  int deathWorth = 100;
  int xpWorth = 5;
  /// False from the moment of death.
  bool alive = true;

  // --- Look and effects -----------------------------------------------------
  /// Child particle system played at each hit.
  eng::EntityRef hitParticles;
  /// Template spawned where the enemy dies ("" for none).
  std::string deathParticles;
  /// Sprites of the four health stages; sprite1 is unhurt.
  std::string currentSprite;
  std::string sprite1, sprite2, sprite3, sprite4;
  /// Template of the burning effect that follows a burning enemy ("" for none).
  std::string onFireParticles;
  /// Child shown while frozen (its animator has the trigger "Pop").
  eng::EntityRef iceEffect;
  /// The burning effect following this enemy now.
  eng::EntityRef attachedOnFireParticles;
  /// Eye animation component (on this entity or a child).
  eng::EntityRef grubEyes;

  // --- Status -----------------------------------------------------------------
  bool pushable = true;
  /// A hit slows the enemy for tagTime seconds.
  bool taggable = true;
  bool tagged = false;
  bool groan = true;
  /// Play timer of the last hit.
  float tagTimer = 0;
  /// Length of the hit slow-down, seconds.
  float tagTime = 0.5f;
  /// Set once started; hitscan shots, melee weapons and traps only affect started enemies.
  bool init = false;
  /// Round in which the enemy was spawned.
  int round = 1;
  /// Sounds (clip names): a hit, a bite that hurt, the groans.
  std::string hitSound = "hitSound";
  std::string sndBite = "sndBite";
  std::vector<std::string> sndGroansList;
  /// The lure mine drawn to, or none; a destroyed mine counts as none.
  eng::EntityRef activeMine;
  /// Obeys a lure mine.
  bool followMine = true;
  bool burnable = true;
  bool onFire = false;
  bool iced = false;
  bool iceable = true;
  /// Play timer when frozen.
  float iceTimer = 0;
  /// Seconds a freeze lasts.
  float iceLength = 15;
  /// May be cleared when boss mode starts.
  bool removable = true;
  /// Play timer of the last stairs move.
  float stairsTimer = -10;
  /// Bites allowed (false for 0.8 s after a stairs move).
  bool canAttack = true;
  /// Game clock of the last groan, and the wait until the next (seconds).
  float groanTimer = 0;
  float untilNextGroan = 0;
  /// Damage per burn tick.
  float onFireDamage = 0;
  /// Play timer of the last burn tick or ignition.
  float onFireTimer = 0;
  /// Seconds between burn ticks.
  float onFireTakeDamageTime = 1;
  int onFireDamageCount = 0;
  /// Burn ticks after which the fire goes out.
  int onFireDamageCountMax = 10;
  /// The stairs entrance headed for, or none.
  eng::EntityRef stairTransform;
  /// Base chance of a power-up drop, percent.
  int powerUpChance = 7;
  /// Knock-back in progress, its play-timer start, force, length (s) and direction.
  bool pushing = false;
  float pushingTimer = 0;
  float pushForce = 0;
  float pushTimeLength = 0.25f;
  eng::Vec2 pushDir;
  /// hp / maxHp x 100 and the product of the speed factors, from setSpeedAndTex.
  float percentHpLeft = 0;
  float speedMultiplier = 0;
  /// Inside a wall hole.
  bool climbing = false;
  /// The early-round slow-down applies.
  bool useRoundSpeed = true;
  /// A bite needs the game clock at least 1 s past this; nothing moves it.
  float attackStairsTimer = -5;
  /// Floor of the active lure mine.
  int mineFloor = 0;

  // --- The damage contract ----------------------------------------------------
  bool isAlive() const override { return alive; }
  bool isInit() const override { return init; }
  void takeDamage(float attackDamage, eng::Vec2 hitPoint) override;
  void push(eng::Vec2 dir, bool oppositeDir, float force, float timeLength) override;
  void setOnFire(bool onFire, float onFireDamage) override;
  void setIced(bool input) override;
  /// Hook inside takeDamage, after the critical roll and before hp drops.
  virtual void tookDamage(float attackDamage) {}
  /// The kill with its rewards; runs at most once.
  virtual void die();
  /// Plays the hit sound, then dies.
  void dieForwarder();
  /// Leaves the registry and the map at once: no points, drops or statistics.
  void Remove();
  /// Applies `force` once, away from `hitPoint`; no timer.
  virtual void oldPush(eng::Vec2 hitPoint, float force);

  // --- Speed, movement and status ---------------------------------------------
  virtual void setSpeedAndTex();
  void setStartHp(float value);
  void setStartSpeed(float value);
  void setRound(int r) { round = r; }
  /// The last enemy of a round runs at 1.25 before multipliers.
  void setLastGrub();
  /// Stairs move: placed at `pos` on `toFloor`; bites wait 0.8 s.
  void moveByStairs(eng::Vec2 pos, int toFloor);
  /// Heads for the nearest stairs towards `floorTarget`.
  void setFloorTarget(int floorTarget);
  /// Hook at the end of moveByStairs.
  virtual void grubFast_MoveByStairs() {}
  void setClimbing(bool on);
  /// The lure mine to chase, or null for none.
  void setActiveMine(eng::Entity* mine);
  bool isOnFire() const { return onFire; }
  bool isRemovable() const { return removable; }
  void setRemovable(bool on) { removable = on; }
  bool canGrubAttack() const { return canAttack; }
  eng::Entity* getTargetStairsTransform() const { return stairTransform.get(); }

  // --- Lifecycle (overridable slots) -----------------------------------------
  void onStart() override;
  void onFrame() override;
  void onFixedStep() override;
  void onLateFrame() override {}
  virtual void onFireTick();
  virtual void iceTick();
  virtual void pushTick();
  virtual void onTriggerEnter2DExtra(eng::Collider& other) {}
  virtual void onTriggerExit2DExtra(eng::Collider& other) {}
  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerLeave(eng::Collider& other) override;
  void onContactBegin(const eng::Contact& contact) override;
  void onDestroy() override;

 protected:
  eng::PathFollower* pathfinder() const { return pathfinder_; }
  eng::Rigidbody2D* body() const { return rb_; }
  PlayerScript* player() const;
  /// Plays a clip at the enemy's position through the map's sound pool.
  void playSoundHere(const std::string& clip, float volume) const;

 private:
  void chooseTarget();
  void groanStep();
  void setPathTarget(eng::Entity* target);
  eng::Vec2 damageNumberPoint() const;

  eng::EntityRef player_;
  PlayerScript* playerScript_ = nullptr;  ///< player_'s PlayerScript, found at start.
  eng::PathFollower* pathfinder_ = nullptr;
  eng::Rigidbody2D* rb_ = nullptr;
  eng::BoxCollider2D* box_ = nullptr;
  eng::SpriteRenderer* renderer_ = nullptr;
  /// Stairs ends found under the "Stairs Manager" at start.
  std::vector<eng::EntityRef> stairsUp_, stairsDown_;
  bool registered_ = false;
};

}  // namespace game
