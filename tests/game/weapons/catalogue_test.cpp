// The catalogue against the weapon tables the game is designed from: one row
// per weapon, checked field by field, and the exact-name look-up.
#include <gtest/gtest.h>

#include <set>

#include "game/weapons/weapon_catalogue.h"

namespace game {
namespace {

// One expected weapon, with its fields in the order of the table's columns. The initialisers are
// positional, so moving or inserting a field shifts the later values; two neighbours of the same
// type, such as magazine and reserve, would swap without a compile error.
struct Row {
  const char* name;
  const char* hand;
  float damage;
  int magazine, reserve;
  float reload, interval, draw, shake;
  int price, ammoPrice;
  const char* shotSound;
};

// Base rows as the design tables give them (a dash = the reset value). Shot
// clips: every gun has its own where the sound kit made one (docs/ART.md).
const Row kRows[] = {
    {"Pistol", "SmallGun", 1, 15, 285, 1.5f, 0.25f, 0.5f, 0.5f, 500, 250, "gunShot"},
    {"Uzi", "SmallGun", 0.5f, 30, 350, 1.6f, 0.075f, 0.5f, 0.4f, 750, 300, "uziShot"},
    {"Rifle", "BigGun", 5, 10, 90, 1.85f, 1.0f, 1, 0.85f, 1000, 500, "rifleShot"},
    {"Machine Gun", "BigGun", 1, 30, 270, 2.0f, 0.1f, 1, 0.75f, 1500, 750, "machineGunShot"},
    {"Shotgun", "BigGun", 1, 6, 64, 1.5f, 0.75f, 1, 0.85f, 1650, 800, "shotgunShot"},
    {"Laser Gun", "BigGun", 3, 50, 250, 2.0f, 0.1f, 1, 0.7f, 3000, 1500, "laserShot"},
    {"Bow", "BigGun", 10, 1, 49, 1.5f, 0.5f, 0.5f, 0.025f, 1200, 600, "bowShot"},
    {"Bazooka", "BigGun", 20, 1, 24, 1.5f, 0.5f, 1, 0.85f, 1250, 600, "bazookaShot"},
    {"Revolver", "SmallGun", 2.5f, 6, 128, 1.25f, 0.05f, 0.3f, 0.25f, 1400, 700, "revolverShot"},
    {"Burst Gun", "BigGun", 2, 25, 225, 2.0f, 0.75f, 1, 0.75f, 1500, 750, "burstGunShot"},
    {"50. Cal", "SmallGun", 7, 7, 64, 1.75f, 0.28f, 0.75f, 0.8f, 1500, 750, "cal50Shot"},
    {"Light Machine Gun", "BigGun", 1.5f, 80, 320, 3.0f, 0.6f, 1.25f, 0.8f, 1750, 800, "lightMachineGunShot"},
    {"Sawed Off", "BigGun", 0.75f, 2, 98, 1.0f, 0.1f, 1, 0.85f, 1500, 750, "sawedOffShot"},
    {"Katana", "Melee", 3, 1, 0, 1.0f, 0.25f, 0.65f, 0, 1700, 0, "gunShot"},
    {"Baseball Bat", "Melee", 7, 1, 0, 1.0f, 0.25f, 0.65f, 0, 1500, 0, "gunShot"},
    {"Grenade Launcher", "BigGun", 0, 6, 34, 1.85f, 1.2f, 1, 0.6f, 1500, 900, "grenadeLauncherShot"},
    {"Flamethrower", "BigGun", 1, 80, 320, 3.0f, 0.15f, 1, 0, 1800, 900, "flamethrowerShot"},
};

// The sizes must agree and every listed name must be found. As the names in kRows all differ, the
// two together mean that the catalogue holds no weapon without a row here, so a new weapon needs a
// new row.
TEST(WeaponCatalogue, EveryRowMatchesTheWeaponTable) {
  ASSERT_EQ(weaponCatalogue().size(), std::size(kRows));
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    const WeaponDefinition* w = findWeapon(r.name);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->core.renderWeaponHand, r.hand);
    EXPECT_FLOAT_EQ(w->core.attackDamage, r.damage);
    EXPECT_EQ(w->core.magazineSize, r.magazine);
    EXPECT_EQ(w->core.maxTotalBullets, r.reserve);
    EXPECT_FLOAT_EQ(w->core.reloadTime, r.reload);
    // fireRate holds the time between shots, not shots per second, so a smaller number fires
    // faster: 0.075 for the Uzi against 1 for the Rifle.
    EXPECT_FLOAT_EQ(w->core.fireRate, r.interval);
    EXPECT_FLOAT_EQ(w->modes.equipWeaponTime, r.draw);
    EXPECT_FLOAT_EQ(w->modes.screenShakeMagnitude, r.shake);
    EXPECT_EQ(w->weaponPrice, r.price);
    EXPECT_EQ(w->ammoPrice, r.ammoPrice);
    EXPECT_EQ(w->shotSound, r.shotSound);
    // Compares two truths, so it holds in both directions: the Pistol, a small gun, must leave the
    // sprite empty, and the Rifle must name one. The sound checks below work alike, with isMelee()
    // as the other side: the Katana has neither sound and the Flamethrower needs both.
    EXPECT_EQ(w->bigGunSprite.empty(), w->core.renderWeaponHand != kBigGun) << "only big guns have a big-gun sprite";
    EXPECT_FALSE(w->heldSprite.empty());
    EXPECT_EQ(w->emptySound.empty(), w->isMelee()) << "every gun clicks when empty, a blade never";
    EXPECT_EQ(w->reloadStartSound.empty(), w->isMelee());
  }
}

