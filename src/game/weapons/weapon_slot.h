#pragma once
// What the player owns of one weapon: which catalogue row it is and the
// counts, capacities, upgraded flag and attachments that belong to that copy.
// The weapon controller keeps two: the weapon in hand and the one carried.
#include <string>

#include "game/weapons/weapon_catalogue.h"

namespace game {

/// Attachments bought at the Up-A-Grade machine; they travel with their slot.
struct WeaponAttachments {
  bool laserSights = false;
  bool extendedMag = false;
  bool grip = false;
  bool shotgunChoke = false;
  bool damageBoost = false;
  bool reloadSpeedUpgrade = false;
  /// Levels 0..5 (a saved game is clamped into range).
  int damageBoostLvl = 0;
  int extendedMagLvl = 0;
  int reloadSpeedLvl = 0;
};

/// Highest upgrade level the machine sells.
inline constexpr int kMaxUpgradeLevel = 5;

struct WeaponSlot {
  /// Weapon name; empty for an empty slot.
  std::string weapon;
  /// The catalogue row of `weapon`, or null (empty slot, or a name without a row).
  const WeaponDefinition* definition = nullptr;
  /// Rounds in the magazine.
  int magazine = 0;
  /// Reserve rounds.
  int reserve = 0;
  /// Magazine capacity, after the extended magazine.
  int magazineSize = 0;
  /// Reserve capacity, after the extended magazine.
  int maxTotalBullets = 0;
  /// Use the upgraded catalogue values at the next apply.
  bool upgraded = false;
  WeaponAttachments attachments;

  bool empty() const { return weapon.empty(); }
  /// A slot holding `name`, before anything is applied.
  static WeaponSlot holding(std::string name) {
    WeaponSlot slot;
    slot.weapon = std::move(name);
    return slot;
  }
};

}  // namespace game
