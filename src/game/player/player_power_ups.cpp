// The player's timed power-ups as the player sees them: what each changes
// while it runs, its HUD icon, and their end in the fixed-step tick.
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/frontend/overlays/time_scale_arbiter.h"
#include "game/player/player_script.h"
#include "game/powerups/hourglass_screen_effect.h"
#include "game/powerups/power_up_icons.h"
#include "game/weapons/weapon_controller.h"

namespace game {

namespace {
/// The weapon damage factor of double damage.
constexpr float kDoubleDamage = 2;
}  // namespace

// Passes the icon bar the seconds to run: the full duration at a pick-up, the rest after a
// continue. A link that is unset, or whose entity carries no PowerUpIcons, shows nothing, and the
// effect runs all the same.
void PlayerScript::startIcon(PowerUpEffect effect, float length) {
  eng::Entity* e = powerUpIcons.get();
  if (auto* icons = e ? e->get<PowerUpIcons>() : nullptr) icons->startAnimation(effect, length);
}

void PlayerScript::stopIcon(PowerUpEffect effect) {
  eng::Entity* e = powerUpIcons.get();
  if (auto* icons = e ? e->get<PowerUpIcons>() : nullptr) icons->stopAnimation(effect);
}

// Multiplies whatever the speeds are now: with a factor of 1.5, a speed of 4 becomes 6, and 9 at a
// second pick-up.
void PlayerScript::applySpeedBoost() {
  if (eng::Entity* trail = speedBoostParticles.get()) trail->setActive(true);
  motion.maxSpeed *= powerUps.speedBoostMultiplier;
  motion.maxShootingMovementSpeed *= powerUps.speedBoostMultiplier;
}

void PlayerScript::setDoubleDamageModifier(float factor) {
  eng::Entity* e = weaponController_.get();
  if (auto* weapons = e ? e->get<WeaponController>() : nullptr) weapons->setDoubleDamageModifier(factor);
}

void PlayerScript::setHourglassScreenEffect(bool on) {
  if (HourglassScreenEffect* effect = world().first<HourglassScreenEffect>()) effect->setHourglassEffect(on);
}

void PlayerScript::activateDoublePoints() {
  powerUps.doublePoints.start(playTimer());
  startIcon(PowerUpEffect::DoublePoints, powerUps.doublePoints.time);
}

void PlayerScript::activateSpeedBoost() {
  powerUps.speedBoost.start(playTimer());
  startIcon(PowerUpEffect::SpeedBoost, powerUps.speedBoost.time);
  // A second boost while one runs multiplies again; the end restores the start speeds.
  applySpeedBoost();
}

void PlayerScript::activateInviPotion() {
  powerUps.inviPotion.start(playTimer());
  startIcon(PowerUpEffect::InviPotion, powerUps.inviPotion.time);
}

// Sets no time scale itself; the next powerUpsTick asks for it, since the pace depends on how fast
// the player walks then.
void PlayerScript::activateHourglass() {
  powerUps.hourglass.start(playTimer());
  startIcon(PowerUpEffect::Hourglass, powerUps.hourglass.time);
  setHourglassScreenEffect(true);
}

void PlayerScript::activateDoubleDamage() {
  powerUps.doubleDamage.start(playTimer());
  startIcon(PowerUpEffect::DoubleDamage, powerUps.doubleDamage.time);
  setDoubleDamageModifier(kDoubleDamage);
}

// Each effect is ended once, because clearing its active flag keeps later ticks out. Double points
// picked up at play time 100 with 30 seconds end at the first tick that reads 130 or more.
void PlayerScript::powerUpsTick() {
  const float now = playTimer();
  if (powerUps.doublePoints.active && powerUps.doublePoints.expired(now)) {
    powerUps.doublePoints.active = false;
    stopIcon(PowerUpEffect::DoublePoints);
  }
  if (powerUps.speedBoost.active && powerUps.speedBoost.expired(now)) {
    powerUps.speedBoost.active = false;
    stopIcon(PowerUpEffect::SpeedBoost);
    // Assigning the defaults, not dividing by the factor, undoes any number of stacked boosts. It
    // comes before the hourglass block, so the pace below is measured against the unboosted speed.
    motion.maxSpeed = motion.defaultMaxSpeed;
    motion.maxShootingMovementSpeed = motion.defaultMaxShootingSpeed;
    if (eng::Entity* trail = speedBoostParticles.get()) trail->setActive(false);
  }
  if (powerUps.inviPotion.active && powerUps.inviPotion.expired(now)) {
    powerUps.inviPotion.active = false;
    stopIcon(PowerUpEffect::InviPotion);
  }
  if (powerUps.hourglass.active) {
    // Time runs at the player's pace, down to a quarter standing still.
    powerUps.hourglassSpeed = PlayerPowerUps::hourglassPace(motion.speed, motion.maxSpeed);
    // Asked again every tick as the pace follows the player: 6 of 8 units per second gives 0.75.
    // The release on expiry has to come after this request, or the last one would stay in force.
    timeScales().request(kHourglassTimeScale, powerUps.hourglassSpeed);
    if (powerUps.hourglass.expired(now)) {
      powerUps.hourglass.active = false;
      stopIcon(PowerUpEffect::Hourglass);
      timeScales().release(kHourglassTimeScale);
      setHourglassScreenEffect(false);
    }
  }
  if (powerUps.doubleDamage.active && powerUps.doubleDamage.expired(now)) {
    powerUps.doubleDamage.active = false;
    stopIcon(PowerUpEffect::DoubleDamage);
    setDoubleDamageModifier(1);
  }
}

// Clamping comes first, so the icons get usable times. A boost picked up at 100 for 25 seconds and
// restored at 110 shows 15.
void PlayerScript::restorePowerUps() {
  const float now = playTimer();
  powerUps.clampRestored(now);
  for (PowerUpEffect e : kPowerUpEffects) {
    const TimedPowerUp& t = powerUps.effect(e);
    // An effect with no time left gets no icon; the next tick ends it.
    if (t.active) startIcon(e, t.remaining(now));
  }
  // The walking speeds are not among the saved fields, so the boost is multiplied in again here,
  // once.
  if (powerUps.speedBoost.active) applySpeedBoost();
  if (powerUps.doubleDamage.active) setDoubleDamageModifier(kDoubleDamage);
  if (powerUps.hourglass.active) setHourglassScreenEffect(true);
}

}  // namespace game
