// A Grubble's start, movement choice, bite, groans and speed by health.
// Damage, death and the status effects are in grubble_damage.cpp.
#include "game/enemies/grubble.h"

#include "engine/components/physics_body.h"
#include "engine/components/sprite_animator.h"
#include "engine/components/sprite_renderer.h"
#include "engine/content/templates_service.h"
#include "engine/core/events_service.h"
#include "engine/core/random_service.h"
#include "engine/core/time_service.h"
#include "engine/navigation/path_follower.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/common/game_events.h"
#include "game/common/names.h"
#include "game/common/on_floor.h"
#include "game/flow/enemy_controller.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"

namespace game {

namespace {
/// Seconds of play timer after a stairs move before a bite.
constexpr float kStairsBiteDelay = 0.8f;
/// Game-clock seconds after attackStairsTimer before a bite.
constexpr float kAttackStairsDelay = 1.0f;
/// Top speed of the round's last enemy before multipliers.
constexpr float kLastGrubSpeed = 1.25f;
constexpr float kBiteVolume = 0.4f;
constexpr float kGroanVolume = 0.4f;
/// Groans come every 5 to 14 whole seconds (game clock).
constexpr int kGroanMin = 5, kGroanMaxExclusive = 15;
/// Tags of the two stairs ends.
const std::string kStairsUp = "StairsUp";
const std::string kStairsDown = "StairsDown";
// Tag of the entity whose direct children are searched for the two kinds of stairs ends.
const std::string kStairsManager = "Stairs Manager";
// Tag of the trigger areas that switch climbing on when entered and off when left.
const std::string kWallHole = "WallHole";
}  // namespace

void Grub_Eyes::describe(eng::ClassBuilder& c) {
  c.field("animEyeLeft", &Grub_Eyes::animEyeLeft).field("animEyeRight", &Grub_Eyes::animEyeRight);
}
GRUBBLES_COMPONENT(Grub_Eyes)

void Grub_Eyes::setTrigger(const std::string& name) {
  // Each eye is looked up on its own, so a missing one does not stop the other from animating.
  for (const eng::EntityRef& eye : {animEyeLeft, animEyeRight})
    if (eng::Entity* e = eye.get())
      if (auto* anim = e->get<eng::SpriteAnimator>()) anim->setTrigger(name);
}

// Operations such as takeDamage, die and setSpeedAndTex are virtual, so a call through these
// member pointers reaches a derived enemy's override. The saved list holds what onStart needs to
// rebuild a restored enemy: its health, speed, floor and the burning and frozen flags.
void Grubble::describe(eng::ClassBuilder& c) {
  c.field("maxHp", &Grubble::maxHp)
      .field("maxSpeed", &Grubble::maxSpeed)
      .field("floor", &Grubble::floor)
      .field("hp", &Grubble::hp)
      .field("speed", &Grubble::speed)
      .field("hitWorth", &Grubble::hitWorth)
      .field("deathWorth", &Grubble::deathWorth)
      .field("xpWorth", &Grubble::xpWorth)
      .field("alive", &Grubble::alive)
      .field("hitParticles", &Grubble::hitParticles)
      .field("deathParticles", &Grubble::deathParticles)
      .field("currentSprite", &Grubble::currentSprite)
      .field("sprite1", &Grubble::sprite1)
      .field("sprite2", &Grubble::sprite2)
      .field("sprite3", &Grubble::sprite3)
      .field("sprite4", &Grubble::sprite4)
      .field("onFireParticles", &Grubble::onFireParticles)
      .field("iceEffect", &Grubble::iceEffect)
      .field("pushable", &Grubble::pushable)
      .field("taggable", &Grubble::taggable)
      .field("tagged", &Grubble::tagged)
      .field("groan", &Grubble::groan)
      .field("tagTimer", &Grubble::tagTimer)
      .field("tagTime", &Grubble::tagTime)
      .field("init", &Grubble::init)
      .field("attachedOnFireParticles", &Grubble::attachedOnFireParticles)
      .field("round", &Grubble::round)
      .field("hitSound", &Grubble::hitSound)
      .field("activeMine", &Grubble::activeMine)
      .field("followMine", &Grubble::followMine)
      .field("burnable", &Grubble::burnable)
      .field("onFire", &Grubble::onFire)
      .field("iced", &Grubble::iced)
      .field("iceable", &Grubble::iceable)
      .field("iceTimer", &Grubble::iceTimer)
      .field("iceLength", &Grubble::iceLength)
      .field("sndGroansList", &Grubble::sndGroansList)
      .field("sndBite", &Grubble::sndBite)
      .field("grubEyes", &Grubble::grubEyes)
      .field("removable", &Grubble::removable)
      .field("stairsTimer", &Grubble::stairsTimer)
      .field("canAttack", &Grubble::canAttack)
      .field("groanTimer", &Grubble::groanTimer)
      .field("untilNextGroan", &Grubble::untilNextGroan)
      .field("onFireDamage", &Grubble::onFireDamage)
      .field("onFireTimer", &Grubble::onFireTimer)
      .field("onFireTakeDamageTime", &Grubble::onFireTakeDamageTime)
      .field("onFireDamageCount", &Grubble::onFireDamageCount)
      .field("onFireDamageCountMax", &Grubble::onFireDamageCountMax)
      .field("stairTransform", &Grubble::stairTransform)
      .field("powerUpChance", &Grubble::powerUpChance)
      .field("pushing", &Grubble::pushing)
      .field("pushingTimer", &Grubble::pushingTimer)
      .field("pushForce", &Grubble::pushForce)
      .field("pushTimeLength", &Grubble::pushTimeLength)
      .field("pushDir", &Grubble::pushDir)
      .field("percentHpLeft", &Grubble::percentHpLeft)
      .field("speedMultiplier", &Grubble::speedMultiplier)
      .field("climbing", &Grubble::climbing)
      .field("useRoundSpeed", &Grubble::useRoundSpeed)
      .field("attackStairsTimer", &Grubble::attackStairsTimer)
      .field("mineFloor", &Grubble::mineFloor)
      .saved({"maxHp", "maxSpeed", "floor", "hp", "speed", "onFire", "iced", "iceTimer", "removable"})
      .operation("takeDamage", &Grubble::takeDamage)
      .operation("die", &Grubble::die)
      .operation("dieForwarder", &Grubble::dieForwarder)
      .operation("Remove", &Grubble::Remove)
      .operation("push", &Grubble::push)
      .operation("setOnFire", &Grubble::setOnFire)
      .operation("setIced", &Grubble::setIced)
      .operation("setSpeedAndTex", &Grubble::setSpeedAndTex)
      .operation("setStartHp", &Grubble::setStartHp)
      .operation("setStartSpeed", &Grubble::setStartSpeed)
      .operation("setRound", &Grubble::setRound)
      .operation("setLastGrub", &Grubble::setLastGrub)
      .operation("moveByStairs", &Grubble::moveByStairs)
      .operation("setFloorTarget", &Grubble::setFloorTarget)
      .operation("setClimbing", &Grubble::setClimbing)
      .operation("isAlive", &Grubble::isAlive)
      .operation("isInit", &Grubble::isInit)
      .operation("isOnFire", &Grubble::isOnFire)
      .operation("isRemovable", &Grubble::isRemovable)
      .operation("setRemovable", &Grubble::setRemovable)
      .operation("canGrubAttack", &Grubble::canGrubAttack);
}
GRUBBLES_COMPONENT(Grubble)

PlayerScript* Grubble::player() const {
  // A component lasts as long as its entity: the one found at start holds while the player does.
  return player_.get() ? playerScript_ : nullptr;
}

void Grubble::playSoundHere(const std::string& clip, float volume) const {
  // An empty clip name means no sound, so a field can be left blank to silence it.
  if (clip.empty()) return;
  if (SoundManager* sounds = SoundManager::Instance()) sounds->playSound(clip, volume, entity().position());
}

// Caches the components first, because setSpeedAndTex writes to the renderer and the path follower
// found here. Registration comes after health and speed are settled. The effects of a restored
// status are rebuilt last.
void Grubble::onStart() {
  eng::World& w = world();
  player_ = eng::EntityRef(w.findWithTag(tags::kPlayer));
  playerScript_ = player_ ? player_->get<PlayerScript>() : nullptr;
  pathfinder_ = entity().get<eng::PathFollower>();
  rb_ = entity().get<eng::Rigidbody2D>();
  box_ = entity().get<eng::BoxCollider2D>();
  renderer_ = entity().get<eng::SpriteRenderer>();
  // The stairs ends, read once; a map without stairs leaves the lists empty.
  if (eng::Entity* stairs = w.findWithTag(kStairsManager))
    for (eng::Entity* end : stairs->children()) {
      if (end->compareTag(kStairsUp)) stairsUp_.emplace_back(end);
      if (end->compareTag(kStairsDown)) stairsDown_.emplace_back(end);
    }

  init = true;
  // Zero stands for "not set yet". A wounded enemy restored with hp 2 of 5 keeps its 2, while a
  // fresh one with hp 0 starts at its full 5.
  if (hp == 0) hp = maxHp;
  setPathTarget(player_.get());
  setSpeedAndTex();
  if (EnemyController* registry = EnemyController::Instance()) {
    registry->addEnemy(&entity());
    // Remembered so that onDestroy reports the removal just for an enemy that was really added.
    registered_ = true;
    // An enemy that starts while a lure mine is already active is drawn to it like those that were
    // there before.
    if (eng::Entity* mine = registry->getActiveMine()) setActiveMine(mine);
  }
  // A restored burning or frozen enemy gets its effects back.
  if (onFire && !attachedOnFireParticles && !onFireParticles.empty()) {
    // Parented to the enemy so the effect moves with it. The test on attachedOnFireParticles above
    // keeps a second copy from being spawned.
    eng::SpawnOptions at;
    at.position = entity().position();
    at.parent = &entity();
    attachedOnFireParticles = eng::EntityRef(eng::templates().spawn(w, onFireParticles, at));
  }
  if (iced)
    if (eng::Entity* ice = iceEffect.get()) ice->setActive(true);
  setSpeedAndTex();
}

void Grubble::onFrame() {
  // The target is chosen anew each frame, so a change of floor, a moved player or a vanished mine
  // takes effect without any notification.
  chooseTarget();
  const float now = playTimer();
  if (taggable && tagged && now - tagTimer > tagTime) {
    // The flag must be cleared before the speed is recomputed, or the slow-down factor would stay
    // in the result.
    tagged = false;
    setSpeedAndTex();
  }
  // stairsTimer starts at -10, so a new enemy may bite even at play timer 0 (0 + 10 is over 0.8).
  // After a stairs move at 30, bites return at 30.8.
  canAttack = now - stairsTimer >= kStairsBiteDelay;
  if (groan) groanStep();
}

void Grubble::setPathTarget(eng::Entity* target) {
  // Assigned just when the target differs, since chooseTarget asks for the same one frame after
  // frame.
  if (pathfinder_ && pathfinder_->target.get() != target) pathfinder_->target = eng::EntityRef(target);
}

// A usable mine takes precedence over the player. On the same floor the target is followed
// directly; otherwise the enemy first heads for stairs, and the next frames switch to the target
// once moveByStairs has changed the floor.
void Grubble::chooseTarget() {
  PlayerScript* p = player();
  eng::Entity* mine = activeMine.get();
  if (mine && !mine->activeInHierarchy()) mine = nullptr;
  if (!mine) {
    // A mine that went (or was switched off) without telling anyone no longer lures.
    activeMine.reset();
    if (!p) return;
    if (floor == p->floor) setPathTarget(&p->entity());
    else setFloorTarget(p->floor);
  } else if (followMine) {
    if (floor == mineFloor) setPathTarget(mine);
    else setFloorTarget(mineFloor);
  }
}

// Picks the closest stairs end by straight-line distance from the up or the down list. On floor 0
// with target 2 it looks among the up ends, and repeats this on each floor it reaches. Callers
// pass a floor other than the current one, as an equal floor would select the down list.
void Grubble::setFloorTarget(int floorTarget) {
  stairTransform.reset();
  const auto& candidates = floor < floorTarget ? stairsUp_ : stairsDown_;
  // Serves as the starting maximum: an end farther away than this is not considered.
  float best = 100000;
  const eng::Vec2 here = entity().position();
  for (const eng::EntityRef& ref : candidates)
    if (eng::Entity* end = ref.get()) {
      const float d = eng::distance(here, end->position());
      if (d < best) {
        best = d;
        stairTransform = ref;
      }
    }
  // With no matching end the reference is still empty, so the path target becomes null.
  setPathTarget(stairTransform.get());
}

// Zero in untilNextGroan marks an unscheduled groan: the first call just draws a wait, so enemies
// don't groan the moment they appear. The draw is at least 5, so zero cannot come up again. A draw
// of 9 at clock 20 gives the first groan at about 29.
void Grubble::groanStep() {
  const auto now = static_cast<float>(eng::time().gameClock());
  if (untilNextGroan == 0) {
    untilNextGroan = static_cast<float>(eng::presentationRandom().range(kGroanMin, kGroanMaxExclusive));
    groanTimer = now;
  } else if (now - groanTimer >= untilNextGroan) {
    // An enemy without groan clips stays silent but keeps drawing new waits.
    if (!sndGroansList.empty()) {
      const int i = eng::presentationRandom().range(0, static_cast<int>(sndGroansList.size()));
      playSoundHere(sndGroansList[std::size_t(i)], kGroanVolume);
    }
    untilNextGroan = static_cast<float>(eng::presentationRandom().range(kGroanMin, kGroanMaxExclusive));
    groanTimer = now;
  }
}

void Grubble::onContactBegin(const eng::Contact& contact) {
  if (!contact.other || !alive) return;
  eng::Entity& other = contact.other->entity();
  if (!other.compareTag(tags::kPlayer)) return;
  // Two separate delays on two clocks: canAttack follows the play timer, attackStairsTimer the
  // game clock. With its default of -5 the second test passes from clock -4 on, so it holds
  // nothing back.
  if (!canAttack || eng::time().gameClock() < attackStairsTimer + kAttackStairsDelay) return;
  auto* target = other.get<PlayerScript>();
  if (!target) return;
  // The player may take no harm from a bite, so health is compared before and after, and the bite
  // sound plays just when it changed.
  const int before = target->getHp();
  target->takeDamage();
  if (target->getHp() != before) playSoundHere(sndBite, kBiteVolume);
}

// Climbing is updated before the hook runs, so an override sees the new state. The hook gets every
// collider, not just wall holes.
void Grubble::onTriggerEnter(eng::Collider& other) {
  if (other.entity().compareTag(kWallHole)) setClimbing(true);
  onTriggerEnter2DExtra(other);
}

void Grubble::onTriggerLeave(eng::Collider& other) {
  if (other.entity().compareTag(kWallHole)) setClimbing(false);
  onTriggerExit2DExtra(other);
}

// Rebuilds sprite and speed from the current state instead of adjusting the old values, so it can
// be called repeatedly without factors piling up. Code that changes hp, climbing, iced or tagged
// must call it afterwards for the change to show. Example: hp 2 of 5 is 40 %, so sprite3 and 0.5;
// in round 1 that halves to 0.25, and a recent hit makes it 0.125. With maxSpeed 0.7 the follower
// gets 0.0875.
void Grubble::setSpeedAndTex() {
  // A maxHp of zero counts as 0 % instead of dividing by zero.
  const float p = maxHp != 0 ? hp / maxHp * 100 : 0;
  percentHpLeft = p;
  float m = 1;
  // The ranges share their end points and the first match wins, so exactly 80 % still counts as
  // unhurt and exactly 60 % as the second stage.
  if (p >= 80 && p <= 100) {
    currentSprite = sprite1;
  } else if (p >= 60 && p <= 80) {
    currentSprite = sprite2;
    m = 0.75f;
  } else if (p >= 30 && p <= 60) {
    currentSprite = sprite3;
    m = 0.5f;
  } else if (p >= 0 && p <= 30) {
    currentSprite = sprite4;
    m = 0.25f;
  }
  if (climbing) m *= 0.5f;
  // Rounds 1 to 3 run at 0.5, 0.7 and 0.9 of the speed; from round 4 on no factor applies.
  if (useRoundSpeed) {
    if (round == 1) m *= 0.5f;
    else if (round == 2) m *= 0.7f;
    else if (round == 3) m *= 0.9f;
  }
  if (iced) m *= 0.5f;
  if (tagged) m *= 0.5f;
  speedMultiplier = m;
  // An empty stage sprite leaves the picture shown so far in place.
  if (renderer_ && !currentSprite.empty()) renderer_->sprite = currentSprite;
  if (pathfinder_) pathfinder_->maxSpeed = m * maxSpeed;
}

// Sets both values, so the zero test in onStart leaves a health given by the spawner alone.
void Grubble::setStartHp(float value) { maxHp = hp = value; }

void Grubble::setStartSpeed(float value) {
  // Before onStart the follower is not yet cached; the value then reaches it through maxSpeed when
  // onStart calls setSpeedAndTex.
  maxSpeed = speed = value;
  if (pathfinder_) pathfinder_->maxSpeed = value;
}

void Grubble::setLastGrub() {
  // Replaces maxSpeed for good, so later recomputations build on it too. With a multiplier of 0.5
  // the base setSpeedAndTex then turns the plain 1.25 written below into 0.625.
  maxSpeed = kLastGrubSpeed;
  if (pathfinder_) pathfinder_->maxSpeed = kLastGrubSpeed;
  setSpeedAndTex();
}

void Grubble::moveByStairs(eng::Vec2 pos, int toFloor) {
  // A position that is not finite is refused before anything changes, so floor and bite delay stay
  // as they were.
  if (!eng::isFinite(pos)) return;
  // An enemy with a path follower is moved through it rather than behind its back; one without is
  // placed directly.
  if (pathfinder_) pathfinder_->teleport(pos);
  else entity().setPosition(pos);
  floor = toFloor;
  // Starts the bite delay that onFrame measures. Floor and timer are set before the hook, so an
  // override sees the finished move.
  stairsTimer = playTimer();
  grubFast_MoveByStairs();
}

void Grubble::setClimbing(bool on) {
  climbing = on;
  setSpeedAndTex();
}

// Null clears the lure, and chooseTarget goes back to the player on the next frame.
void Grubble::setActiveMine(eng::Entity* mine) {
  activeMine = eng::EntityRef(mine);
  if (!mine) return;
  // The floor is read from the first component that implements OnFloor, whatever its concrete
  // type. If none does, mineFloor keeps its earlier value.
  for (const auto& c : mine->components())
    if (auto* placed = dynamic_cast<const OnFloor*>(c.get())) {
      mineFloor = placed->floorNumber();
      break;
    }
}

void Grubble::onDestroy() {
  // Gone without a death (a scene change, a destroy from elsewhere): the registry lets go.
  if (registered_ && alive) eng::events().publish(EnemyRemoved{&entity()});
  registered_ = false;
}

}  // namespace game
