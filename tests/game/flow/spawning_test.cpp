// Rounds and spawning on the House: special rounds, the cap of 50, spawn
// groups, boss mode, the last Grubble's speed-up, and bad spawn data.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/navigation/path_follower.h"
#include "engine/scene/entity.h"
#include "engine/ui/ui_widgets.h"
#include "game/enemies/grubble.h"
#include "game/flow/enemy_controller.h"
#include "game/flow/round_manager.h"
#include "game/flow/spawn_points.h"
#include "game/flow/spawner_script.h"
#include "game/game_fixture.h"

namespace game::testing {
namespace {

// Each test starts from a freshly loaded House on Normal with one frame run, so round 1 is the
// baseline the tests count from. Tests then set the public counters by hand and either call the
// spawner directly, which needs no frame, or run frames to let the game act by itself.
class SpawningTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run("map House Normal; frames 1");
  }
  // The accessors look their object up on each call and keep no pointer, so they still work after
  // a test goes to the menu and loads the map again. Pointers a test took before such a reload
  // must not be used after it.
  eng::World& world() { return engine().world; }
  RoundManager& rounds() { return *world().findWithTag("RoundManager")->get<RoundManager>(); }
  SpawnerScript& spawner() { return *world().find("Spawner")->get<SpawnerScript>(); }
  EnemyController& registry() { return *EnemyController::Instance(); }
  SpawnPointManager& points() { return *world().findWithTag("SpawnPointManager")->get<SpawnPointManager>(); }
  void frame() { app_->frame(engine().options().frameTime); }
  std::string bannerText() { return world().find("RoundText")->get<eng::UIText>()->text; }
  /// Spawns n Grubbles through the spawner at once and returns their templates.
  std::vector<std::string> spawnKinds(int n) {
    std::vector<std::string> kinds;
    for (int i = 0; i < n; ++i) {
      // A spawn takes one off this count, so it is put back to 1 each time. After the helper it
      // stands at 0 with none of its Grubbles left alive, and a frame run in that state can start
      // the next round.
      rounds().grubLeftToSpawn = 1;
      spawner().spawn();
      kinds.push_back(registry().spawnedGrub->templateName());
      // Removing each Grubble before the next spawn keeps the number alive far below the cap of
      // 50, which runs of 120 or 400 spawns would otherwise reach. The template name has to be
      // read first.
      registry().spawnedGrub->get<Grubble>()->Remove();
    }
    return kinds;
  }
};

TEST_F(SpawningTest, EveryFifthRoundSpawnsSpecialKindsOnlyAndShowsAYellowBanner) {
  // nextRound() adds one, so setting 4 leads into round 5, the first multiple of five.
  rounds().round = 4;
  rounds().nextRound();
  ASSERT_EQ(rounds().round, 5);
  EXPECT_TRUE(spawner().spawnOnlySpecial);
  const std::set<std::string> special{"Grub_Red",   "Grub_Slime", "Grub_Splitter",
                                      "Grub_Stone", "Grub_Gold",  "Grub_Fast"};
  std::set<std::string> seen;
  // The number of draws is high so that no kind is missed by chance: with six equally likely
  // kinds, 120 draws would leave one out about twice in a billion runs.
  for (const std::string& kind : spawnKinds(120)) {
    EXPECT_TRUE(special.count(kind)) << kind << " in a special round";
    seen.insert(kind);
  }
  EXPECT_EQ(seen, special) << "each of kinds 1 to 6 comes up";
  // The banner swaps its number during its animation.
  rounds().grubLeftToSpawn = 10;
  // No frame has run since nextRound(), and the round was set from 1 to 4 by hand, so this text
  // can only come from nextRound() writing the number it is leaving. The 10 left to spawn keep
  // round 5 from ending during the wait.
  EXPECT_EQ(bannerText(), "Round 4");
  run("wait 1");
  EXPECT_EQ(bannerText(), "Round 5");
  const eng::Color c = world().find("RoundText")->get<eng::UIText>()->color;
  EXPECT_EQ(c.b < 0.1f && c.r > 0.9f, true) << "yellow";

  // Round 6 must clear the flag again, or the special kinds would carry on into ordinary rounds.
  rounds().nextRound();
  EXPECT_FALSE(spawner().spawnOnlySpecial);
}

