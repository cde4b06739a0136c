// The two slots: applying rows, attachments and levels, switching, taking a
// third weapon, refills and the restore of a saved game.
#include "engine/app/engine.h"
#include "game/presentation/sound_manager.h"
#include "weapon_fixture.h"

namespace game::testing {
namespace {

// Each magazine level adds half the base size in whole numbers: the Shotgun at level 3 holds 6 + 6
// * 3 / 2 = 15, and its reserve grows alike, 64 + 96 = 160. The Pistol at level 1 gets 15 + 15 / 2
// = 22, the half round being cut off.
TEST_F(WeaponTest, ExtendedMagazineAndDamageLevelsFollowTheirFormulas) {
  ready("Shotgun");
  weapons->setExtendedMag(true, 3);
  EXPECT_EQ(weapons->active.magazineSize, 15);
  EXPECT_EQ(weapons->active.maxTotalBullets, 160);
  EXPECT_EQ(weapons->active.magazine, 15) << "buying the magazine fills it";
  EXPECT_EQ(weapons->active.reserve, 160);
  const int pistolMagazines[] = {15, 22, 30, 37, 45, 52};
  const float damage[] = {1, 1.5f, 2, 2.5f, 3, 3.5f};
  const float reload[] = {1.5f, 1.35f, 1.2f, 1.05f, 0.9f, 0.75f};
  ready("Pistol");
  // Level 0 passes false and checks the bare Pistol. Each step must start again from the base
  // values, not from the last result: damage gains 0.5 a level and reload time loses a tenth of
  // 1.5 seconds, so level 5 gives 3.5 and 0.75.
  for (int level = 0; level <= kMaxUpgradeLevel; ++level) {
    SCOPED_TRACE(level);
    weapons->setExtendedMag(level > 0, level);
    weapons->setDamageBoost(level > 0, level);
    weapons->setReloadSpeedUpgrade(level > 0, level);
    EXPECT_EQ(weapons->active.magazineSize, pistolMagazines[level]);
    EXPECT_FLOAT_EQ(weapons->core.attackDamage, damage[level]);
    EXPECT_NEAR(weapons->core.reloadTime, reload[level], 1e-5f);
  }
  weapons->setDamageBoost(true, 9);
  EXPECT_EQ(weapons->getDamageLvl(), kMaxUpgradeLevel) << "levels stop at 5";
}

// Pins an order of operations that gives two results for the same weapon. The skill points add 1
// and level 2 doubles, so the refresh gives 1 * 2 + 1 = 3 and the switch (1 + 1) * 2 = 4. Merging
// the two paths would change one of them.
TEST_F(WeaponTest, DamageDependsOnWhetherTheWeaponCameBySwitchOrRefresh) {
  weapons->damagePoints = 10;
  ready("Pistol");
  weapons->setDamageBoost(true, 2);
  EXPECT_FLOAT_EQ(weapons->core.attackDamage, 1 * 2 + 1) << "a refresh in hand: boost, then skill";
  ready("Rifle");
  weapons->switchWeapon();
  ASSERT_EQ(weapons->active.weapon, "Pistol");
  EXPECT_FLOAT_EQ(weapons->core.attackDamage, (1 + 1) * 2) << "switched in: skill, then boost";
}

// Both slots get counts that differ from a fresh weapon's, so a switch that refilled, or mixed up
// the slots, would show. The Pistol in hand at the start moves to the second slot when the Shotgun
// arrives.
TEST_F(WeaponTest, AttachmentsAndCountsTravelWithTheirSlot) {
  weapons->setExtendedMag(true, 1);
  weapons->setLaserSights(true);
  weapons->setBullets(9, 100);
  ready("Shotgun");
  EXPECT_EQ(weapons->second.weapon, "Pistol");
  EXPECT_FALSE(weapons->active.attachments.extendedMag) << "the new weapon comes bare";
  EXPECT_EQ(weapons->active.magazine, 6);
  weapons->setShotgunChoke(true);
  weapons->setBullets(2, 30);

  weapons->switchWeapon();
  EXPECT_EQ(weapons->active.weapon, "Pistol");
  EXPECT_TRUE(weapons->active.attachments.extendedMag && weapons->active.attachments.laserSights);
  // The size includes the level 1 bonus, 15 + 7, while the 9 rounds stay as they were: a switch
  // brings the larger magazine back without filling it.
  EXPECT_EQ(weapons->active.magazineSize, 22);
  EXPECT_EQ(weapons->active.magazine, 9);
  EXPECT_EQ(weapons->active.reserve, 100);
  EXPECT_TRUE(weapons->equippingWeapon) << "a switch draws";
  EXPECT_TRUE(weapons->second.attachments.shotgunChoke);

  weapons->switchWeapon();
  EXPECT_EQ(weapons->active.weapon, "Shotgun");
  // The choke's effect lives on the controller, not in the slot, so it has to be applied again
  // whenever the Shotgun returns to the hands.
  EXPECT_FLOAT_EQ(weapons->shotgunAccuracy, 0.5f);
  EXPECT_EQ(weapons->active.magazine, 2);
  EXPECT_EQ(weapons->active.reserve, 30);
}

TEST_F(WeaponTest, SwitchingMidReloadCancelsItWithoutRefilling) {
  ready("Rifle");
  // Three of ten rounds leave room for a reload; had it finished, the counts would read 10 and 43
  // rather than 3 and 50.
  weapons->setBullets(3, 50);
  weapons->setReloadPressed();
  frames(1);
  ASSERT_TRUE(weapons->reloading);
  // The key is released for a frame so that the second command below is a new press.
  run("key q down; frames 1; key q up; frames 1");
  EXPECT_EQ(weapons->active.weapon, "Pistol") << "Q switches";
  EXPECT_FALSE(weapons->reloading);
  run("key q down; frames 1; key q up; frames 1");
  EXPECT_EQ(weapons->active.weapon, "Rifle");
  EXPECT_EQ(weapons->active.magazine, 3);
  EXPECT_EQ(weapons->active.reserve, 50);
}

// The Uzi goes into the free second place, so the Pistol is kept with its 4 and 40 rounds and its
// grip. The Rifle then finds both slots taken and overwrites the one in hand.
TEST_F(WeaponTest, AThirdWeaponReplacesTheOneInHandAndLeavesTheCarriedOne) {
  weapons->setGrip(true);
  weapons->setBullets(4, 40);
  ready("Uzi");
  weapons->setDamageBoost(true, 1);
  ready("Rifle");
  EXPECT_EQ(weapons->active.weapon, "Rifle");
  EXPECT_FALSE(weapons->active.attachments.damageBoost);
  EXPECT_EQ(weapons->second.weapon, "Pistol");
  EXPECT_EQ(weapons->second.magazine, 4);
  EXPECT_EQ(weapons->second.reserve, 40);
  EXPECT_TRUE(weapons->second.attachments.grip);
  // Two switches go once round both slots; coming back to the Rifle shows that no third weapon is
  // held.
  weapons->switchWeapon();
  weapons->switchWeapon();
  EXPECT_EQ(weapons->active.weapon, "Rifle") << "the Uzi is gone";

  // The same weapon may be carried twice; buying the one in hand refills it.
  weapons->setBullets(1, 1);
  run("give Rifle");
  EXPECT_EQ(weapons->active.magazine, 10);
  EXPECT_EQ(weapons->second.weapon, "Pistol");
  // A Pistol is already carried, but only the weapon in hand counts as a refill, so this one
  // replaces the Rifle and both slots hold a Pistol.
  run("give Pistol");
  EXPECT_EQ(weapons->active.weapon, "Pistol");
  EXPECT_EQ(weapons->second.weapon, "Pistol");
}

// The box sets the reserve to its maximum plus the rounds missing from the magazine, so the
// reserve is still full after a reload. The Pistol with 5 of 15 gets 285 + 10 = 295, the Machine
// Gun with 10 of 30 gets 270 + 20 = 290.
TEST_F(WeaponTest, AmmoBoxStocksBothSlotsForAFullReload) {
  ready("Machine Gun");
  weapons->setBullets(10, 100);
  weapons->switchWeapon();
  weapons->setBullets(5, 7);
  weapons->ammoBox();
  EXPECT_EQ(weapons->active.reserve, 285 + 15 - 5);
  EXPECT_EQ(weapons->second.reserve, 270 + 30 - 10);
  ready("Katana");
  weapons->ammoBox();
  EXPECT_EQ(weapons->active.reserve, 0) << "a blade has no reserve";
}

// An unknown name leaves the slot and the core numbers alone, yet the modes go back to their
// defaults, so the Uzi ends up without its own accuracy handling.
TEST_F(WeaponTest, ANameWithoutARowKeepsTheNumbersButResetsTheModes) {
  ready("Uzi");
  weapons->setWeapon("Spoon");
  EXPECT_EQ(weapons->active.weapon, "Uzi");
  EXPECT_EQ(weapons->active.magazineSize, 30);
  EXPECT_FLOAT_EQ(weapons->core.fireRate, 0.075f);
  EXPECT_FALSE(weapons->modes.useWeaponAccuracy) << "the reset still runs";
  EXPECT_FLOAT_EQ(weapons->modes.screenShakeMagnitude, 0.025f);
  EXPECT_FALSE(weapons->isWeaponUpgraded());
  // The flag is set before the weapon is applied, because setWeapon picks the numbers by it: 30
  // rounds in the Pistol's magazine instead of 15.
  weapons->setWeaponUpgraded(true);
  weapons->setWeapon("Pistol");
  EXPECT_FLOAT_EQ(weapons->core.fireRate, 0.4f) << "the upgraded Pistol is slower";
  EXPECT_EQ(weapons->active.magazineSize, 30);
}

// The saved game is written into the fields before the controller starts,
// as the map's load does.
class RestoredWeaponTest : public WeaponTest {
 protected:
  // The sets must share one command line with the map load and come before its frames, or the
  // controller would start without them. Loading the map again also makes the pointer from SetUp
  // stale, hence the new lookup.
  void restore(const std::string& sets) {
    run("map House Normal; " + sets + "; frames 2");
    weapons = engine().world.findWithTag("WeaponController")->get<WeaponController>();
  }
};

TEST_F(RestoredWeaponTest, ASavedPairComesBackWithItsCountsAndAttachments) {
  // Path prefix shared by the field writes: the tagged entity, then its component. Weapon names
  // with a space need quotes in the command.
  const std::string w = "set tag:WeaponController.WeaponController.";
  restore(w + "activeWeapon Rifle; " + w + "currentBulletsInMagazine 4; " + w + "totalBullets 33; " + w +
          "secondWeapon \"50. Cal\"; " + w + "secondWeaponCurrentBulletsInMagazine 2; " + w +
          "secondWeaponMaxTotalBullets 20; " + w + "secondWeaponGrip true; " + w + "extendedMag true; " + w +
          "extendedMagLvl 2");
  EXPECT_EQ(weapons->active.weapon, "Rifle");
  EXPECT_EQ(weapons->active.magazine, 4);
  EXPECT_EQ(weapons->active.reserve, 33);
  EXPECT_EQ(weapons->active.magazineSize, 20) << "10 + 10 × 2 / 2";
  EXPECT_EQ(weapons->second.weapon, "50. Cal");
  EXPECT_EQ(weapons->second.magazine, 2);
  EXPECT_EQ(weapons->second.reserve, 20);
  EXPECT_TRUE(weapons->second.attachments.grip);
  EXPECT_EQ(weapons->AmountOfWeapons, 2);
  weapons->switchWeapon();
  // Attachments of the carried weapon take effect when it is drawn: 20 is half of the bare spread
  // of 40.
  EXPECT_FLOAT_EQ(weapons->modes.weaponMaxAccuracy, 20) << "the grip halves the 50. Cal's spread";
}

// A slot with a missing count is filled up rather than restored in part: the Shotgun's saved 12 is
// dropped for 6 and 64, and the Rifle, given a magazine count alone, gets its full 10.
TEST_F(RestoredWeaponTest, AnEmptyMagazineOrBadValuesRestoreFullyStockedAndInRange) {
  const std::string w = "set tag:WeaponController.WeaponController.";
  restore(w + "activeWeapon Shotgun; " + w + "currentBulletsInMagazine 0; " + w + "totalBullets 12; " + w +
          "secondWeapon Rifle; " + w + "secondWeaponCurrentBulletsInMagazine 1; " + w + "damageBoost true; " + w +
          "damageBoostLvl 40; " + w + "reloadSpeedUpgrade true; " + w + "reloadSpeedLvl 12");
  EXPECT_EQ(weapons->active.magazine, 6) << "saved counts are used only when both are non-zero";
  EXPECT_EQ(weapons->active.reserve, 64);
  EXPECT_EQ(weapons->second.magazine, 10);
  EXPECT_EQ(weapons->getDamageLvl(), 5);
  EXPECT_EQ(weapons->getReloadLvl(), 5);
  // At a tenth off per level, an unclamped 12 would take away 120 percent and make the time
  // negative.
  EXPECT_GT(weapons->core.reloadTime, 0) << "a level beyond the machine's never makes reloads instant";

  // This loads the map afresh, so nothing set by the first restore carries over. The negative
  // count is refused too, and the Pistol comes with its full 15.
  restore(w + "activeWeapon \"Sawed-Off\"; " + w + "secondWeapon Spoon; " + w + "currentBulletsInMagazine -3");
  EXPECT_EQ(weapons->active.weapon, "Pistol") << "an unknown weapon in hand becomes the Pistol";
  EXPECT_EQ(weapons->AmountOfWeapons, 1) << "an unknown carried weapon is left behind";
  EXPECT_EQ(weapons->active.magazine, 15);
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// Walks the whole catalogue, so a new row is covered without touching this test. An empty clip
// name means the weapon has no such sound and is skipped.
TEST_F(WeaponTest, EveryWeaponSoundIsAClipOfTheGame) {
  for (const WeaponDefinition& w : weaponCatalogue())
    for (std::string_view clip : {w.shotSound, w.reloadStartSound, w.reloadEndSound, w.emptySound})
      if (!clip.empty()) {
        EXPECT_NO_THROW(SoundManager::checkClip(std::string(clip), w.name)) << w.name << ": " << clip;
      }
  // The draw sound belongs to the controller rather than to a catalogue row, so the loop does not
  // reach it.
  EXPECT_NO_THROW(SoundManager::checkClip(weapons->sndEquipWeapon, "WeaponController"));
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

// The whole way: the app pauses mid-run, the menu continues it, and the
// weapons come back from "SaveData.es3" before the controller starts.
TEST_F(WeaponTest, AContinuedRunBringsBothWeaponsBack) {
  ready("Shotgun");
  weapons->setExtendedMag(true, 1);
  weapons->setBullets(4, 50);
  weapons->switchWeapon();
  weapons->setBullets(11, 200);
  // The pause has to come after the last change and before the menu, while the map and its weapons
  // still exist to be saved.
  engine().notifyAppPause(true);
  run("menu; frames 2");
  // Set before the map loads, since the load reads it to choose between a continued and a new run.
  engine().saves->put("loadSave", true);
  run("map House Normal; frames 2");
  auto* back = engine().world.findWithTag("WeaponController")->get<WeaponController>();
  EXPECT_EQ(back->active.weapon, "Pistol");
  EXPECT_EQ(back->active.magazine, 11);
  EXPECT_EQ(back->active.reserve, 200);
  EXPECT_EQ(back->second.weapon, "Shotgun");
  EXPECT_EQ(back->second.magazine, 4);
  EXPECT_EQ(back->second.reserve, 50);
  EXPECT_TRUE(back->second.attachments.extendedMag);
  EXPECT_EQ(back->second.magazineSize, 9) << "6 + 6 / 2 with the extended magazine";
}

}  // namespace
}  // namespace game::testing

namespace game::testing {
namespace {

/// Stands in for the pick-up: what a weapon dropped from the hands carries.
class DropProbe : public eng::Component {
  // The controller does not know this type and fills it by field name, so the names registered in
  // describe must match those it writes for a real pick-up.
  GRUBBLES_COMPONENT_BODY(DropProbe)
  std::string weaponName;
  // The defaults are false and zero so that a value the drop fails to hand over shows up in the
  // test.
  bool dropped = false, push = false, laserSights = false, extendedMag = false, grip = false, shotgunChoke = false,
       damageBoost = false, reloadSpeedUpgrade = false;
  int currentBulletsInMagazine = 0, totalBullets = 0, damageBoostLvl = 0, extendedMagLvl = 0, reloadSpeedLvl = 0;
};
void DropProbe::describe(eng::ClassBuilder& c) {
  c.field("weaponName", &DropProbe::weaponName)
      .field("dropped", &DropProbe::dropped)
      .field("push", &DropProbe::push)
      .field("laserSights", &DropProbe::laserSights)
      .field("extendedMag", &DropProbe::extendedMag)
      .field("grip", &DropProbe::grip)
      .field("shotgunChoke", &DropProbe::shotgunChoke)
      .field("damageBoost", &DropProbe::damageBoost)
      .field("reloadSpeedUpgrade", &DropProbe::reloadSpeedUpgrade)
      .field("currentBulletsInMagazine", &DropProbe::currentBulletsInMagazine)
      .field("totalBullets", &DropProbe::totalBullets)
      .field("damageBoostLvl", &DropProbe::damageBoostLvl)
      .field("extendedMagLvl", &DropProbe::extendedMagLvl)
      .field("reloadSpeedLvl", &DropProbe::reloadSpeedLvl);
}
GRUBBLES_COMPONENT(DropProbe)

TEST_F(WeaponTest, TheReplacedWeaponIsDroppedWithItsRoundsAndAttachments) {
  // The template must exist under this name before a weapon is replaced, as the controller spawns
  // its drop by name.
  engine().templates.add("DropProbe", nlohmann::json::parse(R"({"components": [{"type": "DropProbe"}]})"));
  weapons->droppedWeapon = "DropProbe";
  // The Uzi takes the free slot and drops nothing; the Rifle then pushes it out, which is why
  // exactly one drop is expected.
  ready("Uzi");
  weapons->setGrip(true);
  weapons->setDamageBoost(true, 3);
  weapons->setBullets(12, 99);
  ready("Rifle");
  std::vector<DropProbe*> drops = engine().world.each<DropProbe>().toVector();
  ASSERT_EQ(drops.size(), 1u);
  const DropProbe& d = *drops[0];
  EXPECT_EQ(d.weaponName, "Uzi");
  EXPECT_EQ(d.currentBulletsInMagazine, 12);
  EXPECT_EQ(d.totalBullets, 99);
  EXPECT_TRUE(d.grip && d.damageBoost);
  EXPECT_EQ(d.damageBoostLvl, 3);
  EXPECT_TRUE(d.dropped && d.push);
  EXPECT_NEAR(eng::distance(d.entity().position(), engine().world.find("Player")->position()), 0, 1e-3f);
}

}  // namespace
}  // namespace game::testing
