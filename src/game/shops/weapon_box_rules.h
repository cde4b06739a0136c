#pragma once
// The rules of the wall weapon boxes that need no entity: what a box asks for
// its weapon and its ammunition, what its label says, which purchase a press
// makes, the random box's draw and where the random box moves next.
#include <string>
#include <string_view>

namespace eng {
class Random;
}

namespace game {

/// Seconds of game clock a box stays open after a purchase; presses meanwhile are ignored.
inline constexpr float kBoxOpenTime = 3;
/// Random purchases at one box after which the random box moves.
inline constexpr int kRandomPurchasesPerMove = 5;
/// How many weapons the random box draws from.
inline constexpr int kRandomBoxWeaponCount = 17;

/// What a box sells and for how much, from the catalogue by the box's weapon name.
struct BoxPrices {
  /// Points for the weapon (for a random box, for a draw).
  int pointCost = 0;
  /// Points to refill the weapon in hand; 0 for boxes that never sell ammunition.
  int ammoCost = 0;
  /// The box draws a random weapon ("Random").
  bool randomBox = false;
  /// The box sells a blade or a bat: no ammunition.
  bool meleeWeapon = false;
};

/// The catalogue prices of `weaponInside` (a weapon name or "Random"), or
/// nothing for a name that is neither.
bool catalogueBoxPrices(std::string_view weaponInside, BoxPrices& out);

/// Empty when `weaponInside` is a weapon name or "Random", else a message
/// naming the closest spellings (as the console's give does).
std::string boxWeaponProblem(std::string_view weaponInside);

/// The box's label: "Ammo for " + weapon + "\n" + ammo price + " points" while
/// the player holds the box's weapon, else weapon + "\n" + price + " points".
std::string boxPriceText(std::string_view weaponInside, bool weaponInHand, int pointCost, int ammoCost);

/// What a press at a box buys.
enum class BoxPurchase {
  /// A random box: a drawn weapon, whatever is in hand.
  Random,
  /// The box's weapon is in hand: a full magazine and reserve.
  Ammo,
  /// The box's weapon, taken into the hands.
  Weapon,
  /// A blade or bat box while that weapon is in hand: nothing to sell.
  Nothing,
};
BoxPurchase choosePurchase(bool randomBox, bool meleeWeapon, bool weaponInHand);

/// The weapon of a random draw 1..17, in the random box's own order (1
/// "Pistol", 2 "Rifle", 3 "Uzi", ... 17 "Grenade Launcher").
std::string_view randomBoxWeapon(int draw);
/// Draws a weapon for a random purchase from `stream`, each with chance 1/17.
std::string_view drawRandomBoxWeapon(eng::Random& stream);

/// The box the random box moves to: uniformly one of the `count` boxes other
/// than `current`; with one box (or a current index outside the group) any
/// box may come, the same one included.
int nextRandomBoxIndex(eng::Random& stream, int count, int current);

}  // namespace game
