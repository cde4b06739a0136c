// The House's big boss: waking, phases by health, the summon, the charge
// that ends only on the walls, its death, and a continued run after it woke
// and after it died.
#include "game/enemies/boss/big_grubble_boss.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/content/templates_service.h"
#include "engine/core/content_error.h"
#include "engine/navigation/path_follower.h"
#include "engine/scene/entity.h"
#include "engine/ui/ui_widgets.h"
#include "game/common/game_events.h"
#include "game/enemies/boss/boss_health_bar.h"
#include "game/flow/enemy_controller.h"
#include "game/flow/round_manager.h"
#include "game/game_fixture.h"
#include "game/player/player_script.h"

namespace game::testing {

/// A stand-in for the weapon upgrade machine: it only answers "turnOn".
class TestMachine : public eng::Component {
  GRUBBLES_COMPONENT_BODY(TestMachine)
  bool on = false;
  void turnOn() { on = true; }
};
void TestMachine::describe(eng::ClassBuilder& c) {
  c.field("on", &TestMachine::on).operation("turnOn", &TestMachine::turnOn);
}
GRUBBLES_COMPONENT(TestMachine)

namespace {

const char* kBoss = "Big Grubble";
const char* kSleeper = "Sleeping Big Grubble";
/// The middle of the boss room.
const eng::Vec2 kRoomMiddle{12.64f, -6.56f};

class BossTest : public GameFixture {
 protected:
  void startHouse(const std::string& difficulty = "Normal") {
    run("map House " + difficulty + "; frames 1");
    player().critChance = -1;  // no critical hits
    keepPlayerAlive();
  }
  RoundManager& rounds() { return *engine().world.findWithTag("RoundManager")->get<RoundManager>(); }
  PlayerScript& player() { return *PlayerScript::current(); }
  eng::Entity* entity(const char* name) { return engine().world.find(name); }
  BigGrubble_Boss* boss() {
    eng::Entity* e = entity(kBoss);
    return e && e->activeSelf() ? e->get<BigGrubble_Boss>() : nullptr;
  }
  /// The exit block is in place.
  bool exitShut() {
    eng::Entity* block = engine().world.findWithTag("BossExitBlock");
    return block && block->activeInHierarchy();
  }
  /// Wakes the sleeper as a shot would and lets the wake-up animation end.
  BigGrubble_Boss& wake() {
    eng::Entity* sleeper = entity(kSleeper);
    EXPECT_NE(sleeper, nullptr);
    if (sleeper) sleeper->get<WakesWhenShot>()->wakeUp();
    run("frames 2");
    BigGrubble_Boss* b = boss();
    EXPECT_NE(b, nullptr) << "the boss is switched on";
    run("wait 2.5");
    EXPECT_FALSE(b->wakingUp) << "the wake-up animation hands over to the chase";
    return *b;
  }
  /// Puts the player somewhere and keeps it there.
  void placePlayer(eng::Vec2 at) { player().entity().setPosition(at); }
  void continueRun(bool saveFirst = true) {
    if (saveFirst) engine().notifyAppPause(true);
    run("menu; frames 2");
    engine().saves->put("loadSave", true);
    run("map House Normal; frames 2");
  }
};

TEST_F(BossTest, WakingStartsBossModeWithAFullBarScaledByDifficulty) {
  struct Case {
    const char* difficulty;
    float maxHp;
  };
  for (const Case& c : std::vector<Case>{{"Easy", 375}, {"Normal", 500}, {"Hard", 625}, {"Nightmare", 625}}) {
    startHouse(c.difficulty);
    EXPECT_FALSE(rounds().bossMode);
    BigGrubble_Boss& b = wake();
    EXPECT_EQ(entity(kSleeper), nullptr) << "the sleeper is gone";
    EXPECT_TRUE(engine().saves->getBool("BigGrubWokenUp", false));
    EXPECT_TRUE(rounds().bossMode);
    EXPECT_FLOAT_EQ(b.maxHp, c.maxHp) << c.difficulty;
    EXPECT_FLOAT_EQ(b.hp, c.maxHp);
    auto* bar = rounds().bossHealthBar.get();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->activeSelf());
    EXPECT_FLOAT_EQ(bar->get<BossHealthBar>()->healthBarFill.get()->get<eng::UIImage>()->fillAmount, 1);
    EXPECT_EQ(bar->get<BossHealthBar>()->bossNameText.get()->get<eng::UIText>()->text, "Big Grubble");
    EXPECT_NEAR(b.entity().localScale().x, 5, 1e-5) << "five times its size at full health";
    // Immune to what slows, moves or lures a Grubble, and pays nothing per hit.
    EXPECT_FALSE(b.iceable || b.burnable || b.pushable || b.taggable || b.followMine || b.useRoundSpeed || b.removable);
    const int points = player().getPoints();
    b.takeDamage(1, {0, 0});
    EXPECT_EQ(player().getPoints(), points);
    EXPECT_FALSE(b.tagged);
  }
}

TEST_F(BossTest, PhasesChangeAtTwoThirdsAndAThirdOfItsHealth) {
  struct Case {
    float hpAfter;  // of 500
    int phase;
    float actionTime, speed;
  };
  const std::vector<Case> cases{
      {500, 1, 7, 0.5f},  {331, 1, 7, 0.5f}, {330, 2, 7, 0.75f},  // exactly 66 % is phase 2
      {166, 2, 7, 0.75f}, {165, 3, 5, 0.9f},                      // exactly 33 % is phase 3
      {150, 3, 5, 0.9f},                                          // 70 % to 30 % in one hit goes straight to phase 3
  };
  startHouse();
  BigGrubble_Boss& b = wake();
  for (const Case& c : cases) {
    // The fight from the start again for each case.
    b.hp = b.maxHp;
    b.phase = 1;
    b.doActionTime = 7;
    b.setSpeedAndTex();
    if (c.hpAfter == 150) b.takeDamage(150, {0, 0});  // to 70 %
    b.takeDamage(b.hp - c.hpAfter, {0, 0});
    EXPECT_EQ(b.phase, c.phase) << c.hpAfter << " of 500";
    EXPECT_FLOAT_EQ(b.doActionTime, c.actionTime) << c.hpAfter;
    EXPECT_FLOAT_EQ(b.entity().get<eng::PathFollower>()->maxSpeed, c.speed) << c.hpAfter;
    EXPECT_NEAR(b.entity().localScale().x, c.hpAfter / 500 * 4 + 1, 1e-4) << "it shrinks as it loses health";
  }
}

TEST_F(BossTest, ABossWithoutItsLinksStopsTheLoadNamingIt) {
  startHouse();
  eng::SpawnOptions at;
  at.position = kRoomMiddle;
  try {
    eng::templates().spawn(engine().world, "BigGrubble_Boss", at);
    ADD_FAILURE() << "a boss with no exit block and no summon points was made";
  } catch (const eng::ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("BigGrubble_Boss"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("bossExitBlock"), std::string::npos) << e.what();
  }
}

TEST_F(BossTest, ItSummonsFourMinionsThatBossModeKeeps) {
  startHouse();
  BigGrubble_Boss& b = wake();
  b.entity().get<eng::PathFollower>()->canMove = false;
  EXPECT_EQ(EnemyController::Instance()->count(), 1);
  // Seven seconds from the boss's start, the wake-up included.
  run("wait 4.3");
  EXPECT_FALSE(b.busy);
  run("wait 0.4");
  EXPECT_TRUE(b.doingAction1) << "phase 1 only summons";
  EXPECT_EQ(EnemyController::Instance()->count(), 1) << "not before the wind-up and the scream";
  run("wait 2.6");
  EXPECT_FALSE(b.busy);
  EXPECT_FALSE(b.doingAction1);
  ASSERT_EQ(EnemyController::Instance()->count(), 5);
  for (const eng::EntityRef& ref : EnemyController::Instance()->enemyList) {
    auto* g = ref.get()->get<Grubble>();
    if (g == &b) continue;
    EXPECT_FALSE(g->removable);
    EXPECT_EQ(g->floor, player().floor);
  }
  EnemyController::Instance()->RemoveAllEnemies();
  run("frames 1");
  EXPECT_EQ(EnemyController::Instance()->count(), 5) << "neither the boss nor its minions are removable";
}

TEST_F(BossTest, TheChargeFlattensWhatIsInItsWayAndStopsOnTheWalls) {
  startHouse();
  BigGrubble_Boss& b = wake();
  b.takeDamage(200, {0, 0});  // phase 2: charges can come
  // Below the garden's tree, in a line with the exit block.
  b.entity().get<eng::PathFollower>()->teleport({12.64f, -6.7f});
  placePlayer({17.5f, -6.7f});
  // A Grubble, a barrel and a nail trap between the boss and the exit block.
  Grubble* grub = EnemyController::Instance()->spawnGrub(0, 50, {13.9f, -6.7f}, 0, 4)->get<Grubble>();
  grub->entity().get<eng::PathFollower>()->canMove = false;
  eng::SpawnOptions at;
  at.position = {14.6f, -6.75f};
  eng::templates().spawn(engine().world, "ExplosiveBarrel", at);
  at.position = {15.0f, -6.7f};
  const eng::EntityRef trap(eng::templates().spawn(engine().world, "Nailtrap", at));
  int blasts = 0;
  auto blast = engine().events.subscribe<ExplosionWentOff>([&](const ExplosionWentOff&) { ++blasts; });
  int kills = 0;
  auto listen = engine().events.subscribe<EnemyKilled>([&](const EnemyKilled& k) { kills += k.enemy != &b.entity(); });
  run("frames 1");

  b.busy = true;  // no other action in the way
  b.startAction2();
  run("wait 1.9");
  EXPECT_TRUE(b.aiming);
  EXPECT_NEAR(b.entity().up().x, 1, 0.05) << "it faces the player";
  run("wait 0.2");
  EXPECT_TRUE(b.running);
  run("wait 0.8");
  EXPECT_EQ(kills, 1) << "the Grubble in its path is crushed and paid for";
  EXPECT_EQ(blasts, 1) << "the barrel it ran into went off";
  EXPECT_EQ(trap.get(), nullptr) << "the nail trap is flattened";
  EXPECT_FALSE(b.running);
  EXPECT_TRUE(b.stunned) << "the exit block carries the walls' name";
  EXPECT_LT(b.entity().position().x, 15.4f) << "it never passes the wall";
  EXPECT_TRUE(b.stunnedParticles.get()->activeSelf());
  run("wait 3.6");
  EXPECT_FALSE(b.stunned);
  EXPECT_FALSE(b.doingAction2);
  EXPECT_FALSE(b.busy);
  EXPECT_FALSE(b.stunnedParticles.get()->activeSelf());
}

TEST_F(BossTest, AChargeHeldUpByWhatIsNotAWallEndsAsOnAWall) {
  startHouse();
  BigGrubble_Boss& b = wake();
  b.takeDamage(330, {0, 0});  // phase 2, small enough for the patio doorway
  b.entity().get<eng::PathFollower>()->teleport({12.64f, -6.4f});
  // Across the shut patio door, in the dining room: the door is no wall.
  placePlayer({9.5f, -6.4f});
  b.busy = true;
  b.startAction2();
  run("wait 2.1");
  ASSERT_TRUE(b.running);
  run("wait 0.3");
  EXPECT_TRUE(b.running) << "at the door, not yet held up for long";
  run("wait 0.7");
  EXPECT_FALSE(b.running);
  EXPECT_TRUE(b.stunned);
  EXPECT_GT(b.entity().position().x, 11.2f) << "the door held";
}

TEST_F(BossTest, ItsDeathTurnsTheHousesUpAGradeMachineOn) {
  startHouse();
  ASSERT_EQ(get("Up-A-Grade.UpAGrade.on"), "false");
  BigGrubble_Boss& b = wake();
  b.takeDamage(b.hp, {0, 0});
  EXPECT_EQ(get("Up-A-Grade.UpAGrade.on"), "true");
}

TEST_F(BossTest, ItsDeathEndsBossModeOpensTheWayAndTurnsTheMachineOn) {
  startHouse();
  eng::Entity* machine = engine().world.create("Up-A-Grade");
  auto* m = machine->add<TestMachine>();
  std::vector<int> achievements;
  auto listen =
      engine().events.subscribe<AchievementEarned>([&](const AchievementEarned& a) { achievements.push_back(a.id); });
  BigGrubble_Boss& b = wake();
  b.upAGrade = eng::EntityRef(machine);
  const int round = rounds().round;
  const int points = player().getPoints();
  ASSERT_TRUE(exitShut());
  b.takeDamage(b.hp, {0, 0});
  EXPECT_FALSE(b.alive);
  EXPECT_FALSE(rounds().bossMode);
  EXPECT_EQ(rounds().round, round + 1) << "the next round begins";
  EXPECT_FALSE(exitShut());
  EXPECT_TRUE(m->on);
  EXPECT_TRUE(engine().saves->getBool("BigGrubDead", false));
  EXPECT_NE(std::find(achievements.begin(), achievements.end(), achievement::kHouseMapCompleted), achievements.end());
  EXPECT_EQ(player().getPoints(), points + 1000);
  EXPECT_FALSE(rounds().bossHealthBar.get()->activeSelf());
  b.die();  // a second death changes nothing
  EXPECT_EQ(rounds().round, round + 1);
}

TEST_F(BossTest, AContinueAfterTheBossWokeBringsTheFightBack) {
  startHouse();
  continueRun();  // before it woke: it sleeps on, and wakes as before
  ASSERT_NE(entity(kSleeper), nullptr);
  EXPECT_EQ(boss(), nullptr);
  EXPECT_FALSE(rounds().bossMode);
  keepPlayerAlive();
  player().critChance = -1;
  BigGrubble_Boss& b = wake();
  b.takeDamage(200, {0, 0});
  ASSERT_EQ(b.phase, 2);
  continueRun();
  EXPECT_EQ(entity(kSleeper), nullptr);
  BigGrubble_Boss* again = boss();
  ASSERT_NE(again, nullptr) << "the boss is back, not a boss mode without a boss";
  EXPECT_TRUE(rounds().bossMode);
  EXPECT_FLOAT_EQ(again->hp, 300);
  EXPECT_FLOAT_EQ(again->maxHp, 500) << "the difficulty is not applied twice";
  EXPECT_EQ(again->phase, 2);
  EXPECT_EQ(EnemyController::Instance()->count(), 1);
  EXPECT_TRUE(exitShut());
  // The fight goes on to its end.
  run("wait 3");
  again->takeDamage(again->hp, {0, 0});
  EXPECT_FALSE(rounds().bossMode);
}

TEST_F(BossTest, AContinueAfterAWakeThatNoSaveRecordedStillHasItsBoss) {
  // The run was saved while the boss slept; it woke, and the game ended
  // before the next save. The wake is in the save; the boss's switch is not.
  startHouse();
  engine().notifyAppPause(true);
  engine().notifyAppPause(false);
  wake();
  continueRun(false);
  EXPECT_EQ(entity(kSleeper), nullptr);
  ASSERT_NE(boss(), nullptr);
  EXPECT_TRUE(rounds().bossMode);
}

TEST_F(BossTest, AContinueAfterTheBossDiedLeavesTheWayOpenAndTheRoundsRunning) {
  startHouse();
  BigGrubble_Boss& b = wake();
  b.takeDamage(b.hp, {0, 0});
  run("frames 2");
  const int round = rounds().round;
  continueRun();
  EXPECT_EQ(entity(kSleeper), nullptr);
  EXPECT_EQ(boss(), nullptr);
  EXPECT_FALSE(exitShut()) << "the way out stays open";
  EXPECT_FALSE(rounds().bossMode);
  EXPECT_EQ(rounds().round, round);
  run("wait 1");
  EXPECT_FALSE(rounds().bossMode) << "no boss start switches it on again";
  EXPECT_GE(EnemyController::Instance()->count() + rounds().grubLeftToSpawn, 1) << "the rounds go on";
}

}  // namespace
}  // namespace game::testing
