/*
 * Runs a pick-up from its appearance to its removal, either by timeout or by the player's touch.
 * The frame handler measures age on the play timer and switches blinking on, while the fixed step
 * does the actual toggling. A touch plays the shared effect, shows the name, calls the kind's own
 * consumePowerUp and then removes the entity. The kinds differ only in that one call, which passes
 * the reward to the player or the weapon controller. The flags active and alive keep a spent
 * pick-up from being taken twice.
 */
#include "game/powerups/power_up.h"

#include <cmath>

#include "engine/components/physics_body.h"
#include "engine/components/sprite_renderer.h"
#include "engine/content/templates_service.h"
#include "engine/core/content_error.h"
#include "engine/core/time_service.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/common/names.h"
#include "game/player/player_script.h"
#include "game/presentation/sound_manager.h"
#include "game/weapons/weapon_controller.h"

namespace game {

namespace {
/// Shares of `liveTime` after which a pick-up blinks, then blinks faster.
constexpr float kBlinkFrom = 0.6f;
constexpr float kFastBlinkFrom = 0.85f;
constexpr float kFastBlinkSpeed = 6;
constexpr float kPickUpVolume = 0.8f;
/// Seconds the burst lives; its particles are gone well before.
constexpr float kBurstLife = 2;
/// Armoured hearts a vest gives.
constexpr int kVestHearts = 2;
}  // namespace

// Only aliveTimer is saved; onFrame works out the blinking again from the age after a restore.
void PowerUp::describe(eng::ClassBuilder& c) {
  c.field("dontDestroyAfterTime", &PowerUp::dontDestroyAfterTime)
      .field("powerUpName", &PowerUp::powerUpName)
      .field("particles", &PowerUp::particles)
      .field("spawnPowerUpParticles", &PowerUp::spawnPowerUpParticles)
      .field("particleColors", &PowerUp::particleColors)
      .field("active", &PowerUp::active)
      .field("aliveTimer", &PowerUp::aliveTimer)
      .field("liveTime", &PowerUp::liveTime)
      .field("alive", &PowerUp::alive)
      .field("sprite", &PowerUp::sprite)
      .field("shadow", &PowerUp::shadow)
      .field("powerUpLight", &PowerUp::powerUpLight)
      .field("activatePowerUpSound", &PowerUp::activatePowerUpSound)
      .field("blinking", &PowerUp::blinking)
      .field("blinkSpeed", &PowerUp::blinkSpeed)
      .field("blinker", &PowerUp::blinker)
      .saved({"aliveTimer"})
      .operation("consumePowerUp", &PowerUp::consumePowerUp)
      .operation("doPowerUpEffect", &PowerUp::doPowerUpEffect);
}
GRUBBLES_COMPONENT(PowerUp)

void PowerUp::onCreate() {
  const std::string where = entity().name() + ": " + componentClass().name;
  SoundManager::checkClip(activatePowerUpSound, where);
  if (!particles.empty() && !eng::templates().contains(particles))
    throw eng::ContentError(where, "no burst template named \"" + particles + "\"");
  // A NaN or infinite liveTime would never be exceeded in onFrame, leaving the pick-up forever;
  // zero or less would end it almost at once.
  if (!std::isfinite(liveTime) || liveTime <= 0)
    throw eng::ContentError(where, "liveTime must be a finite number of seconds above 0");
}

void PowerUp::onStart() {
  player_ = eng::EntityRef(world().findWithTag(tags::kPlayer));
  weaponController_ = eng::EntityRef(world().findWithTag("WeaponController"));
  // A restored pick-up keeps the moment it appeared; a saved time that is not
  // a number or lies ahead counts from now.
  const float now = playTimer();
  // Zero means not yet stamped. At play time 100, a saved 80 is kept and counts as 20 seconds of
  // age, while a saved 130 becomes 100.
  if (aliveTimer == 0 || !std::isfinite(aliveTimer) || aliveTimer > now) aliveTimer = now;
}

// Resolved on each call, since the player may be destroyed after onStart; the kinds then skip
// their reward.
PlayerScript* PowerUp::player() const {
  eng::Entity* e = player_.get();
  return e ? e->get<PlayerScript>() : nullptr;
}

WeaponController* PowerUp::weaponController() const {
  eng::Entity* e = weaponController_.get();
  return e ? e->get<WeaponController>() : nullptr;
}

void PowerUp::onFrame() {
  // The flag turns off the blinking as well as the timeout, as both are decided below.
  if (dontDestroyAfterTime || !alive) return;
  const float elapsed = playTimer() - aliveTimer;
  if (elapsed > liveTime) {
    remove();
    return;
  }
  // With a liveTime of 20, blinking starts after 12 seconds, speeds up after 17 and ends in
  // removal after 20.
  if (elapsed > kBlinkFrom * liveTime) blinking = true;
  if (elapsed > kFastBlinkFrom * liveTime) blinkSpeed = kFastBlinkSpeed;
}

void PowerUp::onFixedStep() {
  if (!alive || !blinking) return;
  blinker += eng::time().fixedDeltaTime() * blinkSpeed;
  // The threshold is half a unit of blinker, so at speed 6 the picture flips about every 0.083
  // seconds, rounded up to whole fixed steps.
  if (blinker > 0.5f) {
    eng::Entity* s = sprite.get();
    auto* renderer = s ? s->get<eng::SpriteRenderer>() : nullptr;
    // The sprite's state decides for the shadow and light too, which keeps them in phase. Without
    // a sprite renderer they are just turned off.
    setVisible(renderer ? !renderer->enabled() : false);
    blinker = 0;
  }
}

void PowerUp::setVisible(bool on) {
  for (const eng::EntityRef* part : {&sprite, &shadow})
    if (eng::Entity* e = part->get())
      if (auto* renderer = e->get<eng::SpriteRenderer>()) renderer->setEnabled(on);
  if (eng::Entity* light = powerUpLight.get()) light->setActive(on);
}

void PowerUp::onTriggerEnter(eng::Collider& other) {
  // Consumed already: a second contact in the same step takes nothing more.
  if (active || !alive || !other.entity().compareTag(tags::kPlayer)) return;
  // Sets active before anything else happens, which closes the guard above. The reward comes
  // before remove() so that the pick-up is still alive while it is handed over.
  doPowerUpEffect();
  if (PlayerScript* p = player()) p->createTextOverPlayer(powerUpName);
  consumePowerUp();
  remove();
}

void PowerUp::doPowerUpEffect() {
  active = true;
  if (spawnPowerUpParticles && !particles.empty()) {
    eng::SpawnOptions at;
    at.position = entity().position();
    // The burst is an entity of its own with its own timed destruction, so it outlasts the
    // pick-up, which is removed right after the touch.
    eng::Entity* burst = eng::templates().spawn(world(), particles, at);
    if (auto* glow = burst->get<eng::ParticleSystem>()) glow->startColor = particleColors;
    world().destroy(burst, kBurstLife);
  }
  if (SoundManager* sounds = SoundManager::Instance()) sounds->playSound(activatePowerUpSound, kPickUpVolume);
  // Deactivates whole entities, where blinking only switches their renderers.
  for (const eng::EntityRef* part : {&sprite, &shadow})
    if (eng::Entity* e = part->get()) e->setActive(false);
  if (auto* box = entity().get<eng::BoxCollider2D>()) box->setEnabled(false);
}

void PowerUp::remove() {
  // Cleared first so that the frame, fixed-step and trigger handlers do nothing more, even if one
  // is called before the entity is gone.
  alive = false;
  world().destroy(&entity());
}

// --- The kinds -----------------------------------------------------------------

#define GRUBBLES_POWER_UP_KIND(Kind)          \
  void Kind::describe(eng::ClassBuilder& c) { \
    PowerUp::describe(c);                     \
    c.inherits("PowerUp");                    \
  }                                           \
  GRUBBLES_COMPONENT(Kind)

// Each use registers a kind and gives it a describe that starts with the base fields, so a new
// kind needs a line here and its own consumePowerUp.
GRUBBLES_POWER_UP_KIND(HealthKit)
GRUBBLES_POWER_UP_KIND(DoublePoints)
GRUBBLES_POWER_UP_KIND(SpeedBoost)
GRUBBLES_POWER_UP_KIND(InviPotion)
GRUBBLES_POWER_UP_KIND(AmmoBox)
GRUBBLES_POWER_UP_KIND(Hourglass)
GRUBBLES_POWER_UP_KIND(DoubleDamage)
GRUBBLES_POWER_UP_KIND(BulletproofVest)
#undef GRUBBLES_POWER_UP_KIND

void HealthKit::consumePowerUp() {
  // Healing is capped at maxHp, yet the kit is used up even when the hearts are full.
  if (PlayerScript* p = player()) p->addHp(1);
}

void DoublePoints::consumePowerUp() {
  if (PlayerScript* p = player()) p->activateDoublePoints();
}

void SpeedBoost::consumePowerUp() {
  if (PlayerScript* p = player()) p->activateSpeedBoost();
}

void InviPotion::consumePowerUp() {
  if (PlayerScript* p = player()) p->activateInviPotion();
}

void AmmoBox::consumePowerUp() {
  // The one reward here that goes to the weapon controller and not the player.
  if (WeaponController* w = weaponController()) w->ammoBox();
}

void Hourglass::consumePowerUp() {
  if (PlayerScript* p = player()) p->activateHourglass();
}

void DoubleDamage::consumePowerUp() {
  if (PlayerScript* p = player()) p->activateDoubleDamage();
}

void BulletproofVest::consumePowerUp() {
  // Sets the armour to two hearts and does not add two, so a second vest only replaces what was
  // lost.
  if (PlayerScript* p = player()) p->activateBulletproofVest(kVestHearts);
}

}  // namespace game