TEST_F(SpawningTest, OrdinaryRoundsAreMostlyNormalAndNeverMini) {
  int normal = 0;
  // With one in five special, 400 spawns should give about 80 special and 320 normal. The bounds
  // below allow 40 either way, which is five standard deviations of 8.
  const auto kinds = spawnKinds(400);
  for (const std::string& kind : kinds) {
    EXPECT_NE(kind, "Grub_Mini");
    normal += kind == "Grubble_Normal";
  }
  // One in five is special; the seeded stream keeps this exact run near it.
  EXPECT_GT(normal, 280);
  EXPECT_LT(normal, 360);
}

TEST_F(SpawningTest, FiftyAliveHoldTheNextSpawnUntilTheFrameAfterADeath) {
  rounds().grubLeftToSpawn = 60;
  // With no interval the cap is the only thing that can hold spawning back. Of the 60 to spawn, 50
  // come out and 10 remain, and the frames beyond the fiftieth show that the cap holds.
  spawner().spawnTime = 0;  // a spawn every frame
  for (int i = 0; i < 70; ++i) frame();
  ASSERT_EQ(registry().count(), SpawnerScript::kMaxEnemies);
  EXPECT_EQ(rounds().grubLeftToSpawn, 10) << "the held-back spawns wait";

  // die() takes the Grubble off the registry at once, so the count drops to 49 before any frame
  // runs.
  registry().enemyList.front()->get<Grubble>()->die();
  EXPECT_EQ(registry().count(), 49);
  frame();
  EXPECT_EQ(registry().count(), 50) << "the held-back spawn comes in the very next frame";
  EXPECT_EQ(rounds().grubLeftToSpawn, 9);
  // One death frees one place only: the count is back at 50, so this frame must leave the 9 alone.
  frame();
  EXPECT_EQ(rounds().grubLeftToSpawn, 9);
}

TEST_F(SpawningTest, TheNextRoundBeginsTheFrameAfterTheLastGrubbleDies) {
  rounds().grubLeftToSpawn = 1;
  spawner().spawn();
  ASSERT_EQ(rounds().grubLeftToSpawn, 0);
  // Nothing is left to spawn, but the round also needs the last Grubble dead before it can end.
  frame();
  ASSERT_EQ(rounds().round, 1) << "a Grubble is still alive";
  Grubble* last = registry().enemyList.front()->get<Grubble>();
  // One point more than its health makes the hit deadly whatever kind was spawned.
  last->takeDamage(last->hp + 1, {0, 0});
  frame();
  EXPECT_EQ(rounds().round, 2);
  // grubToSpawn is the round's total and stays put, while grubLeftToSpawn counts down from it.
  // They are equal only until the first spawn.
  EXPECT_EQ(rounds().grubToSpawn, 10);
  EXPECT_EQ(rounds().grubLeftToSpawn, 10);
  EXPECT_EQ(engine().saves->getInt("round", 0), 2);
  // The first Grubble of the new round comes one interval (4.7 s) later.
  run("wait 4.5");
  EXPECT_EQ(rounds().grubLeftToSpawn, 10);
  // The two waits add up to 4.9 s, so the checks at 4.5 s and 4.9 s enclose the 4.7 s interval
  // with 0.2 s to spare on each side.
  run("wait 0.4");
  EXPECT_EQ(rounds().grubLeftToSpawn, 9);
}

TEST_F(SpawningTest, TheLastGrubbleIsSpedUpOncePerRound) {
  rounds().grubLeftToSpawn = 2;
  spawner().spawn();
  spawner().spawn();
  frame();
  Grubble* first = registry().enemyList.front()->get<Grubble>();
  EXPECT_EQ(first->maxSpeed, 0.7f) << "two alive: no speed-up";
  // This leaves one alive with none to spawn, the two conditions that make a Grubble the last of
  // its round.
  registry().enemyList.back()->get<Grubble>()->die();
  frame();
  EXPECT_EQ(first->maxSpeed, 1.25f);
  // Putting the old speed back by hand exposes a repeat: if the speed-up were set again on a later
  // frame, the value would return to 1.25.
  first->maxSpeed = 0.7f;
  for (int i = 0; i < 5; ++i) frame();
  EXPECT_EQ(first->maxSpeed, 0.7f) << "applied once";
}

