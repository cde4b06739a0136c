// The big boss's start, its two actions and its contacts. Its health, speed
// and rewards go through the Grubble contract; only the operations Grubble
// lets a kind change are changed here.
#include "game/enemies/boss/big_grubble_boss.h"
#include "game/flow/save_keys.h"

#include <algorithm>
#include <cmath>

#include "engine/components/physics_body.h"
#include "engine/components/sprite_renderer.h"
#include "engine/content/templates_service.h"
#include "engine/core/content_error.h"
#include "engine/core/events_service.h"
#include "engine/core/random_service.h"
#include "engine/core/time.h"
#include "engine/core/time_service.h"
#include "engine/effects/camera_impulse.h"
#include "engine/effects/particle_system.h"
#include "engine/navigation/path_follower.h"
#include "engine/scene/entity.h"
#include "engine/scene/operation_call.h"
#include "engine/scene/world.h"
#include "game/common/draws.h"
#include "game/common/game_events.h"
#include "game/common/names.h"
#include "game/enemies/boss/big_grub_spawn_grub.h"
#include "game/enemies/boss/boss_health_bar.h"
#include "game/flow/game_manager.h"
#include "game/flow/round_manager.h"
#include "game/player/player_script.h"
#include "game/weapons/explosions/explosive_barrel_script.h"

