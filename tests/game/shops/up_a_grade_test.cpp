// The House's Up-A-Grade machine and its menu: off until a map event turns it
// on (and on again in a continued run), the menu stopping the game, levels
// bought one by one at rising prices, refusals at level 5 and without points,
// what each purchase does to the weapon in hand, and the choice between the
// two weapons carried.
#include <functional>
#include <string>

#include "engine/components/text_label.h"
#include "engine/content/template_library.h"
#include "engine/core/events_service.h"
#include "engine/core/time_service.h"
#include "engine/input/input.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/game_events.h"
#include "game/frontend/hud_counters.h"
#include "game/frontend/overlays/overlay_stack.h"
#include "game/shops/up_a_grade.h"
#include "game/shops/up_a_grade_menu.h"
#include "game/shops/upgrade_dots.h"
#include "weapons/weapon_fixture.h"

namespace game::testing {
namespace {

// Adds the House's machine, its menu and a count of full-upgrade achievements to the weapon tests.
// Purchases are made by calling the menu's operations by name, then checked on the weapon, the
// wallet and the labels.
class UpAGradeTest : public WeaponTest {
 protected:
  void SetUp() override {
    WeaponTest::SetUp();
    // No Grubbles come to interrupt the shopping.
    run("set tag:RoundManager.RoundManager.bossMode true");
    machine = engine().world.find("Up-A-Grade")->get<UpAGrade>();
    ASSERT_NE(machine, nullptr);
    // The menu is reached through the player's own reference and not by its name in the world.
    menu = player->upAGradeMenu.get()->get<UpAGradeMenu>();
    ASSERT_NE(menu, nullptr);
    // The subscription is kept in a member so that it lasts for the whole test; the handler writes
    // to this fixture.
    achievements_ = engine().events.subscribe<AchievementEarned>([this](const AchievementEarned& a) {
      if (a.id == achievement::kFullyUpgradedWeapon) ++fullUpgrades;
    });
  }
  /// The machine powered and its menu open over the weapon in hand.
  void openMenu() {
    run("call \"Up-A-Grade.UpAGrade.turnOn\"; call \"Up-A-Grade.UpAGrade.interact\"");
    frames(2);
    // A failed ASSERT leaves only this helper, not the calling test, which would then go on with
    // the menu closed.
    ASSERT_TRUE(menu->isOpen());
    ASSERT_TRUE(menu->init);
  }
  // Calls the operation directly, so it also reaches purchases whose button is hidden. The tests
  // use that to show that the menu itself refuses them.
  void press(const char* operation) { run(std::string("call \"Up-A-Grade Menu.UpAGradeMenu.") + operation + "\""); }
  // A button also counts as hidden when one of its parents is switched off.
  bool shown(const eng::EntityRef& button) { return button.get()->activeInHierarchy(); }
  std::string text(const eng::EntityRef& label) { return label.get()->get<eng::UIText>()->text; }
  int lit(const eng::EntityRef& dots) { return dots.get()->get<UpgradeDots>()->litCount(); }

  // Both pointers belong to the world loaded in SetUp; after another map command the machine has
  // to be looked up again.
  UpAGrade* machine = nullptr;
  UpAGradeMenu* menu = nullptr;
  int fullUpgrades = 0;