TEST_F(SpawningTest, BossModeClearsRemovableEnemiesAndHoldsTheRound) {
  keepPlayerAlive();
  rounds().grubLeftToSpawn = 3;
  for (int i = 0; i < 3; ++i) spawner().spawn();
  frame();
  // The flag has to be set before boss mode begins, because setBossMode(true) clears the others
  // during the call: three alive become one.
  registry().enemyList[1]->get<Grubble>()->setRemovable(false);
  rounds().grubLeftToSpawn = 4;
  rounds().setBossMode(true);
  EXPECT_EQ(registry().count(), 1) << "the boss's own stays";
  // Twenty seconds would cover several spawns at an interval like round 2's 4.7 s, so an unchanged
  // count of 4 means spawning is held and not merely slow.
  run("wait 20");
  EXPECT_EQ(rounds().grubLeftToSpawn, 4) << "no spawns in boss mode";
  EXPECT_EQ(rounds().round, 1);
  EXPECT_FALSE(world().find("GrubsLeft")->get<eng::UIText>()->enabled()) << "the counter hides";
  // The round moves on inside this call, without a frame, although 4 are still to spawn and one
  // enemy is alive. The usual end-of-round conditions do not apply here.
  rounds().setBossMode(false);
  EXPECT_EQ(rounds().round, 2) << "beating the boss starts the next round at once";
}

TEST_F(SpawningTest, AGroupOpensOnceAndOnlyItsPoints) {
  EXPECT_EQ(points().activeCount(), 4) << "the starting area";
  // Opening a group moves its points from the waiting list to the active one, so the size is taken
  // beforehand to show that exactly two left it.
  const std::size_t waiting = points().spawnPoints.size();
  points().addActiveSpawnPoints(3);
  ASSERT_EQ(points().activeCount(), 6);
  // New points go on the end of the active list: the four starting ones keep places 0 to 3 and
  // group 3 takes 4 and 5.
  for (std::size_t i = 4; i < 6; ++i) EXPECT_EQ(points().activeSpawnPoints[i]->get<SpawnPoint>()->spawnPointID, 3);
  for (const auto& p : points().spawnPoints) EXPECT_NE(p->get<SpawnPoint>()->spawnPointID, 3);
  EXPECT_EQ(points().spawnPoints.size(), waiting - 2);
  // Group 3 has no waiting points any more and group 42 has none at all, so neither call may add a
  // point or list one twice.
  points().addActiveSpawnPoints(3);
  points().addActiveSpawnPoints(42);
  EXPECT_EQ(points().activeCount(), 6);
}

TEST_F(SpawningTest, WithoutAnActivePointSpawningWaitsWithOneWarning) {
  int warnings = 0;
  auto old = eng::setLogSink([&](eng::LogLevel level, std::string_view text) {
    warnings += level == eng::LogLevel::Warning && text.find("no active spawn point") != std::string_view::npos;
  });
  // Only the active list is emptied. The waiting points stay, which is why group 1 can still be
  // opened further down.
  points().activeSpawnPoints.clear();
  rounds().grubLeftToSpawn = 3;
  spawner().spawnTime = 0;
  // With no interval, spawning is due on each of these 30 frames, yet the warning may appear once
  // only and the count to spawn must not be used up.
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(rounds().grubLeftToSpawn, 3);
  EXPECT_EQ(registry().count(), 0);
  EXPECT_EQ(warnings, 1);
  points().addActiveSpawnPoints(1);
  frame();
  frame();
  EXPECT_LT(rounds().grubLeftToSpawn, 3) << "spawning resumes once a room opens";
  // The sink writes to a local of this test, so the old one has to be back before the test
  // returns.
  eng::setLogSink(old);
}

