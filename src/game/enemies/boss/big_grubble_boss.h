#pragma once
// The House's big boss: a giant Grubble that chases the player, screams to
// summon four minions and, from phase 2 on, charges in a straight line until
// it slams into the walls (an entity named "Walls") and is stunned. It is
// five times its template's size at full health and shrinks to normal size
// as it dies; phases change at 66 % and 33 % of its health. It flattens traps
// and minions on its way, and is immune to ice, fire, knock-back, the hit
// slow-down, lure mines and the early-round slow-down. While it lives the run
// is in boss mode; its death opens the way out and turns on the weapon
// upgrade machine. A charge held up by something that is not a wall (a
// shut door, a tree) for half a second ends as on a wall, so it never
// presses on for good.
//
// It changes Grubble only through Grubble's overridable operations. Its
// timers run on the game clock (eng::time().gameClock(), seconds).
#include <optional>
#include <string>

#include "engine/scene/entity_ref.h"
#include "game/enemies/grubble.h"

namespace game {

class BossHealthBar;
class BigGrub_SpawnGrub;

class BigGrubble_Boss : public Grubble {
  GRUBBLES_COMPONENT_BODY(BigGrubble_Boss)
  /// The on-screen bar (carries BossHealthBar).
  eng::EntityRef bossHealthBar;
  /// The summoner (carries BigGrub_SpawnGrub).
  eng::EntityRef spawnGrub;
  /// Charge smoke, stun stars, scream burst, wall-hit dust. Smoke, scream
  /// and dust carry a ParticleSystem; the stars are shown while stunned.
  eng::EntityRef smokeEffectObject, stunnedParticles, screamParticlesObj, dustParticles;
  /// Template of the ammunition pick-up a hit sometimes drops ("" for none).
  std::string maxAmmo = "AmmoBox";
  /// Blocks the way out while the boss lives.
  eng::EntityRef bossExitBlock;
  /// The round manager (boss mode); found by tag when unset.
  eng::EntityRef roundManager;
  /// Screen-shake source (carries a CameraImpulseSource); this entity when unset.
  eng::EntityRef shake;
  /// Fight phase, 1 to 3.
  int phase = 1;
  /// An action is running.
  bool busy = false;
  /// Game clock when the last action ended (or was chosen).
  float timerSinceLastAction = 0;
  /// Seconds between actions; 5 from phase 3.
  float doActionTime = 7;
  /// The boss does nothing until its wake-up animation calls wakeUp.
  bool wakingUp = true;
  /// The weapon upgrade machine, turned on at the boss's death (its "turnOn").
  eng::EntityRef upAGrade;
  /// Clips: waking, growl and scream, death, a wall hit.
  std::string sndWakeUp = "sndWakeUp";
  std::string sndGrowl = "sndGrowl";
  std::string sndDead = "sndDead";
  std::string sndCollide = "sndCollide";
  /// The summon runs; its scream has begun.
  bool doingAction1 = false;
  bool screaming = false;
  /// Game clock when the summon began, and when its scream began.
  float action1WaitTimer = 0;
  float action1ScreamWaitTimer = 0;
  /// The charge runs; the boss is running, stunned, or taking aim.
  bool doingAction2 = false;
  bool running = false;
  bool stunned = false;
  bool aiming = false;
  /// Game clock when the charge began, and when the stun began.
  float action2WaitTimer = 0;
  float action2StunnedWaitTimer = 0;
  /// Charge speed, units per second.
  float runSpeed = 5;

  /// End of the wake-up animation: the chase begins.
  void wakeUp();
  /// The growl at the boss (from its animations).
  void playMoanSound();
  void startAction1();
  void action1Tick();
  void startAction2();
  void action2Tick();
  /// Turns the boss so that its up axis points at `target`.
  void lookAt2D(eng::Vec2 target);
  void setPhase2();
  void setPhase3();
  /// A screen-shake impulse at the boss (from its animations).
  void shakeScreen();

  /// Stops the load, naming this object, when a link the fight needs is
  /// missing: the exit block, a summoner with at least four spawn points.
  void checkMapData() const;

  void takeDamage(float attackDamage, eng::Vec2 hitPoint) override;
  void die() override;
  void setSpeedAndTex() override;
  void onTriggerEnter2DExtra(eng::Collider& other) override;
  void onTriggerExit2DExtra(eng::Collider&) override {}

  void onCreate() override { checkMapData(); }
  void onStart() override;
  void onFrame() override;
  void onFixedStep() override;
  void onContactBegin(const eng::Contact& contact) override;
  void onContactStay(const eng::Contact& contact) override;

 private:
  void setSpeed(float s);
  void setEmission(const eng::EntityRef& object, float rate);
  void play(const eng::EntityRef& object);
  void show(const eng::EntityRef& object, bool on);
  /// Turning with the path follower on or off (off while an action runs).
  void freezeRotation(bool frozen);
  /// Flattens a trap, sets off a barrel; true when `other` was one.
  bool flatten(eng::Entity& other);
  void hitWall(const eng::Contact& contact);
  /// The run is over: stunned where it stands.
  void endRun();
  void bitePlayer(eng::Entity& other);
  class RoundManager* rounds() const;
  void shakeAt(float strength);
  /// The template's size: the scale by health multiplies it.
  eng::Vec2 baseScale_{1, 1};
  /// Where the run was at the last fixed step, and for how long it has been held up (s).
  std::optional<eng::Vec2> lastRunPosition_;
  float heldUpFor_ = 0;
};

}  // namespace game
