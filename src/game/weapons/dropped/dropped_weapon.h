#pragma once
// A weapon lying on the floor, picked up with "Use" while the player stands in
// its pick-up area and it is the player's interaction target. A weapon the
// player threw away (`dropped`) keeps its rounds and attachments, starts with
// a throw backwards from the player's facing, blinks from 60 % of its life
// and is removed after `liveTime` seconds of game clock; a weapon placed by
// the map or given as a reward (`dropped` false) stays until taken and
// arrives fresh. The saved game keeps the name, counts and attachments, not
// the push or the age, so a restored thrown weapon lies a full life again.
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace eng {
class SpriteRenderer;
}

namespace game {

class PlayerScript;
class WeaponController;

class DroppedWeapon : public eng::Component {
  GRUBBLES_COMPONENT_BODY(DroppedWeapon)
  /// Name of the weapon (a catalogue row).
  std::string weaponName = "Pistol";
  /// Thrown by the player: expires, and gives back rounds and attachments when taken.
  bool dropped = true;
  /// Thrown with an impulse when it starts (set only by the throwing weapon controller).
  bool push = false;
  /// Rounds carried by a thrown weapon: magazine and reserve.
  int currentBulletsInMagazine = 0;
  int totalBullets = 0;
  /// Attachments and upgrade levels carried by a thrown weapon.
  bool laserSights = false;
  bool extendedMag = false;
  bool grip = false;
  bool shotgunChoke = false;
  bool damageBoost = false;
  bool reloadSpeedUpgrade = false;
  int damageBoostLvl = 0;
  int extendedMagLvl = 0;
  int reloadSpeedLvl = 0;
  /// The player is inside the pick-up area.
  bool inRange = false;
  /// Seconds of game clock a thrown weapon lies before it is removed.
  float liveTime = 60;
  /// Game-clock value (seconds) when it started lying.
  float aliveTimer = 0;
  /// The floor sprite blinks (the last 40 % of a thrown weapon's life).
  bool blinking = false;
  /// Blink rate factor: 3, then 6 for the last 15 % of its life.
  float blinkSpeed = 3;
  /// Blink accumulator; the sprite toggles each time it passes 0.5.
  float blinker = 0;
  /// The child holding the floor sprite and its DroppedWeapon_SpriteManager.
  eng::EntityRef spriteObj;
  /// The marker shown while this weapon is the player's interaction target.
  eng::EntityRef pointer;
  /// Sound played where it lands.
  std::string sndDrop = "sndDrop";

  void setInRange(bool on);

  void onStart() override;
  void onFrame() override;
  void onFixedStep() override;

 private:
  void pickUp();
  void showPointer(bool on);

  PlayerScript* player_ = nullptr;
  WeaponController* weapons_ = nullptr;
  eng::SpriteRenderer* activeSprite_ = nullptr;
};

/// The pick-up area, a child of the pick-up: the player entering puts the
/// weapon in range, leaving takes it out and gives up the interaction target.
class DroppedWeapon_TriggerBox : public eng::Component {
  GRUBBLES_COMPONENT_BODY(DroppedWeapon_TriggerBox)

  void onTriggerEnter(eng::Collider& other) override;
  void onTriggerLeave(eng::Collider& other) override;

 private:
  DroppedWeapon* target();
};

/// Shows the floor sprite of a weapon, taken from the weapon's catalogue row;
/// a name without a row shows nothing.
class DroppedWeapon_SpriteManager : public eng::Component {
  GRUBBLES_COMPONENT_BODY(DroppedWeapon_SpriteManager)
  /// Name of the weapon shown, empty when none.
  std::string activeWeaponSprite;

  void setSprite(const std::string& weaponName);
  /// The renderer showing the sprite, or null when nothing is shown.
  eng::SpriteRenderer* getActiveSprite();
};

}  // namespace game