 private:
  eng::EventBus::Subscription achievements_;
};

// Tries the same interact call before and after turnOn, so the power is the only difference
// between nothing happening and the menu opening.
TEST_F(UpAGradeTest, TheHouseMachineWaitsForPowerThenOpensTheMenuThatStopsTheGame) {
  EXPECT_FALSE(machine->on) << "the House's machine starts off";
  EXPECT_FALSE(machine->onObjects.get()->activeSelf());
  run("call \"Up-A-Grade.UpAGrade.interact\"");
  frames(2);
  EXPECT_FALSE(menu->isOpen()) << "a machine without power opens nothing";
  EXPECT_FALSE(engine().saves->getBool("UpAGradeOn", false));

  run("call \"Up-A-Grade.UpAGrade.turnOn\"");
  EXPECT_TRUE(machine->on);
  EXPECT_TRUE(machine->onObjects.get()->activeSelf()) << "its lights come on";
  EXPECT_TRUE(engine().saves->getBool("UpAGradeOn", false)) << "the run save remembers it";

  run("call \"Up-A-Grade.UpAGrade.interact\"");
  frames(2);
  ASSERT_TRUE(menu->isOpen());
  EXPECT_TRUE(player->inMinigame);
  EXPECT_EQ(eng::time().timeScale(), 0.0f) << "the game stands still under the menu";
  EXPECT_EQ(text(menu->firstWeaponText), "Pistol");
  EXPECT_EQ(menu->firstWeaponImage.get()->get<eng::UIImage>()->sprite, "pistol_icon");
  EXPECT_FALSE(shown(menu->secondWeaponButton)) << "one weapon: nothing to choose";

  press("backButton");
  // Five frames are too few for the closing animation, while the half second below is enough.
  frames(5);
  EXPECT_TRUE(menu->isOpen()) << "the menu plays its closing animation first";
  run("wait 0.5");
  EXPECT_FALSE(menu->isOpen());
  // Closing has to undo both effects of opening, or the player would stay locked in a game that
  // stands still.
  EXPECT_FALSE(player->inMinigame);
  EXPECT_EQ(eng::time().timeScale(), 1.0f);
}

TEST_F(UpAGradeTest, UseAtAPoweredMachineOpensTheMenuAndPauseClosesIt) {
  eng::SpawnOptions o;
  // Puts the new machine right beside the player, within reach of the Use button.
  o.position = player->entity().position() + eng::Vec2{0, 0.3f};
  eng::Entity* e = engine().templates.spawn(engine().world, "UpAGrade", o);
  frames(3);
  EXPECT_TRUE(e->get<UpAGrade>()->on) << "a machine is on unless the map says otherwise";
  // Goes through the real button this time; press and release fall on separate frames so that both
  // are seen.
  run("button Use down");
  frames(1);
  run("button Use up");
  frames(2);
  ASSERT_TRUE(menu->isOpen());
  run("button Pause down");
  frames(1);
  run("button Pause up; wait 0.5");
  EXPECT_FALSE(menu->isOpen()) << "Pause (Escape, Start) is the back button";
  EXPECT_FALSE(player->paused) << "and opens no pause screen behind it";
  // The same Pause press must not also reach the pause screen, so no overlay may be left.
  EXPECT_TRUE(overlays().empty());
}

// Five damage levels at 5000, 10000, ... 25000: each shows its lights and the
// next price; the sixth press buys nothing and earns the full-upgrade
// achievement again; without the points nothing changes.
TEST_F(UpAGradeTest, DamageLevelsRiseOneByOneAtRisingPricesUpToFive) {
  // Five levels cost 75000, which leaves 5000 at the end.
  player->wallet.points = 80000;
  openMenu();
  EXPECT_EQ(text(menu->upgradeDamageCostText), "5000 points");
  EXPECT_EQ(lit(menu->damageUpgradeDots), 0);
  int points = 80000;
  for (int level = 1; level <= 5; ++level) {
    SCOPED_TRACE(level);
    press("purchaseUpgradeDamage");
    // The wallet goes 75000, 65000, 50000, 30000 and 5000.
    points -= 5000 * level;
    EXPECT_EQ(player->wallet.points, points);
    EXPECT_EQ(weapons->active.attachments.damageBoostLvl, level);
    EXPECT_EQ(lit(menu->damageUpgradeDots), level);
    // The label names the price of the next level: 10000 after the first purchase, and nothing
    // after the fifth.
    EXPECT_EQ(text(menu->upgradeDamageCostText), level < 5 ? std::to_string(5000 * (level + 1)) + " points" : "");
  }
  EXPECT_EQ(points, 5000);
  EXPECT_EQ(fullUpgrades, 1);
  // Half a point for each of five levels on top of 1, in line with the 2.0 that two levels give in
  // a later test.
  EXPECT_FLOAT_EQ(weapons->core.attackDamage, 3.5f);

  press("purchaseUpgradeDamage");
  EXPECT_EQ(player->wallet.points, 5000) << "nothing past level 5";
  EXPECT_EQ(weapons->active.attachments.damageBoostLvl, 5);
  EXPECT_EQ(fullUpgrades, 2) << "the press at level 5 earns the achievement again";

  EXPECT_EQ(text(menu->upgradeReloadCostText), "2500 points") << "the reload price ignores the damage level";
  // 500 points short of the first reload level.
  player->wallet.points = 2000;
  press("purchaseUpgradeReload");
  EXPECT_EQ(player->wallet.points, 2000) << "too poor";
  EXPECT_EQ(weapons->active.attachments.reloadSpeedLvl, 0);
  EXPECT_TRUE(engine().world.first<PointsTextScript>()->refusing()) << "the points counter shows the refusal";
}

// A level past five (a hand-edited save, the console) reads as five: five
// lights, no price, nothing more sold.
TEST_F(UpAGradeTest, ALevelFromOutsideTheFiveShowsFiveLightsAndSellsNothing) {
  weapons->active.attachments.extendedMag = true;
  // Written straight to the weapon, past what the menu would sell. The menu reads it as 5 when it
  // opens.
  weapons->active.attachments.extendedMagLvl = 9;
  player->wallet.points = 50000;
  openMenu();
  EXPECT_EQ(menu->ammoLvl, 5);
  EXPECT_EQ(lit(menu->ammoUpgradeDots), 5);
  EXPECT_EQ(text(menu->upgradeAmmoCostText), "");
  // There are points enough for any magazine level, so only the full level can be the reason for
  // the refusal.
  press("purchaseUpgradeAmmo");
  EXPECT_EQ(player->wallet.points, 50000);
}

TEST_F(UpAGradeTest, EachPurchaseChangesTheWeaponInHandAsItsLevelSays) {
  struct Row {
    const char* weapon;
    const char* purchase;
    int times;
    bool upgradedVariant;
    const char* what;
    float expected;
  };
  const Row rows[] = {
      {"Pistol", "purchaseUpgradeDamage", 2, false, "damage", 2.0f},
      {"Katana", "purchaseUpgradeDamage", 1, false, "damage", 4.5f},
      {"Pistol", "purchaseUpgradeReload", 5, false, "reload", 0.75f},
      {"Shotgun", "purchaseUpgradeAmmo", 3, false, "magazine", 15},
      {"Shotgun", "purchaseUpgradeAmmo", 3, false, "reserve", 160},
      {"Pistol", "purchaseUpgradeAmmo", 1, true, "magazine", 45},
      {"Uzi", "purchaseLaserSights", 1, false, "spread", 12.5f},
      {"Uzi", "purchaseGrip", 1, false, "spread", 12.5f},
      {"Shotgun", "purchaseChoke", 1, false, "fan", 0.5f},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.weapon) + " " + r.purchase + " " + r.what);
    ready(r.weapon);
    // Clears what an earlier row bought for the same weapon; the stats have to be worked out again
    // afterwards, or they would still include it.
    weapons->active.attachments = {};
    if (r.upgradedVariant) {
      // The flag is set first and the weapon chosen again after it, so that the weapon is set up
      // as its upgraded variant.
      weapons->setWeaponUpgraded(true);
      weapons->setWeapon(r.weapon);
    } else {
      weapons->refreshWeaponStats();
    }
    player->wallet.points = 100000;
    openMenu();
    for (int i = 0; i < r.times; ++i) press(r.purchase);
    // Picks the number named in the row; any name not listed here, such as fan, reads the
    // shotgun's accuracy.
    const float got = std::string(r.what) == "damage"     ? weapons->core.attackDamage
                      : std::string(r.what) == "reload"   ? weapons->core.reloadTime
                      : std::string(r.what) == "magazine" ? static_cast<float>(weapons->active.magazineSize)
                      : std::string(r.what) == "reserve"  ? static_cast<float>(weapons->active.maxTotalBullets)
                      : std::string(r.what) == "spread"   ? weapons->modes.weaponMaxAccuracy
                                                          : weapons->shotgunAccuracy;
    EXPECT_FLOAT_EQ(got, r.expected);
    press("backButton");
    run("wait 0.5");
    ASSERT_FALSE(menu->isOpen());
    // Back to the plain variant, so the next row does not inherit this one.
    weapons->setWeaponUpgraded(false);
  }
}

