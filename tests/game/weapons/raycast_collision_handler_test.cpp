// The hit dispatcher: who takes a ray hit, in its order, first match only.
#include "game/weapons/hit/raycast_collision_handler.h"

#include "game/weapons/explosions/destructable_prop_script.h"
#include "game/weapons/explosions/explosive_barrel_script.h"
#include "weapon_fixtures.h"

namespace game::testing {
namespace {

class HitDispatcherTest : public WeaponWorldTest {
 protected:
  void SetUp() override {
    WeaponWorldTest::SetUp();
    handler = world().create("Weapon")->add<RaycastCollisionHandler>();
    frames(1);
  }
  RaycastCollisionHandler* handler = nullptr;
};

TEST_F(HitDispatcherTest, NoColliderIsNothing) {
  handler->handleCollision(eng::RayHit{}, 5);
  eng::Entity* gone = thing({0, 0}, "Enemy");
  gone->add<TargetDummy>();
  eng::RayHit stale = hitOn(gone);
  world().destroy(gone);
  frames(1);
  handler->handleCollision(stale, 5);  // a collider gone since the cast
}

TEST_F(HitDispatcherTest, AStartedLiveEnemyTakesTheDamageAtTheHitPoint) {
  TargetDummy* target = enemy({1, 0});
  frames(1);
  handler->handleCollision(hitOn(&target->entity(), {0.85f, 0.1f}), 7.5f);
  ASSERT_EQ(target->hits.size(), 1u);
  EXPECT_FLOAT_EQ(target->hits[0].damage, 7.5f);
  EXPECT_FLOAT_EQ(target->hits[0].point.x, 0.85f);
  EXPECT_FLOAT_EQ(target->hits[0].point.y, 0.1f);
  EXPECT_TRUE(target->pushes.empty()) << "a shot does not push";
}

// Enemy states the dispatcher must filter: only alive, started and tagged
// enemies are hit; the rest fall through to the later rules (a prop here).
TEST_F(HitDispatcherTest, OnlyAliveStartedTaggedEnemiesAreHit) {
  struct Case {
    const char* what;
    bool alive, init;
    std::string tag;
  };
  for (const Case& c : {Case{"dead", false, true, "Enemy"}, Case{"not started", true, false, "Enemy"},
                        Case{"untagged", true, true, "Untagged"}}) {
    SCOPED_TRACE(c.what);
    eng::Entity* e = thing({2, 0}, c.tag);
    auto* target = e->add<TargetDummy>();
    target->alive = c.alive;
    target->init = c.init;
    auto* prop = e->add<DestructablePropScript>();
    frames(1);
    handler->handleCollision(hitOn(e), 5);
    EXPECT_TRUE(target->hits.empty());
    EXPECT_TRUE(prop->isBroken()) << "falls through to the prop";
    frames(1);
  }
}

// Entities carrying a target of every rule from the nth on: the nth rule
// takes the hit and none after it hears of it.
TEST_F(HitDispatcherTest, FirstMatchWinsInOrder) {
  const char* rules[] = {"enemy", "prop", "barrel", "sleeper", "robot"};
  for (int first = 0; first < 5; ++first) {
    SCOPED_TRACE(rules[first]);
    eng::Entity* e = thing({3, float(first)}, "Enemy");
    auto* target = e->add<TargetDummy>();
    target->alive = first == 0;
    DestructablePropScript* prop = first <= 1 ? e->add<DestructablePropScript>() : nullptr;
    ExplosiveBarrelScript* barrel = first <= 2 ? e->add<ExplosiveBarrelScript>() : nullptr;
    auto* sleeper = first <= 3 ? e->add<SleeperDummy>() : nullptr;
    auto* robot = e->add<RobotDummy>();
    frames(1);
    handler->handleCollision(hitOn(e), 4);
    EXPECT_EQ(target->hits.size(), first == 0 ? 1u : 0u);
    if (prop) {
      EXPECT_EQ(prop->isBroken(), first == 1);
    }
    if (barrel) {
      EXPECT_EQ(barrel->hasExploded(), first == 2);
    }
    if (sleeper) {
      EXPECT_EQ(sleeper->wakes, first == 3 ? 1 : 0);
    }
    EXPECT_EQ(robot->hits.size(), first == 4 ? 1u : 0u);
    if (first == 4) {
      EXPECT_FLOAT_EQ(robot->hits[0], 4) << "the robot takes the plain damage";
    }
    frames(1);
  }
}

TEST_F(HitDispatcherTest, AShotBarrelExplodesOnceAndIsGone) {
  eng::Entity* e = thing({3, 0}, "Untagged");
  auto* barrel = e->add<ExplosiveBarrelScript>();
  frames(1);
  handler->handleCollision(hitOn(e), 4);
  handler->handleCollision(hitOn(e), 4);  // a second pellet of the same blast
  EXPECT_TRUE(barrel->hasExploded());
  EXPECT_TRUE(e->destroyed());
  frames(1);
  EXPECT_EQ(countNamed("Explosion"), 1);
}

}  // namespace
}  // namespace game::testing
