/*
 * Runs a melee swing from start to end. setSwinging(true) records the start time and lets attack()
 * choose damage, push, look and sound before the colliders go on; onTriggerEnter then applies
 * those values to what enters. onFrame turns the parent entity by the play timer and reports a
 * finished swing to the controller, or ends it itself when there is none. Katana and BaseballBat
 * override attack() and work out each swing from the default values, so one swing's bonus does not
 * carry into the next.
 */
#include "game/weapons/melee_weapon.h"

#include <algorithm>

#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/components/sprite_renderer.h"
#include "engine/effects/camera_impulse.h"
#include "engine/effects/trail_renderer.h"
#include "game/common/damage_target.h"
#include "game/common/names.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"
#include "game/weapons/explosions/destructable_prop_script.h"
#include "game/weapons/explosions/explosive_barrel_script.h"
#include "game/weapons/weapon_controller.h"

namespace game {

namespace {
/// A new katana combo starts when swings are further apart than this (play-timer seconds).
constexpr float kComboWindow = 1;
/// Blade pose of a strong swing and at rest (local, world units).
constexpr eng::Vec2 kLongScale{1, 2};
constexpr eng::Vec2 kLongPosition{0, 0.474f};
constexpr eng::Vec2 kRestScale{1, 1};
constexpr eng::Vec2 kRestPosition{0, 0.235f};
constexpr eng::Color kWhite{1, 1, 1, 1};
/// The blade sweeps from this many degrees left of the aim to as many right.
constexpr float kSwingArc = 70;
constexpr eng::Color kRed{1, 0, 0, 1};
}  // namespace

// --- MeleeWeapon -------------------------------------------------------------

void MeleeWeapon::describe(eng::ClassBuilder& c) {
  c.field("pushForce", &MeleeWeapon::pushForce)
      .field("defaultPushforce", &MeleeWeapon::defaultPushforce)
      .field("pushTimeLength", &MeleeWeapon::pushTimeLength)
      .field("attackDamage", &MeleeWeapon::attackDamage)
      .field("defaultAttackDamage", &MeleeWeapon::defaultAttackDamage)
      .field("swinging", &MeleeWeapon::swinging)
      .field("charge", &MeleeWeapon::charge)
      .field("swingLength", &MeleeWeapon::swingLength)
      .field("swingStartTimer", &MeleeWeapon::swingStartTimer)
      .field("meleeTrail", &MeleeWeapon::meleeTrail)
      .field("hands_walking_sprite", &MeleeWeapon::hands_walking_sprite)
      .field("hands_swinging_sprite", &MeleeWeapon::hands_swinging_sprite)
      .field("swingSound", &MeleeWeapon::swingSound)
      .operation("setAttackDamage", &MeleeWeapon::setAttackDamage)
      .operation("setSwinging", &MeleeWeapon::setSwinging)
      .operation("setChargingSprite", &MeleeWeapon::setChargingSprite)
      .operation("setCharge", &MeleeWeapon::setCharge)
      .operation("setPushTimeLength", &MeleeWeapon::setPushTimeLength);
}
GRUBBLES_COMPONENT(MeleeWeapon)

void MeleeWeapon::onStart() {
  // The subclasses overwrite pushForce in attack(), so the plain value is kept here as their base.
  defaultPushforce = pushForce;
  if (eng::Entity* p = world().findWithTag(tags::kPlayer)) player_ = p->get<PlayerScript>();
  if (eng::Entity* w = world().findWithTag("WeaponController")) controller_ = w->get<WeaponController>();
  if (eng::Entity* t = meleeTrail.get()) {
    if (auto* trail = t->get<eng::TrailRenderer>()) trailWidth_ = trail->startWidth;
    t->setActive(swinging);
  }
  enableHitArea(swinging);
}

// Both values change: the subclasses rebuild attackDamage from the default at each swing, while a
// weapon with the empty base attack() uses attackDamage as it stands.
void MeleeWeapon::setAttackDamage(float inputAttackDamage) {
  attackDamage = inputAttackDamage;
  defaultAttackDamage = inputAttackDamage;
}

void MeleeWeapon::setSwinging(bool inputSwinging, float swingSpeed) {
  swinging = inputSwinging;
  if (player_) player_->setMeleeAttacking(inputSwinging);
  if (eng::Entity* t = meleeTrail.get()) t->setActive(inputSwinging);
  if (inputSwinging) {
    // onFrame divides by this speed, so zero or less becomes 1. It is set before attack(), because
    // BaseballBat may replace it there with a slower one.
    swingSpeed_ = swingSpeed > 0 ? swingSpeed : 1;
    swingStartTimer = playTimer();
    // Must come before the sound, because Katana picks swingSound in here.
    attack(swingSpeed);
    setSprite(hands_swinging_sprite);
    if (SoundManager* sounds = SoundManager::Instance(); sounds && !swingSound.empty())
      sounds->playSound(swingSound, 0.8f);
  } else {
    disableAttack();
    setSprite(hands_walking_sprite);
    if (eng::Entity* grip = entity().parent()) grip->setLocalRotation(0);
  }
  // Switched on last, so that damage and push are settled before the first contact can be
  // reported.
  enableHitArea(inputSwinging);
}

void MeleeWeapon::setChargingSprite() { setSprite(hands_swinging_sprite); }

void MeleeWeapon::setSprite(const std::string& sprite) {
  if (auto* renderer = entity().get<eng::SpriteRenderer>(); renderer && !sprite.empty()) renderer->setSprite(sprite);
}

void MeleeWeapon::enableHitArea(bool on) {
  for (eng::Collider* area : entity().getAll<eng::Collider>()) area->setEnabled(on);
}

void MeleeWeapon::onFrame() {
  if (!swinging) return;
  // The grip sweeps across the aim; the trail at the tip draws the arc.
  const float progress = (playTimer() - swingStartTimer) / (swingLength / swingSpeed_);
  // With swingLength 1.8 and speed 1.5 a swing takes 1.2 s. At 0 s the grip stands at 70 degrees,
  // at 0.6 s at 0 and at 1.2 s at -70; the cap keeps a late frame from turning it further.
  if (eng::Entity* grip = entity().parent()) grip->setLocalRotation(kSwingArc * (1 - 2 * std::min(progress, 1.0f)));
  // The swing lasts as long as the hands take to swing at this speed.
  if (progress >= 1) {
    // swinging stays true until setSwinging(false) runs, so the report is repeated on the next
    // frame if this call does not lead there.
    if (controller_) controller_->setWeaponSwinging(false);
    else setSwinging(false, swingSpeed_);
  }
}

void MeleeWeapon::disableAttack() { setSwingLook(kWhite, false); }

void MeleeWeapon::setSwingLook(eng::Color trailColor, bool strong) {
  if (eng::Entity* t = meleeTrail.get())
    if (auto* trail = t->get<eng::TrailRenderer>()) {
      trail->color = trailColor;
      // Scaled from the width read in onStart, not from the current one, so repeated strong swings
      // do not keep widening the trail.
      trail->startWidth = trailWidth_ * (strong ? 2.0f : 1.0f);
    }
  entity().setLocalScale(strong ? kLongScale : kRestScale);
  entity().setLocalPosition(strong ? kLongPosition : kRestPosition);
}

void MeleeWeapon::onTriggerEnter(eng::Collider& other) {
  if (!swinging) return;
  // Double damage counts for this hit only; the swing keeps its own damage.
  const float damage = attackDamage * (player_ && player_->isDoubleDamageActive() ? 2.0f : 1.0f);
  eng::Entity& e = other.entity();
  if (e.compareTag(tags::kEnemy)) {
    if (auto* enemy = e.get<DamageTarget>(); enemy && enemy->isAlive() && enemy->isInit()) {
      enemy->takeDamage(damage, {0, 0});
      // The direction passed on runs from the enemy towards the player, or towards the weapon when
      // no player was found, not away from them.
      eng::Vec2 from = player_ ? player_->entity().position() : entity().position();
      enemy->push(from - e.position(), true, pushForce, pushTimeLength);
      return;
    }
  }
  if (auto* prop = e.get<DestructablePropScript>()) prop->destroy();
  else if (auto* barrel = e.get<ExplosiveBarrelScript>()) barrel->explode();
  else if (auto* boss = e.get<PlainDamageTarget>()) boss->takeDamage(damage);
}

// --- Katana --------------------------------------------------------------------

void Katana::describe(eng::ClassBuilder& c) {
  MeleeWeapon::describe(c);
  c.inherits("MeleeWeapon")
      .field("meleeSwingTimer", &Katana::meleeSwingTimer)
      .field("swingType", &Katana::swingType)
      .field("swing1Sound", &Katana::swing1Sound)
      .field("swing2Sound", &Katana::swing2Sound)
      .field("swing3Sound", &Katana::swing3Sound);
}
GRUBBLES_COMPONENT(Katana)

void Katana::attack(float) {
  // Swings at 20, 20.8 and 21.5 s make a full combo: the first comes long after the one before it
  // and gives type 0, the next two fall inside the window and step to 1 and then 2.
  const float now = playTimer();
  attackDamage = defaultAttackDamage;
  pushForce = defaultPushforce;
  if (now - meleeSwingTimer > kComboWindow) {
    swingType = 0;
    setSwingLook(kWhite, false);
    swingSound = swing1Sound;
  } else if (++swingType == 1) {
    swingSound = swing2Sound;
  } else {
    // The finisher: a longer, red blade that hits three times as hard.
    swingType = 2;
    setSwingLook(kRed, true);
    attackDamage = 3 * defaultAttackDamage;
    pushForce = 2 * defaultPushforce;
    swingSound = swing3Sound;
  }
  meleeSwingTimer = now;
  if (swingType == 2) {
    // The combo closes at once: -10 puts the next swing outside the window, so it opens a new
    // combo even if it comes within a second.
    meleeSwingTimer = -10;
    swingType = 0;
    if (controller_) controller_->setNextFire(now + 2 * controller_->getFireRate());
  }
}

// --- BaseballBat ---------------------------------------------------------------

void BaseballBat::describe(eng::ClassBuilder& c) {
  MeleeWeapon::describe(c);
  c.inherits("MeleeWeapon").field("impulseAmplitude", &BaseballBat::impulseAmplitude);
}
GRUBBLES_COMPONENT(BaseballBat)

void BaseballBat::attack(float swingSpeed) {
  const float c = charge;
  float speed = swingSpeed;
  // The bounds are exclusive, so a charge of exactly 0.5 falls into the next lower step. A charge
  // of 0.6 at swing speed 1 gives speed 0.85, and a swingLength of 1.8 then lasts about 2.1 s.
  if (c > 0.85f) {
    setSwingLook(kRed, true);
  } else if (c > 0.5f) {
    setSwingLook({1, 0.5f, 0.5f, 1}, false);
    speed *= 0.85f;
  } else if (c > 0.25f) {
    setSwingLook({1, 0.75f, 0.75f, 1}, false);
    speed *= 0.75f;
  } else {
    setSwingLook(kWhite, false);
    speed *= 0.6f;
  }
  // The swing lasts as long as its slower animation.
  swingSpeed_ = speed > 0 ? speed : 1;
  // These follow the charge itself, not its step: at 0.6 a default damage of 50 gives 30, and the
  // knock-back lasts 0.24 s.
  attackDamage = defaultAttackDamage * c;
  pushForce = defaultPushforce * c;
  pushTimeLength = 0.4f * c;
  if (auto* shake = entity().get<eng::CameraImpulseSource>()) shake->setAmplitude(impulseAmplitude * c);
}

void BaseballBat::onTriggerEnter(eng::Collider& other) {
  MeleeWeapon::onTriggerEnter(other);
  // The base method does not tell whether it hit, so swinging and the tag are checked again here.
  if (swinging && other.entity().compareTag(tags::kEnemy))
    if (auto* shake = entity().get<eng::CameraImpulseSource>()) shake->generateImpulse();
}

}  // namespace game
