// What the Up-A-Grade machine sells per weapon and what each level costs.
#include <gtest/gtest.h>

#include "game/shops/up_a_grade_rules.h"

namespace game {
namespace {

// Magazine and reload upgrades are offered together, and so are laser sights and grip, so one flag
// checks both of a pair. A weapon given only damage, such as the Katana, has all three flags
// false.
TEST(UpAGradeRules, EachWeaponIsOfferedWhatItsKindCanUse) {
  struct Row {
    const char* weapon;
    bool extendedMagAndReload, sightsAndGrip, choke;
  };
  const Row rows[] = {
      {"Pistol", true, false, false},       {"Uzi", true, true, false},
      {"Shotgun", true, false, true},       {"Sawed Off", true, false, true},
      {"50. Cal", true, true, false},       {"Light Machine Gun", true, true, false},
      {"Katana", false, false, false},      {"Baseball Bat", false, false, false},
      {"Flamethrower", true, false, false}, {"Bow", true, false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.weapon);
    const UpgradeOffer offer = upgradeOffer(findWeapon(r.weapon));
    EXPECT_TRUE(offer.offers(Upgrade::Damage)) << "damage is offered for every weapon";
    EXPECT_EQ(offer.offers(Upgrade::ExtendedMag), r.extendedMagAndReload);
    EXPECT_EQ(offer.offers(Upgrade::ReloadSpeed), r.extendedMagAndReload);
    EXPECT_EQ(offer.offers(Upgrade::LaserSights), r.sightsAndGrip);
    EXPECT_EQ(offer.offers(Upgrade::Grip), r.sightsAndGrip);
    EXPECT_EQ(offer.offers(Upgrade::Choke), r.choke);
  }
  // Without a weapon the offer still holds damage and nothing else, so callers may pass a failed
  // lookup straight on.
  const UpgradeOffer unknown = upgradeOffer(nullptr);
  EXPECT_TRUE(unknown.damage);
  EXPECT_FALSE(unknown.extendedMag || unknown.reloadSpeed || unknown.laserSights || unknown.grip || unknown.choke);
}

// The price is the first price times the level being bought: with 3000, going from level 2 to
// level 3 costs 9000. All five levels together cost 15 first prices, so damage comes to 15 * 5000
// = 75000.
TEST(UpAGradeRules, EveryLevelCostsOneFirstPriceMoreAndTheFiveAddUp) {
  struct Row {
    int firstPrice;
    int prices[kMaxUpgradeLevel];
    int total;
  };
  const Row rows[] = {
      {kDamageUpgradePrice, {5000, 10000, 15000, 20000, 25000}, 75000},
      {kExtendedMagUpgradePrice, {3000, 6000, 9000, 12000, 15000}, 45000},
      {kReloadUpgradePrice, {2500, 5000, 7500, 10000, 12500}, 37500},
  };
  for (const Row& r : rows) {
    int total = 0;
    for (int level = 0; level < kMaxUpgradeLevel; ++level) {
      EXPECT_EQ(nextLevelPrice(r.firstPrice, level), r.prices[level]) << r.firstPrice << " at level " << level;
      total += nextLevelPrice(r.firstPrice, level);
    }
    EXPECT_EQ(total, r.total);
  }
}

// Levels are held between 0 and 5: -3 reads as 0 and 9 as 5. The raw level may be passed to
// levelsFull, which counts 12 as full.
TEST(UpAGradeRules, LevelsFromOutsideTheFiveReadAsTheNearest) {
  EXPECT_EQ(upgradeLevel(-3), 0);
  EXPECT_EQ(upgradeLevel(9), 5);
  EXPECT_TRUE(levelsFull(5));
  EXPECT_TRUE(levelsFull(12)) << "a saved level past 5 sells nothing more";
  EXPECT_FALSE(levelsFull(4));
  // The flag decides whether a price is shown at all; without it the text is empty, whatever the
  // price.
  EXPECT_EQ(upgradePriceText(10000, true), "10000 points");
  EXPECT_EQ(upgradePriceText(10000, false), "");
}

}  // namespace
}  // namespace game
