// Points, scrap, items, the interaction target and the flat field names of
// the player's parts, on the House with its HUD.
#include "engine/app/engine.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/game_events.h"
#include "game/frontend/hud_counters.h"
#include "game/frontend/hud_floating_numbers.h"
#include "game/frontend/hud_hearts.h"
#include "game/frontend/hud_inventory_icons.h"
#include "game/frontend/power_up_name_text.h"
#include "game/player/player_script.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

class PlayerWalletTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Longer than the one-second limit on purchases, so the limit cannot swallow a test's first
    // purchase.
    run("map House Normal; wait 1.2");
    player = engine().world.first<PlayerScript>();
    ASSERT_NE(player, nullptr);
  }
  /// Texts of the floating numbers showing now.
  std::vector<std::string> floatingNumbers() {
    std::vector<std::string> texts;
    // Finished numbers go back to a pool and may still exist in the world, so only active ones
    // count as showing.
    for (auto* n : engine().world.each<PointFloatingNumber>())
      if (n->entity().activeInHierarchy()) texts.push_back(n->entity().get<eng::UIText>()->text);
    return texts;
  }
  PlayerScript* player = nullptr;
};

// Needs no map or fixture, because the rule is a static function of its three arguments. Part tens
// are dropped: 49 skill points give a factor of 1 + 4 = 5, so 10 doubled becomes 100.
TEST(PlayerWalletRules, PointsAreDoubledThenMultipliedByWholeTensOfPointGain) {
  struct Case {
    int base;
    bool doublePoints;
    int pointGain;
    int credited;
  };
  const Case cases[] = {{10, false, 0, 10},   {100, true, 0, 200},   {100, true, 10, 400},
                        {100, false, 9, 100}, {100, false, 25, 300}, {10, true, 49, 100}};
  for (const Case& c : cases)
    EXPECT_EQ(PlayerWallet::pointsWorth(c.base, c.doublePoints, c.pointGain), c.credited)
        << c.base << (c.doublePoints ? " doubled" : "") << " with " << c.pointGain << " point-gain points";
}

// Follows one payment through everything that reports it. The 100 becomes 100 * 2 * 2 = 400, which
// takes the starting 500 to 900, and the counter, the floating number and the event must all agree
// on the credited amount, not the base one.
TEST_F(PlayerWalletTest, AKillUnderDoublePointsAndTenSkillPointsCreditsFourTimesAndShowsIt) {
  int published = 0;
  auto listen = engine().events.subscribe<PointsEarned>([&](const PointsEarned& e) { published += e.points; });
  // The flag and the skill points are set before the payment, because the credited amount is
  // worked out when the points are added.
  run("set Player.PlayerScript.doublePointsActive true; set Player.PlayerScript.pointGainPoints 10");
  run("call Player.PlayerScript.addPoints 100; frames 1");
  EXPECT_EQ(get("Player.PlayerScript.points"), "900");
  EXPECT_EQ(get("Points.UIText.text"), "900");
  EXPECT_EQ(floatingNumbers(), std::vector<std::string>{"+400"});
  EXPECT_EQ(published, 400) << "the statistics hear the credited amount";
  run("wait 1.5");
  EXPECT_TRUE(floatingNumbers().empty()) << "a number goes back to its pool when it has floated";
}

// Tells two kinds of false apart: an attempt that comes too early is ignored silently, while one
// the player cannot afford makes the counter show a refusal.
TEST_F(PlayerWalletTest, APurchaseWithinASecondOfTheLastIsIgnoredUnlessTimeStandsStill) {
  EXPECT_TRUE(player->checkIfEnoughPoints(100));
  player->removePoints(100);
  EXPECT_EQ(player->wallet.points, 400);
  run("frames 1");
  EXPECT_EQ(floatingNumbers(), std::vector<std::string>{"-100"});
  run("wait 0.5");
  EXPECT_FALSE(player->checkIfEnoughPoints(100)) << "half a second later: ignored";
  auto* counter = engine().world.first<PointsTextScript>();
  EXPECT_FALSE(counter->refusing()) << "an ignored attempt gives no feedback";
  // With time stopped, a limit measured in play time could never run out, so purchases have to be
  // let through, even twice in a row.
  engine().time.setTimeScale(0);
  EXPECT_TRUE(player->checkIfEnoughPoints(100)) << "in a menu, no limit";
  EXPECT_TRUE(player->checkIfEnoughPoints(100));
  engine().time.setTimeScale(1);
  // Past the limit again, so the next false can come only from the price, which is one point more
  // than the 400 held.
  run("wait 1.1");
  EXPECT_FALSE(player->checkIfEnoughPoints(401)) << "too poor";
  EXPECT_EQ(player->wallet.points, 400) << "a refusal deducts nothing";
  EXPECT_TRUE(counter->refusing()) << "the counter shows the refusal";
  run("wait 0.5");
  EXPECT_FALSE(counter->refusing());
}

