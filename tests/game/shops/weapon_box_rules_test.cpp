// The wall boxes' rules that need no map: prices, labels, which purchase a
// press makes, the random box's numbering and where the random box moves.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"
#include "game/shops/weapon_box_rules.h"

namespace game::testing {
namespace {

// The rows cover the three shapes a box can have: a gun with both prices, a blade with no
// ammunition price, and the random box, whose ammunition price is 0 as well although it is no
// blade.
TEST(WeaponBoxRules, PricesComeFromTheCatalogueAndBladesSellNoAmmunition) {
  struct Case {
    const char* weapon;
    int pointCost, ammoCost;
    bool randomBox, melee;
  };
  const Case cases[] = {{"Pistol", 500, 250, false, false},      {"Shotgun", 1650, 800, false, false},
                        {"Laser Gun", 3000, 1500, false, false}, {"Grenade Launcher", 1500, 900, false, false},
                        {"Katana", 1700, 0, false, true},        {"Baseball Bat", 1500, 0, false, true},
                        {"Random", 1250, 0, true, false}};
  for (const Case& c : cases) {
    BoxPrices p;
    // The assert ends the test at a failed lookup, so prices that were never filled in are not
    // compared below.
    ASSERT_TRUE(catalogueBoxPrices(c.weapon, p)) << c.weapon;
    EXPECT_EQ(p.pointCost, c.pointCost) << c.weapon;
    EXPECT_EQ(p.ammoCost, c.ammoCost) << c.weapon;
    EXPECT_EQ(p.randomBox, c.randomBox) << c.weapon;
    EXPECT_EQ(p.meleeWeapon, c.melee) << c.weapon;
  }
  // Starting from 7 rather than 0 makes a stray write visible: a failed lookup has to return false
  // and leave the caller's prices alone.
  BoxPrices untouched{.pointCost = 7, .ammoCost = 3};
  EXPECT_FALSE(catalogueBoxPrices("random", untouched)) << "names are exact";
  EXPECT_EQ(untouched.pointCost, 7);
}

TEST(WeaponBoxRules, TheLabelNamesTheWeaponOrItsAmmunitionOnTwoLines) {
  // The flag picks the wording and the price together: true gives the prefix and 800, false the
  // bare name and 1650.
  EXPECT_EQ(boxPriceText("Shotgun", true, 1650, 800), "Ammo for Shotgun\n800 points");
  EXPECT_EQ(boxPriceText("Shotgun", false, 1650, 800), "Shotgun\n1650 points");
  EXPECT_EQ(boxPriceText("Random", false, 1250, 0), "Random\n1250 points");
}

TEST(WeaponBoxRules, APressBuysByWhatIsInHand) {
  struct Case {
    bool randomBox, melee, inHand;
    BoxPurchase buys;
  };
  // Being random outranks what is in hand, so both random rows draw. A blade in hand leaves
  // nothing to buy, where a gun would be refilled.
  const Case cases[] = {{true, false, false, BoxPurchase::Random}, {true, false, true, BoxPurchase::Random},
                        {false, false, true, BoxPurchase::Ammo},   {false, false, false, BoxPurchase::Weapon},
                        {false, true, false, BoxPurchase::Weapon}, {false, true, true, BoxPurchase::Nothing}};
  for (const Case& c : cases)
    EXPECT_EQ(choosePurchase(c.randomBox, c.melee, c.inHand), c.buys)
        << (c.randomBox ? "random " : "") << (c.melee ? "melee " : "") << (c.inHand ? "in hand" : "not in hand");
}

TEST(WeaponBoxRules, TheRandomBoxNumbersAllSeventeenWeaponsInItsOwnOrder) {
  EXPECT_EQ(randomBoxWeapon(1), "Pistol");
  EXPECT_EQ(randomBoxWeapon(2), "Rifle");
  EXPECT_EQ(randomBoxWeapon(9), "50. Cal");
  EXPECT_EQ(randomBoxWeapon(16), "Flamethrower");
  EXPECT_EQ(randomBoxWeapon(17), "Grenade Launcher");
  // Numbering runs from 1 to 17; the neighbours on either side give an empty name instead of
  // wrapping round.
  EXPECT_EQ(randomBoxWeapon(0), "");
  EXPECT_EQ(randomBoxWeapon(18), "");
  std::set<std::string_view> drawn;
  // A fixed seed repeats the same draws on each run. With even odds, 2000 draws give each of 17
  // weapons about 118, so a missing one points to the draw, not to bad luck.
  eng::Random stream(5);
  for (int i = 0; i < 2000; ++i) drawn.insert(drawRandomBoxWeapon(stream));
  EXPECT_EQ(drawn.size(), 17u) << "every weapon comes up, and nothing else";
  EXPECT_EQ(drawn.count(""), 0u);
  for (std::string_view w : drawn) EXPECT_TRUE(boxWeaponProblem(w).empty()) << w;
}

TEST(WeaponBoxRules, TheRandomBoxMovesToEveryOtherBoxButNeverStays) {
  eng::Random stream(11);
  for (int current = 0; current < 4; ++current) {
    std::set<int> reached;
    // From box 2 the set should end as {0, 1, 3}: the count rules out staying, the size a box that
    // is never reached.
    for (int i = 0; i < 400; ++i) reached.insert(nextRandomBoxIndex(stream, 4, current));
    EXPECT_EQ(reached.count(current), 0u) << "from box " << current;
    EXPECT_EQ(reached.size(), 3u) << "from box " << current;
  }
  EXPECT_EQ(nextRandomBoxIndex(stream, 1, 0), 0) << "a group of one keeps its box";
  // An empty group has no index to give, hence -1.
  EXPECT_EQ(nextRandomBoxIndex(stream, 0, 0), -1);
}

TEST(WeaponBoxRules, ABoxNamesAWeaponOrRandomAndAMisspellingIsAnswered) {
  // An empty answer means the name is fine; faults are matched by fragments, which leaves the
  // remaining wording free to change.
  EXPECT_EQ(boxWeaponProblem("Random"), "");
  EXPECT_EQ(boxWeaponProblem("50. Cal"), "");
  EXPECT_NE(boxWeaponProblem("").find("needs weaponInside"), std::string::npos);
  EXPECT_NE(boxWeaponProblem("Sawed-Off").find("did you mean \"Sawed Off\""), std::string::npos);
  const std::string unknown = boxWeaponProblem("Spoon");
  EXPECT_NE(unknown.find("no weapon \"Spoon\""), std::string::npos) << unknown;
  EXPECT_NE(unknown.find("\"Random\""), std::string::npos) << unknown;
}

}  // namespace
}  // namespace game::testing