// Spawn points that vanish at run time, or a group with none, never stall
// the round or flood the log: spawning waits, with one warning each.
TEST_F(SpawningTest, AnEmptyGroupOrVanishedPointsSkipSpawningWithOneWarningEach) {
  std::vector<std::string> warnings;
  auto old = eng::setLogSink([&](eng::LogLevel level, std::string_view text) {
    // The text is only a view, so it is copied into a string to outlast the call.
    if (level == eng::LogLevel::Warning) warnings.emplace_back(text);
  });
  points().addActiveSpawnPoints(42);
  points().addActiveSpawnPoints(42);
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("group 42 has no points"), std::string::npos) << warnings[0];
  // Group 0 is the starting area, whose points are already active. It has none waiting either, but
  // unlike group 42 it is known, so it stays silent.
  points().addActiveSpawnPoints(0);
  EXPECT_EQ(warnings.size(), 1u) << "a group opened again is no fault";

  // Every open point goes with its room.
  for (const eng::EntityRef& p : points().activeSpawnPoints) world().destroy(p.get());
  frame();
  rounds().grubLeftToSpawn = 3;
  spawner().spawnTime = 0;
  for (int i = 0; i < 30; ++i) frame();
  EXPECT_EQ(rounds().grubLeftToSpawn, 3);
  EXPECT_EQ(registry().count(), 0);
  // The test destroyed the entities and did not touch the list, so the drop from 4 to 0 shows that
  // the manager drops dead references itself.
  EXPECT_EQ(points().activeCount(), 0) << "the vanished points are forgotten";
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_NE(warnings[1].find("no active spawn point"), std::string::npos) << warnings[1];
  eng::setLogSink(old);
}

TEST_F(SpawningTest, ALureMinePlacedBeforeASpawnDrawsTheNewGrubbleToo) {
  eng::Entity* mine = world().create("Mine");
  // The registry remembers the mine and hands it to Grubbles spawned later. A bare entity will do,
  // as only its identity and active state matter here.
  registry().setActiveMine(mine);
  rounds().grubLeftToSpawn = 1;
  spawner().spawn();
  eng::Entity* grub = registry().spawnedGrub.get();
  EXPECT_EQ(grub->get<Grubble>()->activeMine.get(), mine);
  frame();
  auto* follower = grub->get<eng::PathFollower>();
  EXPECT_EQ(follower->target.get(), mine) << "it walks to the mine";
  mine->setActive(false);
  frame();
  EXPECT_EQ(follower->target.get(), world().find("Player")) << "a switched-off mine lures no one";
  // The mine is switched on again first, so that the null result below is due to its destruction
  // and not to its being inactive.
  mine->setActive(true);
  world().destroy(mine);
  frame();
  EXPECT_EQ(registry().getActiveMine(), nullptr) << "nor does a destroyed one";
}

