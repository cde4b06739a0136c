// Arrows, rockets and grenades in flight and on impact.
#include <cmath>

#include "engine/components/sprite_renderer.h"
#include "game/weapons/explosions/explosion_script.h"
#include "game/weapons/projectiles/arrow_script.h"
#include "game/weapons/projectiles/grenade.h"
#include "game/weapons/projectiles/rocket_projectile_script.h"
#include "weapon_fixtures.h"

namespace game::testing {
namespace {

class ProjectileTest : public WeaponWorldTest {
 protected:
  int blasts() const { return blasts_; }
  void SetUp() override {
    WeaponWorldTest::SetUp();
    blastSub_ = engine().events.subscribe<ExplosionWentOff>([this](const ExplosionWentOff&) { ++blasts_; });
  }

 private:
  int blasts_ = 0;
  eng::EventBus::Subscription blastSub_;
};

// --- Arrow ---------------------------------------------------------------------

TEST_F(ProjectileTest, AnArrowThatMissesIsGoneAfterTenUnits) {
  eng::Entity* arrow = launch("Arrow", {0, 0}, -90);  // facing +x
  frames(45);                                         // 0.9 s at 10 units per second
  EXPECT_TRUE(arrow->activeSelf());
  EXPECT_NEAR(arrow->position().x, 9, 0.3f);
  frames(10);
  EXPECT_FALSE(arrow->activeSelf()) << "back in its pool";
}

// The bow sets speed and damage on the arrow it gets, whether from a pool
// (before switching it on) or freshly spawned (after, as a spawn starts it).
TEST_F(ProjectileTest, TheLauncherSetsTheSpeedHoweverTheArrowWasMade) {
  eng::Entity* pooled = launch("Arrow", {0, 0}, -90, [](eng::Entity& e) { e.get<ArrowScript>()->speed = 5; });
  eng::Entity* spawned = engine().spawn("Arrow", {0, 2}, -90);
  spawned->get<ArrowScript>()->speed = 5;
  frames(50);
  EXPECT_NEAR(pooled->position().x, 5, 0.15f);
  EXPECT_NEAR(spawned->position().x, 5, 0.15f);
}

TEST_F(ProjectileTest, AnArrowSticksInAnEnemyHurtsItOnceAndStaysThirtySeconds) {
  TargetDummy* target = enemy({1.5f, 0.05f});
  frames(1);
  eng::Entity* arrow = launch("Arrow", {0, 0}, -90, [](eng::Entity& e) { e.get<ArrowScript>()->attackDamage = 7; });
  frames(20);
  auto* script = arrow->get<ArrowScript>();
  ASSERT_TRUE(script->collided);
  ASSERT_EQ(target->hits.size(), 1u);
  EXPECT_FLOAT_EQ(target->hits[0].damage, 7);
  EXPECT_EQ(arrow->parent(), &target->entity()) << "it rides with what it hit";
  EXPECT_EQ(arrow->get<eng::SpriteRenderer>()->sprite, "arrow_half");
  // It turns to face the enemy's centre, in whole degrees.
  const eng::Vec2 look = script->lookDir;
  EXPECT_FLOAT_EQ(arrow->rotation(), std::nearbyint(std::atan2(look.y, look.x) * 57.29578f - 90));
  const eng::Vec2 offset = arrow->position() - target->entity().position();
  target->entity().setPosition({1.5f, 1});
  frames(2);
  EXPECT_NEAR(arrow->position().x, 1.5f + offset.x, 0.02f) << "moves with the enemy";
  EXPECT_NEAR(arrow->position().y, 1 + offset.y, 0.02f);
  frames(50 * 29);
  EXPECT_TRUE(arrow->activeSelf());
  EXPECT_EQ(target->hits.size(), 1u) << "an arrow hits at most once";
  frames(60);
  EXPECT_FALSE(arrow->activeSelf());
}

TEST_F(ProjectileTest, AnArrowInAWallSeenFromBelowSinksIn) {
  thing({0, 1}, "Untagged")->get<eng::BoxCollider2D>()->setSize({2, 0.2f});
  thing({1, 0}, "Untagged")->get<eng::BoxCollider2D>()->setSize({0.2f, 2});
  frames(1);
  eng::Entity* up = launch("Arrow", {0, 0}, 0);
  eng::Entity* side = launch("Arrow", {0.3f, 0.4f}, -90);
  frames(15);
  ASSERT_TRUE(up->get<ArrowScript>()->collided);
  ASSERT_TRUE(side->get<ArrowScript>()->collided);
  // The up-flying arrow's tip met the wall's lower face (at y 0.9) and went 0.12 further.
  EXPECT_GT(up->position().y, 0.9f - 0.11f + 0.12f - 0.05f);
  EXPECT_LT(side->position().x, 0.9f) << "from the side it stays where it struck";
}

// --- Rocket --------------------------------------------------------------------

// Point-blank: the rocket's own damage first, then the blast's; with double
// damage each of the two doubles at its own start.
TEST_F(ProjectileTest, ARocketAtPointBlankDealsItsOwnDamageAndTheBlasts) {
  PlayerScript* p = player({-5, -5});
  for (bool doubled : {false, true}) {
    SCOPED_TRACE(doubled);
    p->powerUps.doubleDamage.active = doubled;
    TargetDummy* target = enemy({0, 0.35f});
    frames(1);
    launch("Rocket", {0, 0});
    frames(8);
    ASSERT_EQ(target->hits.size(), 2u);
    const float k = doubled ? 2.0f : 1.0f;
    EXPECT_FLOAT_EQ(target->hits[0].damage, 5 * k) << "the rocket";
    EXPECT_FLOAT_EQ(target->hits[1].damage, 10 * k) << "its explosion";
    world().destroy(&target->entity());
    frames(80);
  }
  EXPECT_EQ(blasts(), 2);
}

TEST_F(ProjectileTest, ARocketThatMissesIsGoneWithoutABlastAndItsSmokeFades) {
  eng::Entity* rocket = launch("Rocket", {0, 0}, -90);
  frames(5);
  eng::Entity* smoke = nullptr;
  for (eng::Entity* e : world().allEntities())
    if (e->name() == "RocketSmoke" && e->activeSelf()) smoke = e;
  ASSERT_NE(smoke, nullptr);
  EXPECT_NEAR(smoke->position().x, rocket->position().x, 1e-4f) << "the smoke keeps to its rocket";
  frames(50 * 3);  // 4 units per second: past 10 units
  EXPECT_FALSE(rocket->activeSelf());
  EXPECT_EQ(blasts(), 0);
  frames(60);
  EXPECT_FALSE(smoke->activeSelf()) << "the last puffs faded, then back to its pool";
}

TEST_F(ProjectileTest, ARocketTouchingThePlayerSetsNothingOff) {
  PlayerScript* p = player({0, 0.3f});
  frames(1);
  launch("Rocket", {0, 0});
  frames(10);
  EXPECT_EQ(blasts(), 0);
  EXPECT_EQ(p->vitals.hp, 3);
}

TEST_F(ProjectileTest, ARocketMeetingTwoThingsAtOnceExplodesOnce) {
  TargetDummy* a = enemy({-0.1f, 0.35f});
  TargetDummy* b = enemy({0.2f, 0.35f});
  frames(1);
  launch("Rocket", {0.05f, 0});
  frames(8);
  EXPECT_EQ(blasts(), 1);
  EXPECT_EQ(a->hits.size() + b->hits.size(), 3u) << "one direct hit, two blast hits";
}

// --- Grenade -------------------------------------------------------------------

class GrenadeTest : public ProjectileTest {
 protected:
  void SetUp() override {
    ProjectileTest::SetUp();
    gm = playTimerRunning();
    frames(1);
  }
  GameManager* gm = nullptr;
};

TEST_F(GrenadeTest, ExplodesTwoSecondsOfPlayTimerAfterLaunchAndNotWhileTimeStandsStill) {
  eng::Entity* g = launch("Grenade", {0, 0}, -90);
  frames(5);
  const float launchedAt = g->get<Grenade>()->explodeTimer;
  EXPECT_GT(g->position().x, 0.05f) << "the launch push moves it";
  engine().time.setTimeScale(0);
  frames(250);  // five real seconds of standing still
  EXPECT_EQ(blasts(), 0);
  engine().time.setTimeScale(1);
  while (gm->gameTimer - launchedAt < 1.95f) frames(1);
  EXPECT_EQ(blasts(), 0);
  frames(5);
  EXPECT_EQ(blasts(), 1);
  EXPECT_FALSE(g->activeSelf());
}

TEST_F(GrenadeTest, TouchingAnEnemyExplodesItAtOnceAndOnlyOnce) {
  TargetDummy* target = enemy({0.3f, 0});
  frames(1);
  eng::Entity* g = launch("Grenade", {0, 0}, -90);
  g->get<Grenade>()->explode();  // the fuse in the same frame as the touch
  frames(5);
  EXPECT_EQ(blasts(), 1);
  eng::Entity* g2 = launch("Grenade", {0, 0}, -90);
  frames(10);
  EXPECT_EQ(blasts(), 2) << "the touch alone sets it off";
  EXPECT_FALSE(g2->activeSelf());
  EXPECT_GE(target->hits.size(), 1u);
}

// As the auto-save brings one back: spawned, then its saved field set. A
// fuse from this run's past keeps running; one that cannot be (not finite,
// or later than now) starts afresh rather than never going off.
TEST_F(GrenadeTest, ARestoredGrenadeKeepsItsFuseAndIsNotLaunchedAgain) {
  struct Case {
    const char* what;
    float savedAgo;  // seconds before now; NaN for a broken value
    float goesOffWithin;
  };
  frames(150);  // three seconds of play
  int expected = 0;
  for (const Case& c :
       {Case{"1.5 s ago", 1.5f, 0.55f}, Case{"broken", NAN, 2.05f}, Case{"in the future", -1e6f, 2.05f}}) {
    SCOPED_TRACE(c.what);
    eng::Entity* g = engine().spawn("Grenade", {0, 0}, -90);
    g->get<Grenade>()->explodeTimer = std::isnan(c.savedAgo) ? NAN : gm->gameTimer - c.savedAgo;
    frames(3);
    EXPECT_FALSE(g->get<Grenade>()->pushing);
    EXPECT_NEAR(g->position().x, 0, 1e-3f) << "not launched again";
    frames(static_cast<int>(c.goesOffWithin * 50) - 6);
    EXPECT_EQ(blasts(), expected) << "not yet";
    frames(6);
    EXPECT_EQ(blasts(), ++expected);
  }
}

}  // namespace
}  // namespace game::testing
