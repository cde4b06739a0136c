#pragma once
// The ranges of the auto-saved numbers that a save could carry out of them:
// levels, counts and floors. A continued run brings each restored value into
// its range, so a saved file can never drive an index past its list or a
// multiplier below zero.
#include <limits>

namespace eng {
class World;
}

namespace game {

struct SavedFieldRange {
  /// Component class (a subclass matches too) and the saved field's name.
  const char* className;
  const char* field;
  /// Inclusive bounds of the value.
  double min;
  double max;
};

inline constexpr double kAnyCount = std::numeric_limits<int>::max();
/// Floors run from the cellar (-1) to the top floor (4).
inline constexpr double kLowestFloor = -1;
inline constexpr double kHighestFloor = 4;

// clang-format off
inline constexpr SavedFieldRange kSavedFieldRanges[] = {
  {"PlayerScript", "points", 0, kAnyCount},
  {"PlayerScript", "scrap", 0, kAnyCount},
  {"PlayerScript", "floor", kLowestFloor, kHighestFloor},
  {"PlayerScript", "level", 1, 50},
  {"PlayerScript", "xp", 0, kAnyCount},
  {"WeaponController", "currentBulletsInMagazine", 0, kAnyCount},
  {"WeaponController", "magazineSize", 0, kAnyCount},
  {"WeaponController", "totalBullets", 0, kAnyCount},
  {"WeaponController", "maxTotalBullets", 0, kAnyCount},
  {"WeaponController", "secondWeaponCurrentBulletsInMagazine", 0, kAnyCount},
  {"WeaponController", "secondWeaponMaxTotalBullets", 0, kAnyCount},
  {"WeaponController", "secondWeaponMaxBullets", 0, kAnyCount},
  {"WeaponController", "damageBoostLvl", 0, 5},
  {"WeaponController", "extendedMagLvl", 0, 5},
  {"WeaponController", "reloadSpeedLvl", 0, 5},
  {"WeaponController", "secondWeaponDamageBoostLvl", 0, 5},
  {"WeaponController", "secondWeaponExtendedMagLvl", 0, 5},
  {"WeaponController", "secondWeaponReloadSpeedLvl", 0, 5},
  {"DroppedWeapon", "currentBulletsInMagazine", 0, kAnyCount},
  {"DroppedWeapon", "totalBullets", 0, kAnyCount},
  {"DroppedWeapon", "damageBoostLvl", 0, 5},
  {"DroppedWeapon", "extendedMagLvl", 0, 5},
  {"DroppedWeapon", "reloadSpeedLvl", 0, 5},
  {"RoundManager", "round", 1, kAnyCount},
  {"RoundManager", "grubToSpawn", 0, kAnyCount},
  {"RoundManager", "grubLeftToSpawn", 0, kAnyCount},
  {"RoundManager", "zombieNumber", 0, kAnyCount},
  {"Grubble", "floor", kLowestFloor, kHighestFloor},
};
// clang-format on

/// Brings every auto-saved component's fields named in the table into range,
/// with a warning naming the class, the field and both values.
void clampRestoredFields(eng::World& world);

}  // namespace game