TEST_F(PlayerWalletTest, ScrapHasNoTimeLimitAndShowsItsGainOverThePlayer) {
  // The player holds exactly 1000 here. Asking deducts nothing, so the second call succeeds as
  // well and the gain of 25 ends at 1025.
  EXPECT_TRUE(player->checkIfEnoughScrap(1000));
  EXPECT_TRUE(player->checkIfEnoughScrap(1000)) << "no one-second limit for scrap";
  EXPECT_FALSE(player->checkIfEnoughScrap(1001));
  EXPECT_TRUE(engine().world.first<ScrapMetalCounter>()->refusing());
  player->addScrap(25);
  run("frames 1");
  EXPECT_EQ(get("Scrap.UIText.text"), "x1025");
  EXPECT_EQ(get("with:PowerUpNameText.TextLabel.text"), "+25 scrap metal!");
  run("wait 2");
  EXPECT_EQ(engine().world.first<PowerUpNameText>(), nullptr) << "the text removes itself";
}

// Neighbouring icons are 95 apart and the row is centred on 0. Three icons stand at -95, 0 and 95;
// taking out the middle one leaves two, which close up to 47.5 on either side.
TEST_F(PlayerWalletTest, ItemIconsStayCentredAsItemsComeAndGo) {
  auto* icons = engine().world.first<InventoryIcons>();
  ASSERT_NE(icons, nullptr);
  auto xs = [&] {
    std::vector<float> v;
    for (int i = 0; i < icons->iconCount(); ++i) v.push_back(icons->iconX(i));
    return v;
  };
  run("call Player.PlayerScript.addItem \"Fuse 1\"");
  EXPECT_EQ(xs(), std::vector<float>{0});
  run("call Player.PlayerScript.addItem \"Fuse 2\"; call Player.PlayerScript.addItem \"Fuse 3\"");
  EXPECT_EQ(xs(), (std::vector<float>{-95, 0, 95}));
  run("call Player.PlayerScript.removeItem \"Fuse 2\"");
  EXPECT_EQ(xs(), (std::vector<float>{-47.5f, 47.5f}));
  EXPECT_EQ(get("Player.PlayerScript.itemList"), "[Fuse 1, Fuse 3]");
  // Removing an item that is not held must leave the row as it was.
  run("call Player.PlayerScript.removeItem Screwdriver");  // not held: nothing
  EXPECT_EQ(icons->iconCount(), 2);
}