// Spawn data that cannot work stops the load with the object named.
TEST_F(SpawningTest, BadSpawnDataIsALoadErrorNamingTheObject) {
  struct Case {
    std::string templ;
    nlohmann::json overrides;
    std::string mentions;
  };
  // Each row supplies valid values for whatever is checked before the fault it aims at. The floor
  // row, for example, gives a good spawnPointID of 0 so that the load gets as far as floor 7.
  const std::vector<Case> cases{
      {"SpawnPoint", {}, "spawnPointID is missing"},
      {"SpawnPoint", {{"SpawnPoint.spawnPointID", -2}}, "spawnPointID"},
      {"SpawnPoint", {{"SpawnPoint.spawnPointID", 0}, {"SpawnPoint.floor", 7}}, "floor"},
      {"EnemyController", {{"EnemyController.Grub_Stone", "Grub_Pebble"}}, "Grub_Pebble"},
      {"RoundManager",
       {{"RoundManager.spawnerObject", {{"find", "Spawner"}}},
        {"RoundManager.enemyController", {{"find", "Enemy Controller"}}},
        {"RoundManager.zombieNumber", -3}},
       "zombieNumber"},
      {"RoundManager",
       {{"RoundManager.spawnerObject", {{"find", "Spawner"}}},
        {"RoundManager.enemyController", {{"find", "Enemy Controller"}}},
        {"RoundManager.difficulty", "Impossible"}},
       "\"Impossible\" has no row"},
      {"Spawner",
       {{"SpawnerScript.roundManager", {{"find", "RoundManager"}}},
        {"SpawnerScript.enemyController", {{"find", "Enemy Controller"}}},
        {"SpawnerScript.spawnPointManager", {{"find", "SpawnPointManager"}}},
        {"SpawnerScript.maxEnemies", 0}},
       "maxEnemies"},
      {"Spawner", {}, "roundManager"},
  };
  for (const Case& c : cases) {
    eng::SpawnOptions options;
    options.overrides = c.overrides;
    try {
      engine().templates.spawn(world(), c.templ, options);
      // Reached only if the spawn did not throw. An exception of another type is not caught here
      // and fails the test as well.
      ADD_FAILURE() << c.templ << " loaded";
    } catch (const eng::ContentError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.mentions), std::string::npos) << c.templ << ": " << what;
      // The message must name the entity, which for EnemyController is spelled "Enemy Controller",
      // with a space. For the other templates the two names are the same.
      EXPECT_NE(what.find(c.templ == "Spawner"           ? "Spawner"
                          : c.templ == "EnemyController" ? "Enemy Controller"
                                                         : c.templ),
                std::string::npos)
          << "names the object: " << what;
    }
  }
}

// An enemy template that cannot make a working Grubble stops the load too.
TEST_F(SpawningTest, ABrokenGrubbleTemplateIsALoadErrorNamingKindAndTemplate) {
  // These two are the valid parts. The rows below leave one out or spoil a single field, several
  // just past the limit, such as 101 for a chance of 0 to 100, so that one check is tested at a
  // time.
  const nlohmann::json follower = {{"type", "PathFollower"}};
  const nlohmann::json groans = nlohmann::json::array({"groan1"});
  struct Case {
    nlohmann::json components;
    std::string mentions;
  };
  const std::vector<Case> cases{
      {nlohmann::json::array({follower}), "carries no Grubble"},
      {nlohmann::json::array({{{"type", "Grubble"}, {"sndGroansList", groans}}}), "PathFollower"},
      {nlohmann::json::array({follower, {{"type", "Grubble"}}}), "sndGroansList"},
      {nlohmann::json::array({follower, {{"type", "Grubble"}, {"sndGroansList", groans}, {"maxHp", 0}}}), "maxHp"},
      {nlohmann::json::array({follower, {{"type", "Grubble"}, {"sndGroansList", {"groan9"}}}}), "groan9"},
      {nlohmann::json::array({follower, {{"type", "Grubble"}, {"sndGroansList", groans}, {"powerUpChance", 101}}}),
       "powerUpChance must be 0 to 100"},
      {nlohmann::json::array({follower, {{"type", "Grubble"}, {"sndGroansList", groans}, {"floor", 5}}}),
       "floor must be -1 to 4"},
      {nlohmann::json::array({follower, {{"type", "Grubble"}, {"sndGroansList", groans}, {"deathWorth", -100}}}),
       "deathWorth must be 0 or more"},
      {nlohmann::json::array({follower, {{"type", "Grubble"}, {"sndGroansList", groans}, {"tagTime", "long"}}}),
       "tagTime"},
      {nlohmann::json::array({follower, {{"type", "Grubble"}, {"sndGroansList", groans}, {"onFireTakeDamageTime", 0}}}),
       "onFireTakeDamageTime"},
  };
  int n = 0;
  for (const Case& c : cases) {
    // The counter gives each case its own template name, Grub_Broken0 to Grub_Broken9, so no case
    // meets the template of an earlier one.
    const std::string name = "Grub_Broken" + std::to_string(n++);
    engine().templates.add(name, {{"name", name}, {"components", c.components}});
    eng::SpawnOptions options;
    // The broken template takes the Grub_Gold slot, which the registry numbers as kind 5. Loading
    // the controller alone must report it, before any Grubble is spawned.
    options.overrides = {{"EnemyController.Grub_Gold", name}};
    try {
      engine().templates.spawn(world(), "EnemyController", options);
      ADD_FAILURE() << c.mentions << ": loaded";
    } catch (const eng::ContentError& e) {
      const std::string what = e.what();
      EXPECT_NE(what.find(c.mentions), std::string::npos) << what;
      EXPECT_NE(what.find("kind 5"), std::string::npos) << what;
      EXPECT_NE(what.find(name), std::string::npos) << what;
    }
  }
  EXPECT_EQ(EnemyController::Instance(), &registry()) << "the map's registry stays the one in use";
}

