// The rules of the player's counted parts: hearts, wallet, inventory, the
// interaction target and the timed power-ups. Pure state changes; PlayerScript shows them.
#include <algorithm>
#include <cmath>

#include "engine/scene/entity.h"
#include "game/player/player_interaction.h"
#include "game/player/player_inventory.h"
#include "game/player/player_power_ups.h"
#include "game/player/player_vitals.h"
#include "game/player/player_wallet.h"

namespace game {

// --- PlayerVitals --------------------------------------------------------------

PlayerVitals::Hit PlayerVitals::takeHit(float now, float stairsGraceUntil, bool invisible) {
  // A dead player has no heart left to lose; the game is over.
  if (!alive()) return Hit::Refused;
  // Both time limits are strict: after a hit at 10 with 1.5 s of protection, a hit at 11.5 is
  // still refused. A refused hit leaves hitTimer alone, so repeated contact does not prolong the
  // protection.
  if (!(now > hitTimer + protectionTime) || invisible || !(now > stairsGraceUntil)) return Hit::Refused;
  hitTimer = now;
  // Armour takes the whole hit before any heart is lost, and the protection time has restarted
  // either way.
  if (armoredHealth > 0) {
    armoredHealth -= 1;
    return Hit::Armour;
  }
  hp -= 1;
  return Hit::Heart;
}

void PlayerVitals::clampRestored(int mostHearts) {
  // maxHp comes first because hp is then limited by it. mostHearts must be at least 1, since
  // std::clamp needs its lower bound not above the upper.
  maxHp = std::clamp(maxHp, 1, mostHearts);
  hp = std::clamp(hp, 0, maxHp);
  armoredHealth = std::clamp(armoredHealth, 0, mostHearts);
  if (!std::isfinite(protectionTime) || protectionTime < 0) protectionTime = 1.5f;
  if (!std::isfinite(hitTimer)) hitTimer = -2;
}

int PlayerVitals::heal(int gain) {
  const int before = hp;
  // The outer max means healing never lowers hp, even when hp is above maxHp or gain is negative.
  // With hp 2, maxHp 3 and gain 5, hp becomes 3 and 1 is returned.
  hp = std::max(hp, std::min(hp + gain, maxHp));
  return hp - before;
}

// --- PlayerWallet --------------------------------------------------------------

int PlayerWallet::pointsWorth(int base, bool doublePoints, int pointGainPoints) {
  int p = doublePoints ? base * 2 : base;
  // Whole tens of pointGainPoints each add one more share: base 10 doubled with 25 points gives 20
  // * (2 + 1) = 60. Negative points count as 0.
  return p * (std::max(pointGainPoints, 0) / 10 + 1);
}

bool PlayerWallet::attemptAllowed(float now, float timeScale) {
  // A time scale of 0 skips the one-second wait. A refused attempt does not restart it.
  if (now - checkPointsTimer < 1.0f && timeScale != 0) return false;
  checkPointsTimer = now;
  return true;
}

// --- PlayerInventory -----------------------------------------------------------

bool PlayerInventory::hasKey(const std::string& name) const {
  return std::find(keyList.begin(), keyList.end(), name) != keyList.end();
}

int PlayerInventory::itemIndex(const std::string& name) const {
  auto it = std::find(itemList.begin(), itemList.end(), name);
  return it == itemList.end() ? -1 : static_cast<int>(it - itemList.begin());
}

// --- PlayerInteraction ---------------------------------------------------------

eng::Entity* PlayerInteraction::liveTarget() const {
  eng::Entity* t = target.get();
  return t && t->activeInHierarchy() ? t : nullptr;
}

bool PlayerInteraction::isClosest(eng::Entity& candidate, float distance, float now) {
  if (now - interactTimer < kLockout) return false;
  eng::Entity* current = liveTarget();
  // On a tie the current target stays. The current target itself passes at any distance, so it can
  // move away and still be replaced by a nearer one later.
  if (current && current != &candidate && !(distance < targetDistance)) return false;
  target = eng::EntityRef(&candidate);
  targetDistance = distance;
  return true;
}

void PlayerInteraction::release(const eng::Entity& candidate) {
  // Compares the stored entity, not liveTarget(), so a target that is switched off can still be
  // cleared.
  if (target.get() != &candidate) return;
  target = {};
  targetDistance = kNoDistance;
}

// --- PlayerPowerUps -----------------------------------------------------------

TimedPowerUp& PlayerPowerUps::effect(PowerUpEffect e) {
  return const_cast<TimedPowerUp&>(static_cast<const PlayerPowerUps&>(*this).effect(e));
}

const TimedPowerUp& PlayerPowerUps::effect(PowerUpEffect e) const {
  switch (e) {
    case PowerUpEffect::DoublePoints: return doublePoints;
    case PowerUpEffect::SpeedBoost: return speedBoost;
    case PowerUpEffect::InviPotion: return inviPotion;
    case PowerUpEffect::Hourglass: return hourglass;
    case PowerUpEffect::DoubleDamage: break;
  }
  // DoubleDamage leaves the switch to end here, which gives every path a return value.
  return doubleDamage;
}

float PlayerPowerUps::hourglassPace(float speed, float maxSpeed) {
  // A maximum of 0 or a non-finite speed counts as standing still, which the clamp raises to
  // kSlowestHourglass.
  const float share = maxSpeed > 0 && std::isfinite(speed) ? speed / maxSpeed : 0;
  return std::clamp(share, kSlowestHourglass, 1.0f);
}

void PlayerPowerUps::clampRestored(float now) {
  const PlayerPowerUps defaults;
  for (PowerUpEffect e : kPowerUpEffects) {
    TimedPowerUp& t = effect(e);
    if (!std::isfinite(t.time) || t.time < 0) t.time = defaults.effect(e).time;
    // A timer ahead of the current play timer is pulled back to now.
    if (!std::isfinite(t.timer) || t.timer > now) t.timer = now;
  }
  if (!std::isfinite(speedBoostMultiplier) || !(speedBoostMultiplier > 0))
    speedBoostMultiplier = defaults.speedBoostMultiplier;
}

}  // namespace game