TEST_F(UpAGradeTest, TheThirdMagazineLevelRefillsAPistolWithThreeRoundsLeft) {
  // Starts nearly empty, so a refill cannot be confused with a magazine that was already full.
  weapons->setBullets(3, 100);
  player->wallet.points = 20000;
  openMenu();
  for (int i = 0; i < 3; ++i) press("purchaseUpgradeAmmo");
  EXPECT_EQ(player->wallet.points, 20000 - 3000 - 6000 - 9000);
  // Together 749 rounds against the 103 at the start, so the purchases hand out ammunition as well
  // as raising the limits.
  EXPECT_EQ(weapons->active.magazine, 37);
  EXPECT_EQ(weapons->active.reserve, 712);
  // The laser sights exist on the weapon but stay off, as a magazine upgrade must not switch them
  // on.
  EXPECT_TRUE(weapons->laserSightsObj.get() && !weapons->laserSightsObj.get()->activeSelf());
}

TEST_F(UpAGradeTest, OnlyTheUpgradesAWeaponCanUseAreShownAndSold) {
  struct Row {
    const char* weapon;
    bool magazineAndReload, sightsAndGrip, choke;
  };
  const Row rows[] = {{"Katana", false, false, false}, {"Uzi", true, true, false}, {"Shotgun", true, false, true}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.weapon);
    ready(r.weapon);
    player->wallet.points = 100000;
    openMenu();
    EXPECT_TRUE(shown(menu->damageButton));
    EXPECT_EQ(shown(menu->extendedMagButton), r.magazineAndReload);
    EXPECT_EQ(shown(menu->reloadSpeedButton), r.magazineAndReload);
    EXPECT_EQ(shown(menu->laserSightsButton), r.sightsAndGrip);
    EXPECT_EQ(shown(menu->gripButton), r.sightsAndGrip);
    EXPECT_EQ(shown(menu->chokeButton), r.choke);
    // Pressed for all three weapons, although only the Shotgun shows the button.
    press("purchaseChoke");
    EXPECT_EQ(weapons->active.attachments.shotgunChoke, r.choke) << "a hidden upgrade is never sold";
    press("purchaseChoke");
    // One choke costs 4000, so two presses on the Shotgun leave 96000 and the other weapons leave
    // the wallet untouched.
    EXPECT_EQ(player->wallet.points, r.choke ? 96000 : 100000) << "a choke already fitted is not sold twice";
    EXPECT_EQ(text(menu->chokeCostText), r.choke ? "" : "4000 points");
    press("backButton");
    run("wait 0.5");
  }
}