namespace game {

namespace {
const std::string kBossName = "Big Grubble";
/// The entity a charge ends on.
const std::string kWalls = "Walls";
const std::string kRoundManagerTag = "RoundManager";
/// Top speed by phase, units per second (the health stages do not apply).
constexpr float kPhaseSpeed[] = {0.5f, 0.75f, 0.9f};
/// setPhase3 sets this; the phase speed replaces it at the next recompute.
constexpr float kPhase3StartSpeed = 1.0f;
// Shares of maxHp at or below which a phase begins: with maxHp 1000, phase 2 starts at 660 and
// phase 3 at 330.
constexpr float kPhase2At = 0.66f, kPhase3At = 0.33f;
constexpr float kPhase3ActionTime = 5;
/// Summon: wind-up, then scream, seconds of game clock.
constexpr float kSummonWindUp = 1.5f, kScreamLength = 1.0f;
constexpr float kScreamEmission = 5;
/// Charge: aim, then run; stunned after the wall, seconds of game clock.
constexpr float kAimTime = 2.0f, kStunTime = 3.5f;
constexpr float kSmokeEmission = 30;
/// A run that covers less than this share of its step for kHeldUpTime
/// seconds is held up.
constexpr float kHeldUpProgress = 0.2f, kHeldUpTime = 0.5f;
/// Scale by health: the template's size times (hp / maxHp x 4 + 1).
constexpr float kScaleByHealth = 4;
/// Percent draw at or below which a hit drops ammunition (2 in 100).
constexpr int kAmmoDropAtMost = 1;
constexpr float kDifficultyEasy = 0.75f, kDifficultyHard = 1.25f;
constexpr float kBiteVolume = 0.4f, kCollideVolume = 0.85f;
constexpr float kSummonShake = 2.0f, kShake = 1.0f;
constexpr float kRadToDeg = 57.29578f;
/// Sprite shown while stunned.
const std::string kStunnedSprite = "bigboss_stunned";
constexpr int kHouseMapCompleted = achievement::kHouseMapCompleted;

// Multiplies maxHp of a new boss: 1000 becomes 750 on Easy and 1250 on Hard or Nightmare. "Normal"
// and any name not listed here leave it unchanged.
float difficultyFactor(const std::string& difficulty) {
  if (difficulty == "Easy") return kDifficultyEasy;
  if (difficulty == "Hard" || difficulty == "Nightmare") return kDifficultyHard;
  return 1;
}

float gameClock() { return static_cast<float>(eng::time().gameClock()); }
}  // namespace

void BigGrubble_Boss::describe(eng::ClassBuilder& c) {
  Grubble::describe(c);
  c.inherits("Grubble")
      .field("bossHealthBar", &BigGrubble_Boss::bossHealthBar)
      .field("spawnGrub", &BigGrubble_Boss::spawnGrub)
      .field("smokeEffectObject", &BigGrubble_Boss::smokeEffectObject)
      .field("stunnedParticles", &BigGrubble_Boss::stunnedParticles)
      .field("screamParticlesObj", &BigGrubble_Boss::screamParticlesObj)
      .field("dustParticles", &BigGrubble_Boss::dustParticles)
      .field("maxAmmo", &BigGrubble_Boss::maxAmmo)
      .field("bossExitBlock", &BigGrubble_Boss::bossExitBlock)
      .field("roundManager", &BigGrubble_Boss::roundManager)
      .field("shake", &BigGrubble_Boss::shake)
      .field("phase", &BigGrubble_Boss::phase)
      .field("busy", &BigGrubble_Boss::busy)
      .field("timerSinceLastAction", &BigGrubble_Boss::timerSinceLastAction)
      .field("doActionTime", &BigGrubble_Boss::doActionTime)
      .field("wakingUp", &BigGrubble_Boss::wakingUp)
      .field("upAGrade", &BigGrubble_Boss::upAGrade)
      .field("sndWakeUp", &BigGrubble_Boss::sndWakeUp)
      .field("sndGrowl", &BigGrubble_Boss::sndGrowl)
      .field("sndDead", &BigGrubble_Boss::sndDead)
      .field("sndCollide", &BigGrubble_Boss::sndCollide)
      .field("doingAction1", &BigGrubble_Boss::doingAction1)
      .field("screaming", &BigGrubble_Boss::screaming)
      .field("action1WaitTimer", &BigGrubble_Boss::action1WaitTimer)
      .field("action1ScreamWaitTimer", &BigGrubble_Boss::action1ScreamWaitTimer)
      .field("doingAction2", &BigGrubble_Boss::doingAction2)
      .field("running", &BigGrubble_Boss::running)
      .field("stunned", &BigGrubble_Boss::stunned)
      .field("aiming", &BigGrubble_Boss::aiming)
      .field("action2WaitTimer", &BigGrubble_Boss::action2WaitTimer)
      .field("action2StunnedWaitTimer", &BigGrubble_Boss::action2StunnedWaitTimer)
      .field("runSpeed", &BigGrubble_Boss::runSpeed)
      .saved({"phase", "maxHp", "maxSpeed", "floor", "hp"})
      .operation("wakeUp", &BigGrubble_Boss::wakeUp)
      .operation("playMoanSound", &BigGrubble_Boss::playMoanSound)
      .operation("startAction1", &BigGrubble_Boss::startAction1)
      .operation("startAction2", &BigGrubble_Boss::startAction2)
      .operation("setPhase2", &BigGrubble_Boss::setPhase2)
      .operation("setPhase3", &BigGrubble_Boss::setPhase3)
      .operation("shakeScreen", &BigGrubble_Boss::shakeScreen);
}
GRUBBLES_COMPONENT(BigGrubble_Boss)

RoundManager* BigGrubble_Boss::rounds() const {
  // The field wins and the tag is the fallback. The result can still be null, so callers test it
  // before switching boss mode.
  eng::Entity* e = roundManager.get();
  if (!e) e = world().findWithTag(kRoundManagerTag);
  return e ? e->get<RoundManager>() : nullptr;
}

// Rejects a map in which die() would have no exit to open or the summon would lack its points, and
// names the entity in the error so the map can be corrected.
void BigGrubble_Boss::checkMapData() const {
  const std::string where = entity().name() + ": BigGrubble_Boss";
  if (!bossExitBlock)
    throw eng::ContentError(where, "bossExitBlock is missing (what blocks the way out while it lives)");
  const eng::Entity* s = spawnGrub.get();
  const auto* summoner = s ? s->get<BigGrub_SpawnGrub>() : nullptr;
  if (!summoner) throw eng::ContentError(where, "spawnGrub is missing (an entity with a BigGrub_SpawnGrub)");
  int points = 0;
  for (const eng::EntityRef& p : summoner->spawnPoints) points += p ? 1 : 0;
  if (points < BigGrub_SpawnGrub::kMinions)
    throw eng::ContentError(where, "BigGrub_SpawnGrub.spawnPoints names " + std::to_string(points) +
                                       " entities; the summon needs " + std::to_string(BigGrub_SpawnGrub::kMinions));
}

void BigGrubble_Boss::onStart() {
  if (saveKeys::read(saveKeys::kBigGrubDead)) {
    // Beaten before this run was continued: the way out stays open, and
    // nothing else of the start runs (no boss mode without a boss).
    show(bossExitBlock, false);
    // Marks it dead before the destroy request, so the contact handlers, which test alive, ignore
    // it while it is still around.
    alive = false;
    world().destroy(&entity());
    return;
  }
  // Every later size is computed from this one. Reading the scale after setSpeedAndTex() has
  // enlarged it would multiply the growth again.
  baseScale_ = entity().localScale();
  // Zero health marks a boss that was not restored from a save. It is read ahead of
  // Grubble::onStart() so that nothing the base start does to hp can change the answer.
  const bool fresh = hp == 0;
  Grubble::onStart();
  // Set after the base start so these values win, and before setBossMode(true) below, because boss
  // mode clears removable enemies and the boss must not be one of them.
  iceable = followMine = burnable = pushable = taggable = useRoundSpeed = groan = removable = false;
  xpWorth = 500;
  hitWorth = 0;
  deathWorth = 1000;
  activeMine.reset();

  if (eng::Entity* bar = bossHealthBar.get())
    if (auto* b = bar->get<BossHealthBar>()) b->setBossNameText(kBossName);
  timerSinceLastAction = gameClock();

  if (RoundManager* r = rounds()) r->setBossMode(true);
  if (const PlayerScript* p = player()) floor = p->floor;

  if (fresh) {
    // The difficulty factor is applied to a new boss only, and not when the kBossAlive key is set.
    // A restored boss keeps its saved maxHp, which would otherwise be scaled again on each
    // continue.
    if (!saveKeys::read(saveKeys::kBossAlive)) {
      const GameManager* gm = GameManager::Instance();
      maxHp *= difficultyFactor(gm ? gm->difficulty : std::string("Normal"));
    }
    hp = maxHp;
  }
  // Full health, whether new or restored, plays the waking scene: the pathfinder is off and
  // onFrame() does nothing until wakeUp(). A boss restored with damage skips this and acts at
  // once.
  if (hp == maxHp) {
    wakingUp = true;
    if (pathfinder()) pathfinder()->setEnabled(false);
    playSoundHere(sndWakeUp, 1);
    setSpeed(kPhaseSpeed[0]);
  }
  // Brings size, health bar, phase and speed in line with hp, which matters most for a boss
  // restored halfway through the fight.
  setSpeedAndTex();
}

void BigGrubble_Boss::onFrame() {
  if (wakingUp) return;
  Grubble::onFrame();
  const float now = gameClock();
  // The pause runs from the end of the last action, since both ticks reset the timer when they
  // finish. The first pause runs from onStart(), so time spent waking up counts towards it.
  if (!busy && now - timerSinceLastAction > doActionTime) {
    // Phase 1 only summons; later phases draw the summon (1) or the charge (2).
    const int action = phase == 1 ? 1 : eng::random().range(1, 3);
    if (action == 2) startAction2();
    else startAction1();
    busy = true;
    timerSinceLastAction = now;
  }
  if (doingAction1) action1Tick();
  if (doingAction2) action2Tick();
}

// Moves the boss during a charge, while the pathfinder is off. The first step of a run has no
// previous position to compare, so it cannot count as held up; after that, a step of 0.1 units
// that gained less than 0.02 does.
void BigGrubble_Boss::onFixedStep() {
  Grubble::onFixedStep();
  if (!running) {
    heldUpFor_ = 0;
    lastRunPosition_.reset();
    return;
  }
  const eng::Vec2 here = entity().position();
  const float step = runSpeed * eng::Time::kFixedStep;
  // Pressed against something that is not a wall (a shut door, a tree): a
  // charge that could never end stops as it would on a wall.
  if (lastRunPosition_ && eng::distance(here, *lastRunPosition_) < kHeldUpProgress * step)
    heldUpFor_ += eng::Time::kFixedStep;
  else heldUpFor_ = 0;
  lastRunPosition_ = here;
  if (heldUpFor_ >= kHeldUpTime) {
    // Ends in the same stun as a wall hit but without hitWall(), so there is no shake, dust or
    // crash sound.
    endRun();
    return;
  }
  const eng::Vec2 to = here + entity().up() * step;
  if (eng::Rigidbody2D* rb = body()) rb->movePosition(to);
  else entity().setPosition(to);
}

// Ends the waking scene begun in onStart(). It is registered as an operation so it can be
// triggered by name; until it runs, the boss neither follows a path nor starts an action.
void BigGrubble_Boss::wakeUp() {
  wakingUp = false;
  if (pathfinder()) pathfinder()->setEnabled(true);
}

void BigGrubble_Boss::playMoanSound() { playSoundHere(sndGrowl, 1); }

void BigGrubble_Boss::shakeScreen() { shakeAt(kShake); }

// Uses the entity named by shake, or the boss itself when that is unset or gone. Without an
// impulse source on it, nothing shakes.
void BigGrubble_Boss::shakeAt(float strength) {
  eng::Entity* source = shake.get();
  if (!source) source = &entity();
  if (auto* impulse = source->get<eng::CameraImpulseSource>()) impulse->generateImpulse(strength);
}

void BigGrubble_Boss::freezeRotation(bool frozen) {
  if (pathfinder()) pathfinder()->enableRotation = !frozen;
}

// Begins the summon; action1Tick() carries it on. Marking the boss busy is left to onFrame(), and
// action1Tick() clears the mark. The velocity is zeroed because switching off the pathfinder alone
// need not stop a body already moving.
void BigGrubble_Boss::startAction1() {
  if (pathfinder()) pathfinder()->setEnabled(false);
  doingAction1 = true;
  action1WaitTimer = gameClock();
  freezeRotation(true);
  setEmission(screamParticlesObj, kScreamEmission);
  playSoundHere(sndGrowl, 1);
  shakeAt(kSummonShake);
  if (eng::Rigidbody2D* rb = body()) rb->setVelocity({0, 0});
}

// Runs in two stages, told apart by screaming: 1.5 seconds of wind-up, then 1 second of scream, so
// the minions appear a little over 2.5 seconds after startAction1().
void BigGrubble_Boss::action1Tick() {
  const float now = gameClock();
  if (!screaming) {
    if (now - action1WaitTimer > kSummonWindUp) {
      screaming = true;
      action1ScreamWaitTimer = now;
    }
    return;
  }
  if (now - action1ScreamWaitTimer <= kScreamLength) return;
  if (eng::Entity* s = spawnGrub.get())
    if (auto* summoner = s->get<BigGrub_SpawnGrub>()) summoner->spawnGrub();
  play(screamParticlesObj);
  if (pathfinder()) pathfinder()->setEnabled(true);
  // All three flags must fall together: a leftover busy would block every later action, and a
  // leftover screaming would make the next summon skip its wind-up.
  busy = doingAction1 = screaming = false;
  freezeRotation(false);
  setEmission(screamParticlesObj, 0);
  timerSinceLastAction = now;
}

void BigGrubble_Boss::startAction2() {
  if (pathfinder()) pathfinder()->setEnabled(false);
  doingAction2 = aiming = true;
  action2WaitTimer = gameClock();
  freezeRotation(true);
  setEmission(smokeEffectObject, kSmokeEmission);
}

// Steps the charge through aiming, running and stunned. While running, neither branch applies:
// onFixedStep() moves the boss, and endRun(), called from a contact or a held-up run, sets stunned
// and starts the 3.5 second wait.
void BigGrubble_Boss::action2Tick() {
  const float now = gameClock();
  if (aiming) {
    // Follows the player each frame of the 2 second aim. The last heading is then kept, so the
    // charge goes straight and the player can step aside.
    if (const PlayerScript* p = player()) lookAt2D(p->entity().position());
    if (now - action2WaitTimer > kAimTime) {
      running = true;
      aiming = false;
    }
  } else if (stunned && now - action2StunnedWaitTimer > kStunTime) {
    if (pathfinder()) pathfinder()->setEnabled(true);
    // stunned has to be cleared before setSpeedAndTex() below, which would otherwise put the
    // stunned sprite back.
    busy = stunned = doingAction2 = false;
    freezeRotation(false);
    timerSinceLastAction = now;
    show(stunnedParticles, false);
    setSpeedAndTex();  // the stunned look gives way to the health look
  }
}

void BigGrubble_Boss::lookAt2D(eng::Vec2 target) {
  const eng::Vec2 d = target - entity().position();
  // With the target exactly on the boss there is no direction, and the current rotation is kept
  // instead of snapping to -90 degrees.
  if (d.x == 0 && d.y == 0) return;
  // The angle is measured from the x axis, while the boss faces along its up axis, hence the 90
  // degrees less. A target straight above gives 90 - 90 = 0, one to the right 0 - 90 = -90.
  entity().setRotation(std::atan2(d.y, d.x) * kRadToDeg - 90);
}

void BigGrubble_Boss::setPhase2() {
  phase = 2;
  setSpeed(kPhaseSpeed[1]);
}

// Also sets the pause between actions to 5 seconds. When reached through setSpeedAndTex(), the
// start speed is replaced by 0.9 before that call returns.
void BigGrubble_Boss::setPhase3() {
  phase = 3;
  setSpeed(kPhase3StartSpeed);
  doActionTime = kPhase3ActionTime;
}

// Writes the field and the pathfinder together, so the saved maxSpeed and the speed actually
// walked do not drift apart.
void BigGrubble_Boss::setSpeed(float s) {
  maxSpeed = s;
  if (pathfinder()) pathfinder()->maxSpeed = s;
}

// Derives everything that depends on health. The base version runs first so that its speed and
// sprite are overridden below. With maxHp 1000 and hp 500, the share is 0.5, the scale 0.5 x 4 + 1
// = 3 times the template's, the phase 2 and the speed 0.75. At full health the boss is 5 times its
// template size.
void BigGrubble_Boss::setSpeedAndTex() {
  Grubble::setSpeedAndTex();
  const float f = maxHp > 0 ? hp / maxHp : 0;
  // Below zero (the killing hit) it keeps its normal size rather than turning inside out.
  const float s = std::max(f, 0.0f) * kScaleByHealth + 1;
  entity().setLocalScale(baseScale_ * s);
  if (auto* box = entity().get<eng::BoxCollider2D>()) box->setSize(box->size);
  if (eng::Entity* bar = bossHealthBar.get())
    if (auto* b = bar->get<BossHealthBar>()) b->setHealthBarFill(f);
  // Two separate tests in this order let one heavy hit pass through both phases: from 0.7 to 0.3
  // goes 1, 2, 3 in a single call. No test leads back, so regained health would not lower the
  // phase.
  if (phase == 1 && f <= kPhase2At) setPhase2();
  if (phase == 2 && f <= kPhase3At) setPhase3();
  // The clamp keeps the table index within 0 to 2 whatever value the phase field was given.
  setSpeed(kPhaseSpeed[std::clamp(phase, 1, 3) - 1]);
  if (stunned)
    if (auto* r = entity().get<eng::SpriteRenderer>()) r->sprite = kStunnedSprite;
}

// The drop is drawn after the hit has been applied, so the killing hit can drop ammunition too.
// Draws of 0 and 1 succeed; with no template set, no draw is made.
void BigGrubble_Boss::takeDamage(float attackDamage, eng::Vec2 hitPoint) {
  Grubble::takeDamage(attackDamage, hitPoint);
  if (maxAmmo.empty() || percentDraw() > kAmmoDropAtMost) return;
  eng::SpawnOptions at;
  at.position = entity().position();
  eng::templates().spawn(world(), maxAmmo, at);
}

// The guard comes before the base call, so a boss already dead does not open the exit, end boss
// mode or publish the achievement again.
void BigGrubble_Boss::die() {
  if (!alive) return;
  Grubble::die();
  show(bossExitBlock, false);
  if (RoundManager* r = rounds()) r->setBossMode(false);
  // onStart() reads this key on a continued run and removes the boss instead of starting the fight
  // over.
  saveKeys::write(saveKeys::kBigGrubDead, true);
  // The machine answers by name, so the boss needs nothing of its class.
  if (eng::Entity* machine = upAGrade.get()) eng::runOperation(*machine, "turnOn", "", "BigGrubble_Boss");
  eng::events().publish(AchievementEarned{kHouseMapCompleted});
  playSoundHere(sndDead, 1);
}

// Breaks the first thing it recognises on the entity: a barrel, then a trap, then a part that
// forwards to its parent trap. Traps are reached by operation name, and a false result moves on to
// the next try.
bool BigGrubble_Boss::flatten(eng::Entity& other) {
  if (auto* barrel = other.get<ExplosiveBarrelScript>()) {
    barrel->explode();
    return true;
  }
  const std::string context = "BigGrubble_Boss flattening " + other.name();
  if (eng::runOperation(other, "Trap.destroyTrapPublic", "", context)) return true;
  return eng::runOperation(other, "TrapDestroyForwarder.destroyParentTrap", "", context);
}

void BigGrubble_Boss::onTriggerEnter2DExtra(eng::Collider& other) {
  // A trap's trigger area: on the trap itself or on a child of it.
  eng::Entity& area = other.entity();
  if (flatten(area)) return;
  // The parent is tried only when the area itself had nothing to break.
  if (eng::Entity* up = area.parent()) flatten(*up);
}

// Only the effects of a wall hit; the change of state is endRun()'s work. Without a contact point
// the dust plays where it last was.
void BigGrubble_Boss::hitWall(const eng::Contact& contact) {
  shakeAt(kShake);
  if (eng::Entity* dust = dustParticles.get()) {
    if (!contact.points.empty()) dust->setPosition(contact.points.front());
    if (auto* ps = dust->get<eng::ParticleSystem>()) ps->play();
  }
  playSoundHere(sndCollide, kCollideVolume);
}

void BigGrubble_Boss::onContactBegin(const eng::Contact& contact) {
  Grubble::onContactBegin(contact);
  eng::Entity* other = contact.otherEntity;
  if (!other || !alive) return;
  // Barrels and traps break at any touch, walking or charging, while other Grubbles die only if
  // the boss runs into them.
  flatten(*other);
  if (running)
    if (auto* grub = other->get<Grubble>(); grub && grub != this && grub->alive) grub->dieForwarder();
  if (other->name() != kWalls) return;
  // Walking into a wall gives the shake, dust and sound as well, but only a charge ends in a stun.
  if (running) endRun();
  hitWall(contact);
}

// Turns the run into the stun. busy and doingAction2 stay set on purpose: action2Tick() needs them
// until the stun is over, and no new action may start before that.
void BigGrubble_Boss::endRun() {
  running = false;
  stunned = true;
  action2StunnedWaitTimer = gameClock();
  setEmission(smokeEffectObject, 0);
  show(stunnedParticles, true);
  if (eng::Rigidbody2D* rb = body()) rb->setVelocity({0, 0});
  if (auto* r = entity().get<eng::SpriteRenderer>()) r->sprite = kStunnedSprite;
}

void BigGrubble_Boss::onContactStay(const eng::Contact& contact) {
  eng::Entity* other = contact.otherEntity;
  if (!other || !alive) return;
  // Tried on every contact callback while the two touch; whether a bite costs health is decided by
  // the player's own takeDamage().
  if (other->compareTag(tags::kPlayer)) bitePlayer(*other);
  // A charge aimed into a wall it already touches would never see the wall
  // begin: a wall ahead ends the run as a new contact would.
  if (running && other->name() == kWalls && eng::dot(entity().up(), contact.normal) > 0) {
    // Reached for a wall in front: facing (0, 1), a normal of (0, 1) gives 1 and stops the run,
    // while a wall alongside with normal (1, 0) gives 0 and does not. endRun() clears running, so
    // this happens once per charge.
    endRun();
    hitWall(contact);
  }
}

void BigGrubble_Boss::bitePlayer(eng::Entity& other) {
  auto* target = other.get<PlayerScript>();
  if (!target) return;
  // Comparing health before and after keeps the bite sound for bites that really hurt, as the
  // player may take no damage from a call.
  const int before = target->getHp();
  target->takeDamage();
  if (target->getHp() != before) playSoundHere(sndBite, kBiteVolume);
}

// A positive rate also starts the system, so callers need no separate play(). A rate of 0 does not
// stop it here; it only ends the emission. An unset object or one without particles is skipped.
void BigGrubble_Boss::setEmission(const eng::EntityRef& object, float rate) {
  if (eng::Entity* e = object.get())
    if (auto* ps = e->get<eng::ParticleSystem>()) {
      ps->setEmissionRate(rate);
      if (rate > 0) ps->play();
    }
}

void BigGrubble_Boss::play(const eng::EntityRef& object) {
  if (eng::Entity* e = object.get())
    if (auto* ps = e->get<eng::ParticleSystem>()) ps->play();
}

void BigGrubble_Boss::show(const eng::EntityRef& object, bool on) {
  if (eng::Entity* e = object.get()) e->setActive(on);
}

}  // namespace game
