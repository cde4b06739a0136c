#pragma once
// A power-up pick-up lying on the floor. The player walking into its trigger
// area consumes it: a burst, the pick-up sound, its name over the player, and
// the kind's effect. A dropped pick-up lies for `liveTime` seconds of play,
// blinks through the last 40 % of that (faster in the last 15 %) and goes; a
// placed one (`dontDestroyAfterTime`) stays until taken. Only `aliveTimer` is
// saved, so a pick-up restored with a continued run keeps the time it had left.
//
// `PowerUp` is the base; each kind is a small subclass that overrides only
// `consumePowerUp()`.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class PlayerScript;
class WeaponController;

class PowerUp : public eng::Component {
  GRUBBLES_COMPONENT_BODY(PowerUp)
  /// Never expires (a pick-up placed by the map).
  bool dontDestroyAfterTime = false;
  /// Name shown over the player when picked up ("!" is added).
  std::string powerUpName;
  /// Template of the pick-up burst; its root particle system is the glow.
  std::string particles;
  /// Spawn the burst when picked up.
  bool spawnPowerUpParticles = true;
  /// Start colour of the burst's glow.
  eng::Color particleColors;
  /// Set when consumed: later contacts in the same frame do nothing.
  bool active = false;
  /// Play-timer value at which the pick-up appeared (0: not yet lying).
  float aliveTimer = 0;
  /// Seconds of play a dropped pick-up lies.
  float liveTime = 30;
  /// Cleared when removed.
  bool alive = true;
  /// The visible parts: the sprite and its shadow (sprite renderers) and the glow light.
  eng::EntityRef sprite;
  eng::EntityRef shadow;
  eng::EntityRef powerUpLight;
  /// Pick-up sound clip, checked when the pick-up is made.
  std::string activatePowerUpSound = "powerUpPickUp";
  /// In the last 40 % of its lifetime.
  bool blinking = false;
  /// Blink rate factor: 3, then 6 in the last 15 % of the lifetime.
  float blinkSpeed = 3;
  /// Blink accumulator; the pick-up flips its visibility each time it passes 0.5.
  float blinker = 0;

  /// The kind's effect on the player (nothing in the base).
  virtual void consumePowerUp() {}
  /// What every pick-up does when taken: burst, sound, hidden, no more contacts.
  virtual void doPowerUpEffect();

  void onCreate() override;
  void onStart() override;
  void onFrame() override;
  void onFixedStep() override;
  void onTriggerEnter(eng::Collider& other) override;

 protected:
  PlayerScript* player() const;
  WeaponController* weaponController() const;

 private:
  /// Takes the pick-up away: `alive` cleared, the entity destroyed.
  void remove();
  void setVisible(bool on);

  eng::EntityRef player_;
  eng::EntityRef weaponController_;
};

/// Heals one heart.
class HealthKit : public PowerUp {
  GRUBBLES_COMPONENT_BODY(HealthKit)
  void consumePowerUp() override;
};

class DoublePoints : public PowerUp {
  GRUBBLES_COMPONENT_BODY(DoublePoints)
  void consumePowerUp() override;
};

class SpeedBoost : public PowerUp {
  GRUBBLES_COMPONENT_BODY(SpeedBoost)
  void consumePowerUp() override;
};

class InviPotion : public PowerUp {
  GRUBBLES_COMPONENT_BODY(InviPotion)
  void consumePowerUp() override;
};

/// Fills the reserve of both carried weapons.
class AmmoBox : public PowerUp {
  GRUBBLES_COMPONENT_BODY(AmmoBox)
  void consumePowerUp() override;
};

class Hourglass : public PowerUp {
  GRUBBLES_COMPONENT_BODY(Hourglass)
  void consumePowerUp() override;
};

class DoubleDamage : public PowerUp {
  GRUBBLES_COMPONENT_BODY(DoubleDamage)
  void consumePowerUp() override;
};

/// Two armoured hearts; never dropped, only placed or sold.
class BulletproofVest : public PowerUp {
  GRUBBLES_COMPONENT_BODY(BulletproofVest)
  void consumePowerUp() override;
};

}  // namespace game
