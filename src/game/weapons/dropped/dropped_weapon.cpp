/*
 * Runs a weapon lying on the floor until it is taken or its time is up. Starting it finds the
 * player and the weapon controller, sets the picture by name and applies a pending throw. The
 * trigger box on a child entity reports the player coming and going to its parent; the frame tick
 * combines that flag with the player's choice of closest target to show the pointer and accept the
 * pick-up. Fixed steps handle only the blinking of thrown weapons, through the renderer cached on
 * start.
 */
#include "game/weapons/dropped/dropped_weapon.h"

#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/components/sprite_renderer.h"
#include "engine/scene/entity.h"
#include "game/common/names.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"
#include "game/weapons/weapon_catalogue.h"
#include "game/weapons/weapon_controller.h"

namespace game {

using eng::engine;

namespace {
/// Force of the throw away from the player.
constexpr float kThrowForce = 75;
constexpr float kDropVolume = 0.25f;
/// Shares of `liveTime` after which the sprite blinks, then blinks faster.
constexpr float kBlinkFrom = 0.6f;
constexpr float kFastBlinkFrom = 0.85f;
constexpr float kFastBlinkSpeed = 6;
/// Height of the pointer over the weapon, world units.
constexpr float kPointerHeight = 0.3f;

float gameClock() { return static_cast<float>(engine().time.gameClock()); }
}  // namespace

void DroppedWeapon::describe(eng::ClassBuilder& c) {
  c.field("weaponName", &DroppedWeapon::weaponName)
      .field("dropped", &DroppedWeapon::dropped)
      .field("push", &DroppedWeapon::push)
      .field("currentBulletsInMagazine", &DroppedWeapon::currentBulletsInMagazine)
      .field("totalBullets", &DroppedWeapon::totalBullets)
      .field("laserSights", &DroppedWeapon::laserSights)
      .field("extendedMag", &DroppedWeapon::extendedMag)
      .field("grip", &DroppedWeapon::grip)
      .field("shotgunChoke", &DroppedWeapon::shotgunChoke)
      .field("damageBoost", &DroppedWeapon::damageBoost)
      .field("reloadSpeedUpgrade", &DroppedWeapon::reloadSpeedUpgrade)
      .field("damageBoostLvl", &DroppedWeapon::damageBoostLvl)
      .field("extendedMagLvl", &DroppedWeapon::extendedMagLvl)
      .field("reloadSpeedLvl", &DroppedWeapon::reloadSpeedLvl)
      .field("inRange", &DroppedWeapon::inRange)
      .field("liveTime", &DroppedWeapon::liveTime)
      .field("aliveTimer", &DroppedWeapon::aliveTimer)
      .field("blinking", &DroppedWeapon::blinking)
      .field("blinkSpeed", &DroppedWeapon::blinkSpeed)
      .field("blinker", &DroppedWeapon::blinker)
      .field("spriteObj", &DroppedWeapon::spriteObj)
      .field("pointer", &DroppedWeapon::pointer)
      .field("sndDrop", &DroppedWeapon::sndDrop)
      .saved({"weaponName", "dropped", "currentBulletsInMagazine", "totalBullets", "laserSights", "extendedMag", "grip",
              "shotgunChoke", "damageBoost", "reloadSpeedUpgrade", "damageBoostLvl", "extendedMagLvl",
              "reloadSpeedLvl"})
      .operation("setInRange", &DroppedWeapon::setInRange);
}
GRUBBLES_COMPONENT(DroppedWeapon)

void DroppedWeapon::onStart() {
  if (eng::Entity* p = world().findWithTag(tags::kPlayer)) player_ = p->get<PlayerScript>();
  if (eng::Entity* w = world().findWithTag("WeaponController")) weapons_ = w->get<WeaponController>();
  if (eng::Entity* holder = spriteObj.get())
    if (auto* sprites = holder->get<DroppedWeapon_SpriteManager>()) {
      // The name is set first because getActiveSprite returns null until setSprite has found a
      // catalogue row. The renderer is kept for blinking.
      sprites->setSprite(weaponName);
      activeSprite_ = sprites->getActiveSprite();
    }
  if (dropped && push && player_) {
    const eng::Entity& p = player_->entity();
    // The force points against the player's up axis: with up at (0, 1) it is (0, -75).
    if (auto* rb = entity().get<eng::Rigidbody2D>()) rb->addForce(-p.up().normalized() * kThrowForce);
    entity().setRotation(p.rotation());
  }
  push = false;
  showPointer(false);
  aliveTimer = gameClock();
  if (SoundManager* sounds = SoundManager::Instance()) sounds->playSound(sndDrop, kDropVolume, entity().position());
}

void DroppedWeapon::onFrame() {
  // Expiry is tested before the pick-up and returns, so a weapon past its life cannot be taken in
  // the frame that removes it.
  if (dropped && gameClock() - aliveTimer > liveTime) {
    world().destroy(&entity());
    return;
  }
  if (inRange && player_ && player_->checkClosestTarget(&entity())) {
    showPointer(true);
    if (engine().input.buttonDown("Use") || player_->isInteractTouchButtonPressed()) pickUp();
  } else {
    showPointer(false);
  }
}

// Uses player_ without a test, so it may be called only where the player is known to exist, as
// onFrame does.
void DroppedWeapon::pickUp() {
  player_->setInteractTimer();
  if (weapons_) {
    weapons_->addWeapon(weaponName, false);
    // A placed weapon keeps what addWeapon gave it; its own counts default to 0, and passing them
    // on would overwrite the fresh rounds.
    if (dropped) {
      weapons_->setBullets(currentBulletsInMagazine, totalBullets);
      weapons_->setAttachmentsVars(laserSights, extendedMag, grip, shotgunChoke, damageBoost, damageBoostLvl,
                                   extendedMagLvl, reloadSpeedUpgrade, reloadSpeedLvl);
    }
  }
  // The player gives up the target before the entity goes, so it is not left holding a removed
  // weapon.
  player_->releaseTarget(&entity());
  world().destroy(&entity());
}

// Ages a thrown weapon towards its end. With liveTime 60 the blinking starts after 36 s and speeds
// up after 51 s; nothing here turns it back.
void DroppedWeapon::onFixedStep() {
  if (!dropped) return;
  const float age = gameClock() - aliveTimer;
  if (age > kBlinkFrom * liveTime) blinking = true;
  if (age > kFastBlinkFrom * liveTime) blinkSpeed = kFastBlinkSpeed;
  if (!blinking) return;
  // The sum grows by blinkSpeed per second, so the sprite toggles about every 0.17 s at speed 3
  // and every 0.08 s at speed 6. With a 0.02 s step and speed 3 it gains 0.06 a step and passes
  // 0.5 on the ninth.
  blinker += engine().time.fixedDeltaTime() * blinkSpeed;
  if (blinker > 0.5f) {
    if (activeSprite_) activeSprite_->setEnabled(!activeSprite_->enabled());
    blinker = 0;
  }
}

// Leaving also releases the player's target; entering only raises the flag, since onFrame asks the
// player about the target itself.
void DroppedWeapon::setInRange(bool on) {
  inRange = on;
  if (!on && player_) player_->releaseTarget(&entity());
}

void DroppedWeapon::showPointer(bool on) {
  eng::Entity* p = pointer.get();
  if (!p) return;
  p->setActive(on);
  // Upright over the weapon, however it landed.
  if (on) {
    // The offset is along the world's y axis, and onFrame repeats the call while the weapon is the
    // target, so the pointer follows a weapon that is still sliding.
    p->setPosition(entity().position() + eng::Vec2{0, kPointerHeight});
    p->setRotation(0);
  }
}

void DroppedWeapon_TriggerBox::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(DroppedWeapon_TriggerBox)

DroppedWeapon* DroppedWeapon_TriggerBox::target() {
  eng::Entity* owner = entity().parent();
  return owner ? owner->get<DroppedWeapon>() : nullptr;
}

void DroppedWeapon_TriggerBox::onTriggerEnter(eng::Collider& other) {
  if (!other.entity().compareTag(tags::kPlayer)) return;
  if (DroppedWeapon* d = target()) d->inRange = true;
}

void DroppedWeapon_TriggerBox::onTriggerLeave(eng::Collider& other) {
  if (!other.entity().compareTag(tags::kPlayer)) return;
  if (DroppedWeapon* d = target()) d->setInRange(false);
}

void DroppedWeapon_SpriteManager::describe(eng::ClassBuilder& c) {
  c.field("activeWeaponSprite", &DroppedWeapon_SpriteManager::activeWeaponSprite)
      .operation("setSprite", &DroppedWeapon_SpriteManager::setSprite);
}
GRUBBLES_COMPONENT(DroppedWeapon_SpriteManager)

void DroppedWeapon_SpriteManager::setSprite(const std::string& weaponName) {
  // A name without a row empties activeWeaponSprite and disables the renderer; getActiveSprite
  // then returns null, which leaves the blinking nothing to switch on.
  const WeaponDefinition* row = findWeapon(weaponName);
  activeWeaponSprite = row ? weaponName : "";
  if (auto* sprite = entity().get<eng::SpriteRenderer>()) {
    sprite->setSprite(row ? std::string(row->floorSprite) : "");
    sprite->setEnabled(row != nullptr);
  }
}

eng::SpriteRenderer* DroppedWeapon_SpriteManager::getActiveSprite() {
  return activeWeaponSprite.empty() ? nullptr : entity().get<eng::SpriteRenderer>();
}

}  // namespace game