// The flags from insta to pellets are eight neighbouring bools filled by position, so a row is
// read by counting: in the Baseball Bat's row the fourth and fifth are true, charge and melee.
// maxSpread is compared only where spread is true; elsewhere its 0 is a filler.
struct ModeRow {
  const char* name;
  const char* bulletType;
  bool spread;
  float maxSpread;
  bool insta, burst, slowStart, charge, melee, hold, autoAim, pellets;
};

TEST(WeaponCatalogue, ModesAndFiringKinds) {
  const ModeRow rows[] = {
      {"Pistol", "Bullet", false, 0, false, false, false, false, false, false, true, false},
      {"Uzi", "Bullet", true, 25, false, false, false, false, false, false, true, false},
      {"Shotgun", "Bullet", false, 0, false, false, false, false, false, false, true, true},
      {"Bow", "Arrow", false, 0, false, false, false, true, false, false, true, false},
      {"Bazooka", "Rocket", false, 0, false, false, false, false, false, false, true, false},
      {"Revolver", "Bullet", false, 0, true, false, false, false, false, false, true, false},
      {"Burst Gun", "Bullet", false, 0, false, true, false, false, false, false, true, false},
      {"50. Cal", "Bullet", true, 40, false, false, false, false, false, false, true, false},
      {"Light Machine Gun", "Bullet", true, 20, false, false, true, false, false, false, true, false},
      {"Sawed Off", "Bullet", false, 0, true, false, false, false, false, false, true, true},
      {"Katana", "Bullet", false, 0, false, false, false, false, true, false, false, false},
      {"Baseball Bat", "Bullet", false, 0, false, false, false, true, true, false, false, false},
      {"Grenade Launcher", "Grenade", false, 0, false, false, false, false, false, false, false, false},
      {"Flamethrower", "Bullet", false, 0, false, false, false, false, false, true, false, false},
  };
  for (const ModeRow& r : rows) {
    SCOPED_TRACE(r.name);
    const WeaponDefinition* w = findWeapon(r.name);
    ASSERT_NE(w, nullptr);
    const WeaponModes& m = w->modes;
    EXPECT_EQ(m.bulletType, r.bulletType);
    EXPECT_EQ(m.useWeaponAccuracy, r.spread);
    if (r.spread) {
      EXPECT_FLOAT_EQ(m.weaponMaxAccuracy, r.maxSpread);
    }
    EXPECT_EQ(m.instaShoot, r.insta);
    EXPECT_EQ(m.burstWeapon, r.burst);
    EXPECT_EQ(m.slowStartWeapon, r.slowStart);
    EXPECT_EQ(m.chargeWeapon, r.charge);
    EXPECT_EQ(m.meleeWeapon, r.melee);
    EXPECT_EQ(m.holdShootGun, r.hold);
    EXPECT_EQ(m.canUseAutoAim, r.autoAim);
    EXPECT_EQ(w->pelletFan, r.pellets);
  }
  EXPECT_FLOAT_EQ(findWeapon("Light Machine Gun")->modes.slowStartMaxReduce, 0.45f);
  const eng::Color red{1, 0, 0, 1};
  EXPECT_EQ(findWeapon("Laser Gun")->modes.bulletTrailColor, red);
  EXPECT_EQ(findWeapon("Laser Gun")->modes.gunShootingColor, red);
  // Colour channels run from 0 to 1, so byte values are divided by 255: 235 becomes about 0.922
  // and 4 about 0.016.
  EXPECT_EQ(findWeapon("Pistol")->modes.bulletTrailColor, (eng::Color{1, 235.0f / 255, 4.0f / 255, 1}));
}

// Damage, magazine and reserve are written out even when they equal the base row, as with the
// Bazooka's 20 and 1. Interval and kind have a marker for no change, 0 and null, which the test
// turns into an expected empty optional.
struct UpgradeRow {
  const char* name;
  float damage;
  int magazine, reserve;
  float interval;    // 0: unchanged
  const char* kind;  // null: unchanged
};

