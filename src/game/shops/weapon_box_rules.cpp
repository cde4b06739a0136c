/*
 * Stateless rules behind the weapon boxes: they turn a weapon name into prices, an error message
 * or a label, and the state of box and hands into a kind of purchase. Results depend only on the
 * arguments, the weapon catalogue and the random stream passed in.
 */
#include "game/shops/weapon_box_rules.h"

#include <array>

#include "engine/core/random.h"
#include "game/weapons/weapon_catalogue.h"

namespace game {

namespace {
// The random box's own numbering of the weapons; it differs from the
// catalogue's order, and a seeded run depends on it.
constexpr std::array<std::string_view, kRandomBoxWeaponCount> kRandomOrder{
    "Pistol",    "Rifle",     "Uzi",          "Machine Gun",  "Shotgun",         "Bazooka",
    "Revolver",  "Burst Gun", "50. Cal",      "Bow",          "Laser Gun",       "Light Machine Gun",
    "Sawed Off", "Katana",    "Baseball Bat", "Flamethrower", "Grenade Launcher"};
}  // namespace

// Writes just the fields that apply, so pass a fresh BoxPrices: a reused one keeps its old flags
// and ammoCost. An unknown name leaves out untouched.
bool catalogueBoxPrices(std::string_view weaponInside, BoxPrices& out) {
  if (weaponInside == kRandomWeapon) {
    out.pointCost = kRandomBoxPrice;
    out.randomBox = true;
    return true;
  }
  const WeaponDefinition* row = findWeapon(weaponInside);
  if (!row) return false;
  out.pointCost = row->weaponPrice;
  if (row->isMelee()) out.meleeWeapon = true;
  else out.ammoCost = row->ammoPrice;
  return true;
}

std::string boxWeaponProblem(std::string_view weaponInside) {
  if (weaponInside == kRandomWeapon) return {};
  if (weaponInside.empty()) return "a weapon box needs weaponInside: a weapon name or \"Random\"";
  std::string problem = weaponNameProblem(weaponInside);
  if (problem.empty()) return {};
  return "weaponInside: " + problem + "; or \"Random\" for the random box";
}

std::string boxPriceText(std::string_view weaponInside, bool weaponInHand, int pointCost, int ammoCost) {
  if (weaponInHand) return "Ammo for " + std::string(weaponInside) + "\n" + std::to_string(ammoCost) + " points";
  return std::string(weaponInside) + "\n" + std::to_string(pointCost) + " points";
}

BoxPurchase choosePurchase(bool randomBox, bool meleeWeapon, bool weaponInHand) {
  if (randomBox) return BoxPurchase::Random;
  if (!weaponInHand) return BoxPurchase::Weapon;
  return meleeWeapon ? BoxPurchase::Nothing : BoxPurchase::Ammo;
}

std::string_view randomBoxWeapon(int draw) {
  // Draws count from 1, so 1 reads index 0 and 17 reads index 16; other numbers give an empty
  // view.
  if (draw < 1 || draw > kRandomBoxWeaponCount) return {};
  return kRandomOrder[static_cast<std::size_t>(draw - 1)];
}

std::string_view drawRandomBoxWeapon(eng::Random& stream) {
  // The upper bound is exclusive, hence the + 1 to reach 17.
  return randomBoxWeapon(stream.range(1, kRandomBoxWeaponCount + 1));
}

int nextRandomBoxIndex(eng::Random& stream, int count, int current) {
  if (count <= 0) return -1;
  if (count == 1 || current < 0 || current >= count) return stream.range(0, count);
  // One of the others: draw among count - 1 and step over the current box.
  const int pick = stream.range(0, count - 1);
  // With count 4 and current 1, picks 0, 1, 2 become 0, 2, 3, so each other box is equally likely.
  return pick >= current ? pick + 1 : pick;
}

}  // namespace game
