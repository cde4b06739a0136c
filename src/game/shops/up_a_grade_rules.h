#pragma once
// What the Up-A-Grade machine sells, without an entity: the six upgrades, which
// of them a weapon is offered, the prices of the levelled ones and the labels.
// Damage, extended magazine and reload speed are bought level by level (five
// levels, each dearer by its first price); laser sights, grip and choke are
// bought once per weapon.
#include <string>

#include "game/weapons/weapon_catalogue.h"
#include "game/weapons/weapon_slot.h"

namespace game {

/// The six upgrades, in the order of the menu's buttons.
enum class Upgrade { Damage, ExtendedMag, ReloadSpeed, LaserSights, Grip, Choke };

/// Points the first level of each levelled upgrade costs; level n + 1 costs
/// n + 1 times as much (damage 5000 ... 25 000, 75 000 in all).
inline constexpr int kDamageUpgradePrice = 5000;
inline constexpr int kExtendedMagUpgradePrice = 3000;
inline constexpr int kReloadUpgradePrice = 2500;
/// The single purchases' prices a menu starts with (a menu may set its own).
inline constexpr int kLaserSightsPrice = 5000;
inline constexpr int kGripPrice = 3000;
inline constexpr int kChokePrice = 4000;

/// Which upgrades the machine offers for one weapon.
struct UpgradeOffer {
  bool damage = true;
  bool extendedMag = false;
  bool reloadSpeed = false;
  bool laserSights = false;
  bool grip = false;
  bool choke = false;

  bool offers(Upgrade u) const;
};

/// Damage for every weapon; magazine and reload for every gun; laser sights and
/// grip for spread weapons; the choke for the two shotguns. A weapon without a
/// catalogue row is offered damage only.
UpgradeOffer upgradeOffer(const WeaponDefinition* row);

/// A level as the machine reads it: within 0..5 whatever a save or the console gave.
int upgradeLevel(int level);
/// Points the next level costs with `level` levels bought: first price × (level + 1).
int nextLevelPrice(int firstPrice, int level);
/// All five levels are bought.
inline bool levelsFull(int level) { return upgradeLevel(level) >= kMaxUpgradeLevel; }

/// A price label, "5000 points"; empty once nothing is left to buy.
std::string upgradePriceText(int price, bool forSale);

}  // namespace game
