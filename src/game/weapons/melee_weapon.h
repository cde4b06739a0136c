#pragma once
// Blades and bats: a trigger area under the player's hands that damages and
// pushes back what enters it while a swing runs. The weapon controller starts
// a swing; the weapon's parent (the grip) sweeps across the aim, and the
// swing ends after `swingLength` seconds of play timer divided by the swing
// speed, when the controller hears of it through setWeaponSwinging(false). The area's collider is on only while
// swinging, so whatever stands in it when the swing begins counts as entering.
// Katana adds a three-swing combo; BaseballBat turns the controller's charge
// into damage, push and swing speed.
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class PlayerScript;
class WeaponController;

class MeleeWeapon : public eng::Component {
  GRUBBLES_COMPONENT_BODY(MeleeWeapon)
  /// Knock-back force of the current swing.
  float pushForce = 100;
  /// Knock-back force of a plain swing (pushForce when the weapon starts).
  float defaultPushforce = 0;
  /// Seconds of play timer the current swing's knock-back lasts.
  float pushTimeLength = 0.25f;
  /// Damage of the current swing.
  float attackDamage = 0;
  /// Damage of a plain swing, handed over by the weapon controller.
  float defaultAttackDamage = 0;
  bool swinging = false;
  /// Charge of the swing (bat), 0..1.
  float charge = 0;
  /// Seconds of play timer a swing lasts at swing speed 1.
  float swingLength = 1.8f;
  /// Play-timer value at which the running swing began.
  float swingStartTimer = -10;
  /// Swing trail, active only while swinging (a TrailRenderer).
  eng::EntityRef meleeTrail;
  /// Sprite of the weapon in the hands at rest and while swinging or charging.
  std::string hands_walking_sprite;
  std::string hands_swinging_sprite;
  /// Clip of the next swing.
  std::string swingSound;

  void setAttackDamage(float inputAttackDamage);
  void setSwinging(bool inputSwinging, float swingSpeed);
  void setChargingSprite();
  void setCharge(float c) { charge = c; }
  void setPushTimeLength(float t) { pushTimeLength = t; }

  void onStart() override;
  void onFrame() override;
  void onTriggerEnter(eng::Collider& other) override;

 protected:
  /// The weapon's own rules for a swing that starts, and for one that ends.
  virtual void attack(float swingSpeed) {}
  virtual void disableAttack();
  /// Trail colour and width factor, blade pose: a plain or a strong swing.
  void setSwingLook(eng::Color trailColor, bool strong);
  /// The speed the running swing was started at.
  float swingSpeed_ = 1;
  PlayerScript* player_ = nullptr;
  WeaponController* controller_ = nullptr;

 private:
  void setSprite(const std::string& sprite);
  void enableHitArea(bool on);
  float trailWidth_ = 0;
};

class Katana : public MeleeWeapon {
  GRUBBLES_COMPONENT_BODY(Katana)
  /// Play-timer value of the last swing; -10 opens a new combo.
  float meleeSwingTimer = -10;
  /// Place in the combo: 0, 1 or 2 (the finisher).
  int swingType = 0;
  std::string swing1Sound = "swing1Sound";
  std::string swing2Sound = "swing2Sound";
  std::string swing3Sound = "swing3Sound";

 protected:
  void attack(float swingSpeed) override;
};

class BaseballBat : public MeleeWeapon {
  GRUBBLES_COMPONENT_BODY(BaseballBat)
  /// Camera shake of a hit, at full charge.
  float impulseAmplitude = 3.25f;

  void onTriggerEnter(eng::Collider& other) override;

 protected:
  void attack(float swingSpeed) override;
};

}  // namespace game