// Each entity that wants to be used asks whether it is the target. The holder renews its distance
// by asking again, another takes over only when strictly nearer, and a target that is switched off
// or destroyed no longer counts.
TEST_F(PlayerWalletTest, TheNearestUsableEntityIsTheTargetAndAGoneTargetBlocksNobody) {
  eng::World& w = engine().world;
  const eng::Vec2 at = player->entity().position();
  eng::Entity* far = w.create("Far Box");
  eng::Entity* near = w.create("Near Box");
  far->setPosition(at + eng::Vec2{2, 0});
  near->setPosition(at + eng::Vec2{1, 0});

  EXPECT_TRUE(player->checkClosestTarget(far)) << "the only one asking";
  EXPECT_TRUE(player->checkClosestTarget(far)) << "asking again refreshes it";
  EXPECT_TRUE(player->checkClosestTarget(near)) << "strictly nearer takes over";
  EXPECT_FALSE(player->checkClosestTarget(far));
  near->setPosition(at + eng::Vec2{2, 0});
  // This call renews the stored distance from 1 to 2. Both boxes are now equally far away, despite
  // their names, so the next check is a true tie.
  EXPECT_TRUE(player->checkClosestTarget(near)) << "the target refreshes its distance";
  EXPECT_FALSE(player->checkClosestTarget(far)) << "an equal distance does not take over";

  player->setInteractTimer();
  EXPECT_FALSE(player->checkClosestTarget(near)) << "nothing reacts right after an interaction";
  // The block after an interaction is short: 0.2 s later the same entity is accepted again.
  run("wait 0.2");
  EXPECT_TRUE(player->checkClosestTarget(near));

  near->setActive(false);
  // The far box is no nearer than the target, so it can win only because an inactive target is
  // disregarded.
  EXPECT_TRUE(player->checkClosestTarget(far)) << "a switched-off target counts as none";
  near->setActive(true);
  // Either box may hold the target at this point. The code below works with whichever it is.
  ASSERT_TRUE(player->checkClosestTarget(near) || player->checkClosestTarget(far));
  w.destroy(player->interaction.target.get());
  // The reference must read null once its entity is destroyed. The box that was not destroyed then
  // becomes the next to ask; if the reference still held something, this would be null and the
  // assertion below would stop the test.
  eng::Entity* other = player->interaction.target.get() == nullptr ? (far->destroyed() ? near : far) : nullptr;
  ASSERT_NE(other, nullptr);
  EXPECT_TRUE(player->checkClosestTarget(other)) << "a destroyed target counts as none";

  player->releaseTarget(other);
  EXPECT_EQ(player->interaction.target.get(), nullptr);
  // Releasing also puts the distance back to 100, so the old target's distance cannot keep later
  // ones out.
  EXPECT_FLOAT_EQ(player->interaction.targetDistance, 100);
}

// Points, health, keys and speed live in separate parts of the player, but the console and the
// save reach them by plain names on PlayerScript. The values are set by name, read from the parts,
// then taken through a save and a load.
TEST_F(PlayerWalletTest, PartFieldsKeepTheirFlatNamesInTheConsoleAndTheSave) {
  run("set Player.PlayerScript.points 1234; set Player.PlayerScript.hp 1; set Player.PlayerScript.armoredHealth 1");
  run("set Player.PlayerScript.keyList \"[Garage Key]\"; set Player.PlayerScript.maxSpeed 2.5");
  EXPECT_EQ(player->wallet.points, 1234);
  EXPECT_EQ(player->vitals.hp, 1);
  EXPECT_EQ(player->inventory.keyList, std::vector<std::string>{"Garage Key"});
  EXPECT_FLOAT_EQ(player->motion.maxSpeed, 2.5f);
  run("call Player.PlayerScript.addItem Flashlight; frames 1");

  // Pausing the app is what stores the game here. The order matters: save while the player still
  // exists, leave for the menu, set loadSave, and only then load the map.
  engine().notifyAppPause(true);
  run("menu; frames 2");
  engine().saves->put("loadSave", true);
  run("map House Normal; frames 2");
  // Read by name through the console, since the map has been loaded anew and the player pointer
  // from SetUp belongs to the earlier scene.
  EXPECT_EQ(get("Player.PlayerScript.points"), "1234");
  EXPECT_EQ(get("Player.PlayerScript.hp"), "1");
  EXPECT_EQ(get("Player.PlayerScript.keyList"), "[Garage Key]");
  EXPECT_EQ(get("Player.PlayerScript.itemList"), "[Flashlight]");
  auto* hearts = engine().world.first<HeartControllerScript>();
  EXPECT_EQ(hearts->heartCount(), 4) << "three hearts and the armoured one";
  // The row has room for 3 + 1 = 4 hearts, but only 1 + 1 = 2 are full, because health was saved
  // at 1.
  EXPECT_EQ(hearts->fullCount(), 2) << "one heart and the armoured one";
  EXPECT_EQ(engine().world.first<InventoryIcons>()->iconCount(), 1);

  // A damaged save cannot give more hearts than the row holds, nor fewer than none.
  run("set Player.PlayerScript.hp 99; set Player.PlayerScript.armoredHealth -3");
  engine().notifyAppPause(true);
  run("menu; frames 2");
  engine().saves->put("loadSave", true);
  run("map House Normal; frames 2");
  // After the round trip 99 is cut to the 3 hearts of Normal, and -3 armour is raised to 0.
  EXPECT_EQ(get("Player.PlayerScript.hp"), "3");
  EXPECT_EQ(get("Player.PlayerScript.armoredHealth"), "0");
  EXPECT_EQ(engine().world.first<HeartControllerScript>()->fullCount(), 3);
}

}  // namespace
}  // namespace game::testing
