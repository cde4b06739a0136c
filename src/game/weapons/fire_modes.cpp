/*
 * Turns the trigger state into calls on the weapon controller, one class per firing style. The
 * modes hold no data: timers, charge and burst counts live in the controller, which is why one
 * shared const instance of each is enough. Shots and swings are decided in the frame tick, while
 * wind-up and charging run in the fixed step, so their pace does not depend on the frame rate.
 */
#include "game/weapons/fire_modes.h"

#include "game/player/player_script.h"
#include "game/weapons/weapon_controller.h"

namespace game {

namespace {

class AutomaticFire : public FireMode {
 public:
  void frame(WeaponController& c, bool trigger) const override {
    if (trigger && c.mayShoot() && playTimer() > c.nextFire) c.shoot();
  }
};

class InstaShootFire : public FireMode {
 public:
  void frame(WeaponController& c, bool trigger) const override {
    if (trigger && c.mayShoot() && c.instaShootCanShoot) c.shoot();
    // The next shot needs a frame without the trigger.
    c.instaShootCanShoot = !trigger;
  }
};

class BurstFire : public FireMode {
 public:
  void frame(WeaponController& c, bool trigger) const override {
    if (trigger && c.mayShoot() && playTimer() > c.nextFire) c.shoot();
    // A running burst goes on whatever the trigger, a reload or a draw do.
    if (c.burstBulletsLeft > 0 && playTimer() > c.burstTimer + kBurstShotGap) c.shoot();
  }
};

class SlowStartFire : public FireMode {
 public:
  void frame(WeaponController& c, bool trigger) const override {
    // The charge brings the next shot forward: with a slowStartMaxReduce of 0.2 and a charge of
    // 0.5, firing is allowed 0.1 s before nextFire.
    if (trigger && c.mayShoot() && playTimer() > c.nextFire - c.modes.slowStartMaxReduce * c.slowStartCharge) c.shoot();
  }
  void fixedStep(WeaponController& c, bool trigger) const override { c.windUp(trigger); }
};

// Charging: the bow and the bat share it; what a release does is the controller's.
void chargeStep(WeaponController& c, bool trigger) {
  const bool ready = playTimer() > c.nextFire;
  // Not only letting go releases a charge: if the magazine runs empty or a reload begins with the
  // trigger held, the second branch fires what has been gathered. While the weapon is being drawn
  // neither branch runs, so the charge waits.
  if (trigger && ready && c.active.magazine >= 1 && !c.reloading && !c.drawing()) c.addCharge();
  else if (ready && c.chargeWeaponCharge != 0 && !c.drawing()) c.releaseCharge();
}

class ChargeFire : public FireMode {
 public:
  void frame(WeaponController&, bool) const override {}
  void fixedStep(WeaponController& c, bool trigger) const override { chargeStep(c, trigger); }
};

class HoldToFire : public FireMode {
 public:
  // Called with the trigger up as well, so the controller also learns when the holding ends.
  void frame(WeaponController& c, bool trigger) const override { c.holdToFireTick(trigger); }
};

class MeleeSwing : public FireMode {
 public:
  void frame(WeaponController& c, bool trigger) const override {
    // Holding the trigger swings again only once the interval has passed and the previous swing
    // has ended.
    if (trigger && playTimer() > c.nextFire && !c.meleeSwinging && !c.drawing()) c.startMeleeAttack();
  }
  bool reloads() const override { return false; }
};

class ChargedMeleeSwing : public FireMode {
 public:
  void frame(WeaponController&, bool) const override {}
  void fixedStep(WeaponController& c, bool trigger) const override { chargeStep(c, trigger); }
  bool reloads() const override { return false; }
};

}  // namespace

const FireMode& automaticFire() {
  static const AutomaticFire mode;
  return mode;
}
const FireMode& instaShootFire() {
  static const InstaShootFire mode;
  return mode;
}
const FireMode& burstFire() {
  static const BurstFire mode;
  return mode;
}
const FireMode& slowStartFire() {
  static const SlowStartFire mode;
  return mode;
}
const FireMode& chargeFire() {
  static const ChargeFire mode;
  return mode;
}
const FireMode& holdToFire() {
  static const HoldToFire mode;
  return mode;
}
const FireMode& meleeSwing() {
  static const MeleeSwing mode;
  return mode;
}
const FireMode& chargedMeleeSwing() {
  static const ChargedMeleeSwing mode;
  return mode;
}

}  // namespace game