TEST(WeaponCatalogue, UpgradedVariants) {
  const UpgradeRow rows[] = {
      {"Pistol", 1.75f, 30, 350, 0.4f, nullptr},
      {"Uzi", 1.5f, 50, 550, 0, "GoldenBullet"},
      {"Rifle", 7.5f, 12, 188, 0.9f, "RedBullet"},
      {"Machine Gun", 3, 60, 440, 0, "Laser"},
      {"Shotgun", 2, 10, 128, 0, nullptr},
      {"Laser Gun", 5, 75, 425, 0, "BlueLaser"},
      {"Bow", 10, 1, 100, 0, "Rocket"},
      {"Bazooka", 20, 1, 9, 0, nullptr},
      {"Revolver", 6, 12, 288, 0, "RicochetBullet"},
      {"Burst Gun", 2, 50, 350, 0, nullptr},
      {"50. Cal", 12, 14, 236, 0, "GreyBullet"},
      {"Light Machine Gun", 1, 120, 680, 0, nullptr},
      {"Sawed Off", 1.5f, 4, 196, 0, nullptr},
      {"Katana", 6, 1, 0, 0, nullptr},
      {"Baseball Bat", 6, 1, 0, 0, nullptr},
  };
  for (const UpgradeRow& r : rows) {
    SCOPED_TRACE(r.name);
    const WeaponDefinition* w = findWeapon(r.name);
    ASSERT_TRUE(w && w->upgrade);
    EXPECT_FLOAT_EQ(w->upgrade->attackDamage, r.damage);
    EXPECT_EQ(w->upgrade->magazineSize, r.magazine);
    EXPECT_EQ(w->upgrade->maxTotalBullets, r.reserve);
    // Checks presence as well as value. An upgrade that repeated the base interval instead of
    // leaving it out would fail here: the Uzi's row has 0, so its fireRate must be unset, while
    // the Rifle's must hold 0.9.
    EXPECT_EQ(w->upgrade->fireRate.has_value(), r.interval != 0);
    if (r.interval != 0) {
      EXPECT_FLOAT_EQ(*w->upgrade->fireRate, r.interval);
    }
    EXPECT_EQ(w->upgrade->bulletType.has_value(), r.kind != nullptr);
    if (r.kind) {
      EXPECT_EQ(*w->upgrade->bulletType, r.kind);
    }
  }
  // With the fifteen rows above, these two complete the seventeen weapons of the catalogue.
  EXPECT_FALSE(findWeapon("Grenade Launcher")->upgrade);
  EXPECT_FALSE(findWeapon("Flamethrower")->upgrade);
}

TEST(WeaponCatalogue, NamesMatchExactlyAndMissesSuggestTheSpelling) {
  // The near misses differ by a dot, a space, a hyphen or the case of letters, and none may be
  // matched leniently.
  for (const char* miss : {"50 Cal", "50.Cal", "Sawed-Off", "pistol", "PISTOL", "Machine gun", "Random", ""})
    EXPECT_EQ(findWeapon(miss), nullptr) << miss;
  EXPECT_EQ(weaponNameProblem("Pistol"), "");
  EXPECT_NE(weaponNameProblem("Sawed-Off").find("did you mean \"Sawed Off\""), std::string::npos);
  // The suggestion is more forgiving than the look-up: this name differs in both the dot and the
  // case and still leads to the right weapon. Spoon resembles no weapon, so there the message is
  // expected to list names, and one quoted name stands for the list.
  EXPECT_NE(weaponNameProblem("50 cal").find("did you mean \"50. Cal\""), std::string::npos);
  EXPECT_NE(weaponNameProblem("Spoon").find("\"Grenade Launcher\""), std::string::npos) << "lists the weapons";

  std::set<std::string> search;
  for (const WeaponDefinition& w : weaponCatalogue())
    if (w.inSearchBox) search.insert(w.name);
  // Comparing sets ignores the catalogue's order but allows no extra weapon, so setting
  // inSearchBox on another one means changing this list.
  EXPECT_EQ(search, (std::set<std::string>{"Uzi", "Machine Gun", "Shotgun", "Katana"}));
  // The upgrades the machine offers follow from the row.
  EXPECT_TRUE(findWeapon("Sawed Off")->offersChoke());
  EXPECT_FALSE(findWeapon("Katana")->offersMagazineAndReload());
  EXPECT_TRUE(findWeapon("50. Cal")->offersSightsAndGrip());
  EXPECT_FALSE(findWeapon("Rifle")->offersSightsAndGrip());
}

}  // namespace
}  // namespace game
