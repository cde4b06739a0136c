// A Grubble's damage contract on the House: hits, criticals, the one death
// and its rewards, speed by health and state, burning, freezing, knock-back
// and the drop roll.
#include "game/enemies/grubble.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/navigation/path_follower.h"
#include "engine/scene/entity.h"
#include "game/common/game_events.h"
#include "game/flow/enemy_controller.h"
#include "game/flow/round_manager.h"
#include "game/game_fixture.h"
#include "game/player/player_script.h"

namespace game::testing {
namespace {

// Each test starts from a loaded House where boss mode holds the round flow back and critical hits
// are off, so whatever happens to a Grubble comes from the test itself. Tests call the Grubble's
// methods directly and read its fields at once, or let game time pass with a "wait" command when a
// timer is under test.
class GrubbleTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run("map House Normal; frames 1");
    // No round flow in the way: nothing spawns, no round ends.
    rounds().setBossMode(true);
    player().critChance = -1;  // no critical hits unless a test asks
  }
  RoundManager& rounds() { return *engine().world.findWithTag("RoundManager")->get<RoundManager>(); }
  PlayerScript& player() { return *PlayerScript::current(); }
  void frame() { app_->frame(engine().options().frameTime); }
  /// A started normal Grubble of `hp` health, spawned in `round`, standing still far from the player.
  Grubble* grub(float hp = 10, int round = 4) {
    eng::Entity* e = EnemyController::Instance()->spawnGrub(0, hp, {12, -1}, 0, round);
    e->get<eng::PathFollower>()->canMove = false;
    frame();
    return e->get<Grubble>();
  }
};

// No frame runs between the calls, so the dead Grubble can still be hit. The first hit takes
// health from 3 to -2 and pays 10 + 100, the second pays only its own 10, and the two direct
// deaths pay nothing.
TEST_F(GrubbleTest, AKillPaysOnceHoweverOftenItDies) {
  int kills = 0;
  auto listen = engine().events.subscribe<EnemyKilled>([&](const EnemyKilled&) { ++kills; });
  Grubble* g = grub(3);
  const int points = player().getPoints();
  const int xp = player().xp;
  g->takeDamage(5, {0, 0});
  EXPECT_FALSE(g->alive);
  EXPECT_LT(g->hp, 0) << "health may go below zero";
  // Later hits in the same frame (a shotgun's other pellets), a second die, the forwarder.
  g->takeDamage(5, {0, 0});
  g->die();
  g->dieForwarder();
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(player().getPoints(), points + 10 + 10 + 100) << "each hit pays, the kill once";
  EXPECT_EQ(player().xp, xp + 5);
  // The registry drops the Grubble during the death itself, not on a later frame.
  EXPECT_EQ(EnemyController::Instance()->count(), 0);
}

TEST_F(GrubbleTest, TheCriticalChanceDoublesAHit) {
  struct Case {
    float critChance;
    float hpLeft;
  };
  // A hit of 1 on 10 health leaves 9 without a critical and 8 with one. A chance of 250 still
  // doubles only once.
  for (const Case& c : std::vector<Case>{{-1, 9}, {100, 8}, {250, 8}}) {
    player().critChance = c.critChance;
    Grubble* g = grub(10);
    g->takeDamage(1, {0, 0});
    EXPECT_EQ(g->hp, c.hpLeft) << "critChance " << c.critChance;
    g->Remove();
  }
}

TEST_F(GrubbleTest, SpeedFollowsHealthRoundAndState) {
  struct Case {
    float hpPercent;
    int round;
    bool climbing, iced, tagged;
    float multiplier;
  };
  // Health is set straight on a Grubble with a maximum of 100, so the number is also the
  // percentage. In the last row round 1 gives 0.5 and the three states together an eighth, hence
  // 1/16: the factors multiply.
  const std::vector<Case> cases{
      {100, 4, false, false, false, 1},    {80, 4, false, false, false, 1},  // 80 % is still unhurt
      {79, 4, false, false, false, 0.75f}, {60, 4, false, false, false, 0.75f},   {30, 4, false, false, false, 0.5f},
      {10, 4, false, false, false, 0.25f}, {100, 1, false, false, false, 0.5f},   {100, 2, false, false, false, 0.7f},
      {100, 3, false, false, false, 0.9f}, {100, 1, true, true, true, 1.0f / 16},
  };
  for (const Case& c : cases) {
    Grubble* g = grub(100, c.round);
    g->hp = c.hpPercent;
    g->climbing = c.climbing;
    g->iced = c.iced;
    g->tagged = c.tagged;
    // Writing the fields changes no speed by itself; this call works out the multiplier and hands
    // it to the path follower.
    g->setSpeedAndTex();
    EXPECT_NEAR(g->speedMultiplier, c.multiplier, 1e-6f) << c.hpPercent << "% in round " << c.round;
    // The follower gets the multiplier times 0.7, so 79 % health in round 4 walks at 0.525.
    EXPECT_NEAR(g->entity().get<eng::PathFollower>()->maxSpeed, c.multiplier * 0.7f, 1e-6f);
    g->Remove();
  }
}

// The hit leaves 9 of 10 health, still above the 80 % line, so the halved speed comes from the tag
// alone.
TEST_F(GrubbleTest, AHitSlowsForHalfASecond) {
  Grubble* g = grub(10);
  g->takeDamage(1, {0, 0});
  EXPECT_TRUE(g->tagged);
  EXPECT_NEAR(g->speedMultiplier, 0.5f, 1e-6f);
  run("wait 0.6");
  EXPECT_FALSE(g->tagged);
  EXPECT_NEAR(g->speedMultiplier, 1.0f, 1e-6f);
}