// The menu's buttons answer every device: the keyboard and the gamepad start
// on the damage button and move along the grid, the mouse and touch press
// where they point.
TEST_F(UpAGradeTest, TheButtonsWorkWithTheMouseTheKeysTheGamepadAndTouch) {
  ready("Uzi");
  player->wallet.points = 100000;
  auto& input = engine().input;
  // Works out the middle when it is called, so the pointer follows the button to wherever the
  // layout has put it.
  auto middle = [](const eng::EntityRef& button) {
    const eng::Rect r = button.get()->get<eng::UIRect>()->screenRect();
    return eng::Vec2{r.x + r.w / 2, r.y + r.h / 2};
  };
  struct Case {
    const char* how;
    std::function<void(bool down)> press;
    int damageLevel;
  };
  // The cases build on one another: each device buys one more damage level on the same Uzi, so
  // their order and the expected levels belong together.
  const Case cases[] = {
      {"Return", [&](bool down) { input.setKey("Return", down); }, 1},
      {"the gamepad's A", [&](bool down) { input.setGamepadButton("a", down); }, 2},
      {"a click", [&](bool down) { input.setMousePosition(middle(menu->damageButton)), input.setMouseButton(1, down); },
       3},
      {"a tap",
       [&](bool down) {
         const eng::Vec2 at = middle(menu->damageButton);
         // The same finger number goes down and up, which makes the two calls one tap.
         down ? input.touchDown(3, at) : input.touchUp(3, at);
       },
       4},
  };
  openMenu();
  // Right from the damage button, where the keys start, is the laser sights'.
  run("key Right down; frames 1; key Right up; frames 1; key Return down; frames 1; key Return up; frames 1");
  EXPECT_TRUE(weapons->active.attachments.laserSights);
  // Moves back to the damage button, where the key and gamepad cases expect to start.
  run("key Left down; frames 1; key Left up; frames 1");
  for (const Case& c : cases) {
    // Press and release each get a frame of their own, so every case is one separate press for the
    // next to follow.
    c.press(true);
    frames(1);
    c.press(false);
    frames(1);
    EXPECT_EQ(weapons->active.attachments.damageBoostLvl, c.damageLevel) << c.how;
  }
  // After a click or a tap, Enter still buys an upgrade rather than switching weapons.
  run("key Return down; frames 1; key Return up; frames 1");
  EXPECT_EQ(weapons->active.weapon, "Uzi");
  EXPECT_EQ(weapons->active.attachments.damageBoostLvl, 5);
}

