/*
 * Turns a weapon's catalogue row and its bought levels into offers, prices and labels, keeping no
 * state of its own.
 */
#include "game/shops/up_a_grade_rules.h"

#include <algorithm>

namespace game {

bool UpgradeOffer::offers(Upgrade u) const {
  switch (u) {
    case Upgrade::Damage: return damage;
    case Upgrade::ExtendedMag: return extendedMag;
    case Upgrade::ReloadSpeed: return reloadSpeed;
    case Upgrade::LaserSights: return laserSights;
    case Upgrade::Grip: return grip;
    case Upgrade::Choke: return choke;
  }
  return false;
}

UpgradeOffer upgradeOffer(const WeaponDefinition* row) {
  UpgradeOffer offer;
  if (!row) return offer;
  offer.extendedMag = offer.reloadSpeed = row->offersMagazineAndReload();
  offer.laserSights = offer.grip = row->offersSightsAndGrip();
  offer.choke = row->offersChoke();
  return offer;
}

int upgradeLevel(int level) { return std::clamp(level, 0, kMaxUpgradeLevel); }

// With a first price of 3000 and level 2 this gives 3000 + 3000 * 2 = 9000. Level 5 still yields
// six times the first price, so levelsFull, not the price, tells when nothing is left.
int nextLevelPrice(int firstPrice, int level) { return firstPrice + firstPrice * upgradeLevel(level); }

std::string upgradePriceText(int price, bool forSale) {
  return forSale ? std::to_string(price) + " points" : std::string();
}

}  // namespace game