// The second ignition at 0.6 s restarts the count. At 1.5 s nothing has burnt yet, though a timer
// from the first ignition would have ticked at 1.0 s. The first tick falls at 1.6 s, and ten ticks
// of 1 damage take 100 down to 90.
TEST_F(GrubbleTest, FireBurnsTenTicksASecondApartStartingOverAtEachIgnition) {
  Grubble* g = grub(100);
  g->setOnFire(true, 1);
  run("wait 0.6");
  g->setOnFire(true, 1);  // standing in the flames again
  run("wait 0.9");
  EXPECT_EQ(g->hp, 100) << "no tick until a second after the last ignition";
  run("wait 0.2");
  EXPECT_EQ(g->hp, 99);
  run("wait 12");
  EXPECT_EQ(g->hp, 90) << "ten ticks, then the fire goes out";
  EXPECT_FALSE(g->onFire);
}

TEST_F(GrubbleTest, FireAndIceExcludeEachOther) {
  Grubble* g = grub(100);
  g->setOnFire(true, 1);
  g->setIced(true);
  EXPECT_FALSE(g->iced) << "a burning Grubble does not freeze";
  g->setOnFire(false, 0);
  g->setIced(true);
  EXPECT_TRUE(g->iced);
  g->setOnFire(true, 1);
  EXPECT_FALSE(g->iced) << "fire thaws";
  // Set while the Grubble burns, so the next call shows that even putting the fire out is refused.
  g->burnable = false;
  g->setOnFire(false, 0);
  EXPECT_TRUE(g->onFire) << "an unburnable Grubble ignores fire either way";
}

// The two waits bracket a length of 15 s: still frozen at 14.9 s, thawed by 15.1 s.
TEST_F(GrubbleTest, AFreezeEndsAfterItsLength) {
  Grubble* g = grub(100);
  g->setIced(true);
  run("wait 14.9");
  EXPECT_TRUE(g->iced);
  run("wait 0.2");
  EXPECT_FALSE(g->iced);
}

TEST_F(GrubbleTest, OneKnockBackAtATimeAndAZeroDirectionPushesNowhere) {
  Grubble* g = grub(10);
  auto* follower = g->entity().get<eng::PathFollower>();
  g->push({0, 0}, true, 500, 0.5f);
  EXPECT_TRUE(g->pushing);
  EXPECT_EQ(g->pushDir.x, 0);
  EXPECT_EQ(g->pushDir.y, 0);
  EXPECT_FALSE(follower->enabled());
  // Had this push replaced the first, its length of 5 would keep the Grubble pushed well past the
  // 0.6 s wait below.
  g->push({1, 0}, false, 500, 5);
  EXPECT_EQ(g->pushTimeLength, 0.5f) << "a push while one runs is ignored";
  run("wait 0.6");
  EXPECT_FALSE(g->pushing);
  EXPECT_TRUE(follower->enabled());
  // Normalising a zero vector divides by zero, and a NaN that reached the position would stay
  // there.
  EXPECT_TRUE(std::isfinite(g->entity().position().x) && std::isfinite(g->entity().position().y));
}

TEST_F(GrubbleTest, TheDropRollComparesChancePlusHalfTheLuck) {
  struct Case {
    int chance, luck, kills, drops;
  };
  // The chances lie at the extremes so that the random roll cannot sway the counts. In the last
  // row -3 + 4 / 2 = -1, the same as the row before it, which never drops; adding the full luck
  // would give 1.
  for (const Case& c : std::vector<Case>{{100, 0, 20, 20}, {-1, 0, 20, 0}, {-3, 4, 20, 0}}) {
    int drops = 0;
    auto listen = engine().events.subscribe<PowerUpDropped>([&](const PowerUpDropped&) { ++drops; });
    player().luckPoints = c.luck;
    for (int i = 0; i < c.kills; ++i) {
      Grubble* g = grub(1);
      g->powerUpChance = c.chance;
      g->die();
    }
    EXPECT_EQ(drops, c.drops) << "chance " << c.chance << ", luck " << c.luck;
  }
}

TEST_F(GrubbleTest, ABiteCostsAHeartOnContactButNotJustOffTheStairs) {
  Grubble* g = grub(10);
  eng::Entity* p = engine().world.find("Player");
  run("wait 1.1");  // past the player's own grace at the start of play
  const int hearts = player().getHp();
  // Off the stairs next to the player: the first 0.8 s of play bring no bite.
  g->moveByStairs(p->position() + eng::Vec2{0, 0.3f}, 0);
  g->entity().get<eng::PathFollower>()->canMove = true;  // it walks on into the player
  run("wait 0.5");
  EXPECT_FALSE(g->canGrubAttack());
  EXPECT_EQ(player().getHp(), hearts) << "touching, but too soon after the stairs";
  // Stopped before it is moved away, so it cannot walk back into contact while the wait runs. The
  // two half seconds add up to 1.0 s, past the 0.8 s without bites.
  g->entity().get<eng::PathFollower>()->canMove = false;
  g->entity().get<eng::PathFollower>()->teleport(p->position() + eng::Vec2{0, 0.8f});
  run("wait 0.5");
  EXPECT_TRUE(g->canGrubAttack());
  g->entity().get<eng::PathFollower>()->canMove = true;
  // Stops at the first lost heart, or after 300 frames if no bite comes.
  for (int i = 0; i < 300 && player().getHp() == hearts; ++i) frame();
  EXPECT_EQ(player().getHp(), hearts - 1) << "a new contact bites";
}

}  // namespace
}  // namespace game::testing