// The weapon being upgraded is always the one in hand: choosing the carried
// weapon switches the slots, and it stays in hand, with its upgrades, after
// the menu closes; the other keeps its own.
TEST_F(UpAGradeTest, ChoosingTheCarriedWeaponUpgradesItAndLeavesItInHand) {
  ready("Uzi");  // the Pistol is carried
  player->wallet.points = 20000;
  openMenu();
  EXPECT_EQ(text(menu->firstWeaponText), "Uzi");
  ASSERT_TRUE(shown(menu->secondWeaponButton));
  EXPECT_EQ(text(menu->secondWeaponText), "Pistol");
  EXPECT_EQ(menu->secondWeaponImage.get()->get<eng::UIImage>()->sprite, "pistol_icon");
  EXPECT_FALSE(menu->firstWeaponButton.get()->get<eng::UIButton>()->interactable) << "the chosen one";
  press("purchaseGrip");
  EXPECT_TRUE(weapons->active.attachments.grip);

  // Swaps the two slots, so from here on the Pistol is active and the Uzi is second.
  press("setSecondWeapon");
  EXPECT_EQ(weapons->active.weapon, "Pistol");
  EXPECT_FALSE(menu->firstWeaponChosen);
  EXPECT_FALSE(shown(menu->gripButton)) << "the Pistol has no spread to steady";
  EXPECT_EQ(text(menu->firstWeaponText), "Uzi") << "the labels stay as they were when the menu opened";
  // Bought after the switch, so it must land on the Pistol and leave the Uzi at reload level 0, as
  // checked at the end.
  press("purchaseUpgradeReload");
  EXPECT_EQ(weapons->active.attachments.reloadSpeedLvl, 1);
  EXPECT_FLOAT_EQ(weapons->core.reloadTime, 1.35f);
  // Without a check for this, a second press would swap the Uzi back into the hand.
  press("setSecondWeapon");
  EXPECT_EQ(weapons->active.weapon, "Pistol") << "choosing the chosen weapon again switches nothing";

  press("backButton");
  run("wait 0.5");
  ASSERT_FALSE(menu->isOpen());
  EXPECT_EQ(weapons->active.weapon, "Pistol") << "the chosen weapon stays in hand";
  EXPECT_TRUE(weapons->drawing()) << "and is drawn once play goes on";
  EXPECT_TRUE(weapons->second.attachments.grip) << "the Uzi keeps its grip";
  EXPECT_EQ(weapons->second.attachments.reloadSpeedLvl, 0);
  // One grip at 3000 and one reload level at 2500 leave 14500; switching weapons costs nothing.
  EXPECT_EQ(player->wallet.points, 20000 - 3000 - 2500);
}

// A continued run finds the machine as the saved flag left it.
TEST_F(UpAGradeTest, AContinuedRunFindsTheMachineOn) {
  run("call \"Up-A-Grade.UpAGrade.turnOn\"");
  // Pausing the app writes the run to the save, including the machine's flag.
  engine().notifyAppPause(true);
  run("menu; frames 2");
  // Set before the map loads, so that the House starts as a continued run and not as a new one.
  engine().saves->put("loadSave", true);
  run("map House Normal; frames 2");
  // Looked up again because the fixture's machine belonged to the world that was left.
  auto* again = engine().world.find("Up-A-Grade")->get<UpAGrade>();
  EXPECT_TRUE(again->on);
  EXPECT_TRUE(again->onObjects.get()->activeSelf());
}

}  // namespace
}  // namespace game::testing
