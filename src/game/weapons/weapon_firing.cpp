// The weapon controller's per-frame work: the frame tick (switching, shots,
// reload start, spread recovery) and the fixed step (wind-up, charge, draw,
// reload progress). Every time is a play-timer value.
#include <algorithm>
#include <cmath>

#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "engine/effects/camera_impulse.h"
#include "engine/effects/particle_system.h"
#include "game/common/entity_pool.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"
#include "game/weapons/fire_modes.h"
#include "game/weapons/flamethrower.h"
#include "game/weapons/hit/raycast_collision_handler.h"
#include "game/weapons/melee_weapon.h"
#include "game/weapons/shot_effects.h"
#include "game/weapons/weapon_controller.h"

namespace game {

using eng::engine;
using eng::Vec2;

namespace {
/// Seconds before a reload completes when its closing sound plays.
constexpr float kReloadEndSoundLead = 0.5f;
/// Spread added by each shot, degrees.
constexpr float kSpreadPerShot = 10;
/// Spread lost per second once it has rested a second, degrees.
constexpr float kSpreadRecovery = 50;
/// Share of the spread limit left while the player stands still.
constexpr float kStandingSpread = 0.6f;
/// Pellet angles: the first pellet's angle and the step between pellets, degrees.
constexpr float kFirstPellet = -19.5f;
// Pellet i flies at kFirstPellet plus i steps, so eight pellets span -19.5 to -19.5 + 7 * 5.625 =
// 19.875 degrees, before shotgunAccuracy scales the fan.
constexpr float kPelletStep = 5.625f;
/// How far a missed trail runs, world units.
constexpr float kMissTrail = 1000;
constexpr float kMissPelletTrail = 50;
/// Arrow speed and damage: base plus as much again at full charge.
constexpr float kArrowBase = 5;
}  // namespace

// The order matters. The empty click is tested before the fire mode runs, so the press that spends
// the last round does not click as well. The reload tick comes after it, so a magazine emptied in
// this frame can start its automatic reload at once. A time scale of 0, a dead or absent player,
// or no fire mode skips the whole tick.
void WeaponController::onFrame() {
  if (engine().time.timeScale() == 0 || !player_ || !player_->vitals.alive() || !fireMode_) return;
  if (AmountOfWeapons == 2 && engine().input.buttonDown("SwitchWeapon")) switchWeapon();
  emptyClick(player_->tryingToShoot);
  fireMode_->frame(*this, player_->tryingToShoot);
  if (fireMode_->reloads()) reloadTick();
  recoverSpread();
}

// Unlike the frame tick, this does not stop for a dead player. With no player the fire mode still
// steps, but sees a released trigger.
void WeaponController::onFixedStep() {
  if (!fireMode_) return;
  fireMode_->fixedStep(*this, player_ && player_->tryingToShoot);
  if (equippingWeapon && playTimer() - equipWeaponTimer >= modes.equipWeaponTime) equippingWeapon = false;
  if (reloading) reloadProgress();
}

// The fire-rate wait is not part of this test; that is kept in nextFire. Charge weapons are
// refused here because they let go through releaseCharge instead.
bool WeaponController::mayShoot() const {
  return !reloading && active.magazine >= 1 && !equippingWeapon && !modes.chargeWeapon;
}

// --- One shot ----------------------------------------------------------------------

void WeaponController::shoot() {
  // Spends a round without testing the magazine, so the caller must know that one is loaded, as
  // releaseCharge does before it calls.
  const float now = playTimer();
  if (modes.burstWeapon && burstBulletsLeft == 0) burstBulletsLeft = burstBulletsToShoot;
  // Read before the round is spent: a value of 1 means this shot uses up the last loaded round.
  const int magazineBefore = active.magazine;

  switch (shotKind_) {
    case ShotKind::PelletFan: firePelletFan(); break;
    case ShotKind::Hitscan: fireHitscan(); break;
    case ShotKind::Rocket: spawnProjectile(rocket, false); break;
    case ShotKind::Arrow: spawnProjectile(arrow, true); break;
    case ShotKind::Grenade: spawnProjectile(grenade, false); break;
    case ShotKind::Nothing: break;
  }

  if (modes.burstWeapon) {
    burstTimer = now;
    --burstBulletsLeft;
    // The last loaded round ends a burst early. With a burst of 3 and 2 rounds loaded, the second
    // shot sees magazineBefore == 1 and clears the one shot still owed, so it is not carried over
    // to the next magazine.
    if (burstBulletsLeft <= 0 || magazineBefore == 1) burstBulletsLeft = 0;
  }
  if (active.definition) playSound(active.definition->shotSound, shotVolume);
  --active.magazine;
  // A self-loading weapon refills straight from the reserve. With a capacity of 1 and 5 in
  // reserve, the shot leaves 0, one round moves over, and the slot ends at 1 and 4.
  if (active.definition && active.definition->selfLoading && active.reserve > 0) {
    int moved = std::min(active.reserve, active.magazineSize - active.magazine);
    active.magazine += moved;
    active.reserve -= moved;
  }
  nextFire = now + core.fireRate;
  // Grows after the shot has been cast, so this shot still flew with the spread left by the
  // earlier ones.
  if (modes.useWeaponAccuracy) growSpread();
}

std::optional<eng::RayHit> WeaponController::castRay(Vec2 origin, Vec2 dir, float length) const {
  return engine().physics.raycast(origin, dir, length, hitMask_, /*hitTriggers=*/false);
}

void WeaponController::fireHitscan() {
  eng::Entity* fp = firePoint();
  if (!fp) return;
  Vec2 dir = fp->up();
  // weaponAccuracy is a half-angle of error, so a larger value means a wilder shot; 0 fires
  // straight along the fire point.
  if (modes.useWeaponAccuracy) dir = eng::rotate(dir, engine().random.range(-weaponAccuracy, weaponAccuracy));
  shootDirVector = dir;
  Vec2 origin = fp->position();
  std::optional<eng::RayHit> hit = castRay(origin, dir, kHitscanRange);
  lastRayHit = hit.has_value();
  muzzleEffects();
  if (eng::Entity* trailEntity = bulletTrail.get())
    if (auto* trail = trailEntity->get<MoveTrailScript>()) {
      // On a miss the trail still needs an end, so it runs a fixed distance along the shot
      // direction.
      trail->setPosition(origin, hit ? hit->point : origin + dir * kMissTrail);
      trail->enableShootEffect();
    }
  ejectShell();
  if (hit) {
    hitEffect(hit->point, dir);
    deliverHit(*hit, doubleDamageModifier * core.attackDamage);
  }
}

// Casts one ray per pellet, and a pellet that hits deals the full attack damage on its own. Three
// pellets in one target therefore make three hits and raise shotHits by 3.
void WeaponController::firePelletFan() {
  eng::Entity* fp = firePoint();
  if (!fp) return;
  Vec2 origin = fp->position();
  eng::Entity* holder = pelletTrails.get();
  for (int i = 0; i < kPelletCount; ++i) {
    // With shotgunAccuracy at 1, pellet 3 flies at 5.625 * 3 - 19.5 = -2.625 degrees and pellet 4
    // at 3. A smaller factor narrows the fan.
    shotgunShotRotate = shotgunAccuracy * (kPelletStep * static_cast<float>(i) + kFirstPellet);
    Vec2 dir = eng::rotate(fp->up(), shotgunShotRotate);
    std::optional<eng::RayHit> hit = castRay(origin, dir, kPelletRange);
    // Overwritten by the next pellet, so after the loop it tells whether the last pellet hit, not
    // whether one of them did.
    lastRayHit = hit.has_value();
    // A trail holder with fewer than eight lines shows the pellets it can.
    if (holder && i < static_cast<int>(holder->children().size()))
      if (auto* trail = holder->children()[static_cast<std::size_t>(i)]->get<MoveTrailScript>()) {
        trail->setPosition(origin, hit ? hit->point : origin + dir * kMissPelletTrail);
        trail->enableShootEffect();
      }
    if (hit) {
      hitEffect(hit->point, dir);
      deliverHit(*hit, doubleDamageModifier * core.attackDamage);
    }
  }
  // Outside the loop, so the fan gives one flash, one shake and one shell however many pellets it
  // has.
  muzzleEffects();
  ejectShell();
}

namespace {
// Sets the first field of that name on the entity's components, whatever
// class declares it (an arrow's speed and damage).
void setFirstField(eng::Entity& e, const char* name, float value) {
  // Stops at the first component that declares the field; later ones keep their value, and an
  // entity without the field is left unchanged.
  for (const auto& c : e.components())
    if (const eng::FieldInfo* f = c->componentClass().findField(name)) {
      f->write(*c, value, nullptr);
      return;
    }
}
}  // namespace

void WeaponController::spawnProjectile(const std::string& templateName, bool arrowWithCharge) {
  eng::Entity* fp = firePoint();
  if (!fp || !engine().templates.contains(templateName)) return;
  // From the template's pool, so a shot allocates nothing once the pool has grown.
  eng::Entity* shot = takeFromPool(templateName, fp->position(), fp->rotation());
  if (!shot) return;
  if (arrowWithCharge) {
    // A charge of 0 gives 5, 0.5 gives 7.5 and 1 gives 10. The damage modifier scales the damage
    // but not the speed: at 2, a full charge flies at 10 and deals 20.
    float strength = kArrowBase + kArrowBase * chargeWeaponCharge;
    setFirstField(*shot, "speed", strength);
    setFirstField(*shot, "attackDamage", doubleDamageModifier * strength);
  } else {
    muzzleEffects();
  }
  // Activated last, so an arrow has its speed and damage before it goes live.
  shot->setActive(true);
}

void WeaponController::deliverHit(const eng::RayHit& hit, float damage) {
  // The hit is recorded even when the entity has no collision handler to pass the damage on.
  lastHitPoint = hit.point;
  ++shotHits;
  if (auto* handler = entity().get<RaycastCollisionHandler>()) handler->handleCollision(hit, damage);
}

void WeaponController::playSound(std::string_view clip, float volume) const {
  if (clip.empty()) return;
  if (SoundManager* sounds = SoundManager::Instance()) sounds->playSound(std::string(clip), volume);
}

void WeaponController::emptyClick(bool trigger) {
  const bool pressed = trigger && !triggerWasDown_;
  // Stored on each call, whatever the magazine holds, so a trigger held while the last round goes
  // does not count as a new press.
  triggerWasDown_ = trigger;
  if (pressed && active.magazine <= 0 && !reloading && active.definition)
    playSound(active.definition->emptySound, shotVolume);
}

void WeaponController::hitEffect(Vec2 point, Vec2 dir) {
  eng::Entity* e = hitSparks.get();
  auto* sparks = e ? e->get<eng::ParticleSystem>() : nullptr;
  if (!sparks) return;
  e->setPosition(point);
  // The sparks face back along the shot, towards the shooter.
  e->setRotation(eng::facingAngle(dir * -1.0f));
  sparks->emit(sparks->burstCount > 0 ? sparks->burstCount : 1);
}

void WeaponController::ejectShell() {
  eng::Entity* e = shellEjector.get();
  if (auto* shells = e ? e->get<eng::ParticleSystem>() : nullptr) shells->emit(1);
}

void WeaponController::muzzleEffects() {
  const eng::EntityRef& muzzle = core.renderWeaponHand == kBigGun ? bigGunMuzzle : smallGunMuzzle;
  if (eng::Entity* e = muzzle.get())
    if (auto* flash = e->get<MuzzleFlash>()) flash->flash(modes.gunShootingColor);
  // The shake comes from the controller's own entity, so it does not depend on a muzzle being set.
  if (auto* shake = entity().get<eng::CameraImpulseSource>()) shake->generateImpulse(modes.screenShakeMagnitude);
}

// --- Spread ---------------------------------------------------------------------------

void WeaponController::growSpread() {
  // Adds first and caps afterwards. With a limit of 20, a moving player goes 10, 20, 20; a
  // standing one is capped at 12 and goes 10, 12, 12. Stopping before a shot can thus lower a
  // spread built up on the move.
  weaponAccuracy += kSpreadPerShot;
  accuracyTimer = playTimer();
  float limit = modes.weaponMaxAccuracy;
  if (player_ && player_->motion.speed == 0) limit *= kStandingSpread;
  weaponAccuracy = std::min(weaponAccuracy, limit);
}

void WeaponController::recoverSpread() {
  // Recovery waits until a full second after the latest shot; from then on a spread of 20 degrees
  // is gone in 0.4 seconds.
  if (weaponAccuracy <= 0 || playTimer() <= accuracyTimer + 1) return;
  weaponAccuracy = std::max(0.0f, weaponAccuracy - kSpreadRecovery * engine().time.deltaTime());
}

// --- Reloading --------------------------------------------------------------------------

void WeaponController::reloadTick() {
  const bool selfLoading = active.definition && active.definition->selfLoading;
  // A self-loading weapon is left out of the automatic reload because shoot already refills it;
  // the button and reloadPressed still count.
  const bool wanted =
      (autoReload && active.magazine == 0 && !selfLoading) || engine().input.button("Reload") || reloadPressed;
  if (wanted && !reloading && active.reserve > 0 && active.magazine < active.magazineSize && !equippingWeapon) {
    // This is the moment the reload ends, not its duration. A reloadTime of 2 with a speed boost
    // of 1.25 ends 1.6 seconds from now.
    reloadingTime = playTimer() + core.reloadTime / speedBoost();
    reloading = true;
    reloadSoundPlayed = false;
    if (active.definition) playSound(active.definition->reloadStartSound, 1);
  }
  // Cleared even when no reload began, so a press that cannot be served is dropped and does not
  // start a reload later.
  reloadPressed = false;
}

void WeaponController::reloadProgress() {
  const float now = playTimer();
  // A reload shorter than the lead plays its closing sound on its first step; the flag keeps it to
  // one play.
  if (!reloadSoundPlayed && reloadingTime - now < kReloadEndSoundLead) {
    if (active.definition) playSound(active.definition->reloadEndSound, 1);
    reloadSoundPlayed = true;
  }
  if (now > reloadingTime) {
    reloading = false;
    // Moves what fits or what is left, whichever is less. With 12 of 30 loaded and 10 in reserve,
    // 10 rounds move and the slot ends at 22 and 0.
    int moved = std::min(active.reserve, active.magazineSize - active.magazine);
    active.magazine += moved;
    active.reserve -= moved;
  }
}

// --- Charge, wind-up, flame and swings ---------------------------------------------------

void WeaponController::addCharge() {
  // Adds this step's share of kFullChargeTime and stops at 1. A speed boost of 2 fills the charge
  // in half the time.
  chargeWeaponCharge =
      std::min(1.0f, chargeWeaponCharge + engine().time.fixedDeltaTime() / kFullChargeTime * speedBoost());
  if (MeleeWeapon* melee = activeMeleeWeapon()) melee->setChargingSprite();
}

void WeaponController::releaseCharge() {
  if (modes.meleeWeapon) {
    if (!meleeSwinging) startMeleeAttack();
  } else if (active.magazine >= 1) {
    // Only a loaded weapon lets its charge go; an empty one just loses it.
    shoot();
  }
  // Cleared last, because both the arrow and the melee swing read the charge. A release during a
  // running swing just loses it.
  chargeWeaponCharge = 0;
}

void WeaponController::windUp(bool trigger) {
  // Letting go, equipping or reloading drops the wind-up to 0 at once instead of letting it run
  // down.
  if (trigger && !equippingWeapon && !reloading)
    slowStartCharge = std::min(1.0f, slowStartCharge + engine().time.fixedDeltaTime() / kFullChargeTime);
  else slowStartCharge = 0;
}

// holdingGunShooting remembers whether the flame is lit, so the flame and its sound are switched
// when that changes and not on each step.
void WeaponController::holdToFireTick(bool trigger) {
  const float now = playTimer();
  if (!trigger || equippingWeapon || reloading || active.magazine <= 0) {
    if (holdingGunShooting)
      if (Flamethrower* f = flame()) f->setFiring(false);
    holdingGunShooting = false;
    return;
  }
  // Fuel drains one round per fireRate while the trigger is held. When the last round goes, the
  // flame burns until the next call, which finds the magazine empty and puts it out.
  if (now > nextFire) {
    --active.magazine;
    nextFire = now + core.fireRate;
  }
  if (!holdingGunShooting) {
    // The flame catches with the weapon's shot clip, then its loop burns on.
    if (active.definition) playSound(active.definition->shotSound, shotVolume);
    if (Flamethrower* f = flame()) f->setFiring(true);
  }
  holdingGunShooting = true;
}

void WeaponController::startMeleeAttack() {
  // The boost shortens the wait: a fireRate of 1 with a boost of 2 allows the next attack after
  // half a second.
  nextFire = playTimer() + core.fireRate / speedBoost();
  meleeSwinging = true;
  if (MeleeWeapon* melee = activeMeleeWeapon()) {
    // Only the bat charges; the katana's charge stays 0.
    melee->charge = chargeWeaponCharge;
    melee->setSwinging(true, modes.meleeSwingSpeed);
  }
}

}  // namespace game
