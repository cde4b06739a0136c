#pragma once
// How a trigger becomes shots: one small strategy per fire mode. The weapon
// controller picks the mode once, when a weapon is applied, and hands it the
// trigger every frame and every fixed step; nothing else branches on mode.
namespace game {

class WeaponController;

class FireMode {
 public:
  virtual ~FireMode() = default;
  /// Frame tick with the player's fire intent: shots and swings.
  virtual void frame(WeaponController& c, bool trigger) const = 0;
  /// Fixed step with the fire intent: wind-up and charge.
  virtual void fixedStep(WeaponController& c, bool trigger) const {}
  /// Guns reload; blades and bats never do.
  virtual bool reloads() const { return true; }
};

/// Fires while held, one shot per shot interval.
const FireMode& automaticFire();
/// One shot per press, however fast the presses come (Revolver, Sawed Off).
const FireMode& instaShootFire();
/// A pull fires three shots 0.075 s apart (Burst Gun).
const FireMode& burstFire();
/// Holding winds the interval down by up to slowStartMaxReduce (Light Machine Gun).
const FireMode& slowStartFire();
/// Holding charges over 1.5 s; releasing fires with the charge (Bow).
const FireMode& chargeFire();
/// Fires continuously while held, a unit of fuel per interval (Flamethrower).
const FireMode& holdToFire();
/// A swing per interval while held (Katana).
const FireMode& meleeSwing();
/// Holding charges the swing; releasing swings with the charge (Baseball Bat).
const FireMode& chargedMeleeSwing();

}  // namespace game