TEST_F(SpawningTest, AContinuedRunResumesTheRoundWithItsGrubbles) {
  keepPlayerAlive();
  rounds().round = 3;
  rounds().nextRound();  // round 4: 17 Grubbles on "Normal"
  run("wait 12");
  const int left = rounds().grubLeftToSpawn;
  const int alive = registry().count();
  ASSERT_GT(alive, 0);
  Grubble* hurt = registry().enemyList.front()->get<Grubble>();
  // An unusual health serves as a mark to recognise this Grubble by after the reload. 1.25 is
  // exact in binary, so it can be compared with ==.
  hurt->hp = 1.25f;
  const float addHp = spawner().addHp;
  // The counts are read and the wound is set before the pause, so the saved state is the one
  // compared below.
  engine().notifyAppPause(true);

  run("menu; frames 2");
  // This flag makes the next map load continue the saved run. Without it the map would begin again
  // at round 1.
  engine().saves->put("loadSave", true);
  run("map House Normal; frames 2");
  EXPECT_EQ(rounds().round, 4);
  EXPECT_EQ(rounds().grubToSpawn, 17);
  EXPECT_EQ(rounds().grubLeftToSpawn, left);
  EXPECT_FLOAT_EQ(spawner().addHp, addHp) << "the health growth is not stepped again";
  EXPECT_EQ(registry().count(), alive) << "the restored Grubbles list themselves";
  bool found = false;
  // The whole list is searched because the restored Grubbles need not come back in their old
  // order.
  for (const auto& ref : registry().enemyList) found = found || ref->get<Grubble>()->hp == 1.25f;
  EXPECT_TRUE(found) << "a restored Grubble keeps its health";
}

// The banner fades out on the previous round's number and back in on the new
// one; a map's first banner has no previous round and never reads "Round 0"
// (nor, on a continue, the round before the saved one).
TEST_F(SpawningTest, TheFirstBannerOfAMapShowsItsOwnRoundThroughItsWholeAnimation) {
  // Collects each different text seen over the given time at 60 frames a second, so 3 seconds
  // means 180 samples. A wrong number shown for a single frame is enough to fail the comparison.
  const auto bannerDuring = [&](float seconds) {
    std::set<std::string> shown;
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      frame();
      shown.insert(bannerText());
    }
    return shown;
  };
  EXPECT_EQ(bannerDuring(3), std::set<std::string>{"Round 1"}) << "a fresh run";

  keepPlayerAlive();
  rounds().round = 6;
  rounds().nextRound();
  EXPECT_EQ(bannerDuring(3), (std::set<std::string>{"Round 6", "Round 7"})) << "a round change shows both";
  engine().notifyAppPause(true);
  run("menu; frames 2");
  engine().saves->put("loadSave", true);
  // No extra frames are asked for here, so that sampling starts as early as possible and would
  // catch a brief "Round 6".
  run("map House Normal");
  // Confirms that the run really was continued, since a fresh one would be in round 1 and make the
  // banner check meaningless.
  ASSERT_EQ(rounds().round, 7);
  EXPECT_EQ(bannerDuring(3), std::set<std::string>{"Round 7"}) << "a continued run";
}

TEST_F(SpawningTest, TheRemainingCountNeverGoesBelowZero) {
  rounds().grubLeftToSpawn = 2;
  // Taking 5 from 2 must stop at 0 and not give -3.
  rounds().reduceGrubLeftToSpawn(5);
  EXPECT_EQ(rounds().grubLeftToSpawn, 0);
}

}  // namespace
}  // namespace game::testing
