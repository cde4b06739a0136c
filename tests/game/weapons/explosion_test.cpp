// The explosion: who its blast catches and what each takes, the chain of
// barrels, one blast per barrel, and the blast's short live window.
#include "game/weapons/explosions/explosion_script.h"

#include "game/weapons/explosions/destructable_prop_script.h"
#include "game/weapons/explosions/explosive_barrel_script.h"
#include "weapon_fixtures.h"

namespace game::testing {
namespace {

class ExplosionTest : public WeaponWorldTest {
 protected:
  ExplosionScript* blast(eng::Vec2 at, bool playerMade = true, bool redGrub = false) {
    ExplosionScript* e = spawnExplosion("Explosion", at, playerMade, redGrub);
    EXPECT_NE(e, nullptr);
    return e;
  }
  ExplosiveBarrelScript* barrel(eng::Vec2 at) {
    return engine().spawn("ExplosiveBarrel", at)->get<ExplosiveBarrelScript>();
  }
};

TEST_F(ExplosionTest, EnemiesInTheBlastTakeItsDamageAndAreDrivenFromTheCentre) {
  TargetDummy* near = enemy({0.3f, 0.1f});
  TargetDummy* dead = enemy({-0.3f, 0});
  // It lies about as close as the first enemy, so only this flag can keep the blast off it.
  dead->alive = false;
  TargetDummy* far = enemy({3, 0});
  frames(1);
  blast({0, 0});
  frames(3);
  ASSERT_EQ(near->hits.size(), 1u);
  EXPECT_FLOAT_EQ(near->hits[0].damage, 10);
  EXPECT_EQ(near->hits[0].point, (eng::Vec2{0, 0})) << "a blast has no hit point";
  ASSERT_EQ(near->pushes.size(), 1u);
  // The direction is centre minus enemy, (0, 0) - (0.3, 0.1) = (-0.3, -0.1), with its length left
  // as it is; the opposite flag marks it for reversal.
  const auto& push = near->pushes[0];
  EXPECT_NEAR(push.dir.x, -0.3f, 1e-4f) << "towards the centre, reversed by oppositeDir";
  EXPECT_NEAR(push.dir.y, -0.1f, 1e-4f);
  EXPECT_TRUE(push.opposite);
  EXPECT_FLOAT_EQ(push.force, 500);
  EXPECT_FLOAT_EQ(push.length, 0.5f);
  EXPECT_TRUE(dead->hits.empty() && dead->pushes.empty()) << "a dead enemy takes nothing";
  EXPECT_TRUE(far->hits.empty());
}

TEST_F(ExplosionTest, AnEnemyWithTwoCollidersIsCaughtOnce) {
  TargetDummy* e = enemy({0.2f, 0});
  eng::Entity* extra = &e->entity();
  // Both colliders lie in the blast, so counting colliders instead of entities would give two
  // hits.
  auto* second = extra->add<eng::CircleCollider2D>();
  second->setRadius(0.1f);
  frames(1);
  blast({0, 0});
  frames(3);
  EXPECT_EQ(e->hits.size(), 1u);
}

TEST_F(ExplosionTest, TheRobotBossTakesThePlainDamage) {
  eng::Entity* boss = thing({0.2f, 0}, "Enemy", true);
  auto* robot = boss->add<RobotDummy>();
  frames(1);
  blast({0, 0});
  frames(3);
  ASSERT_EQ(robot->hits.size(), 1u);
  EXPECT_FLOAT_EQ(robot->hits[0], 10);
}

TEST_F(ExplosionTest, DoubleDamageDoublesEachBlastAtItsStartWithoutPilingUp) {
  PlayerScript* p = player({10, 10});
  frames(1);
  // The order matters: damage doubled in place and kept by the pooled explosion would give 20, 20,
  // 40 instead of 20, 10, 20.
  for (bool doubled : {true, false, true}) {
    SCOPED_TRACE(doubled);
    p->powerUps.doubleDamage.active = doubled;
    TargetDummy* e = enemy({0.2f, 0});
    frames(1);
    blast({0, 0});
    frames(3);
    ASSERT_EQ(e->hits.size(), 1u);
    EXPECT_FLOAT_EQ(e->hits[0].damage, doubled ? 20 : 10) << "a reused explosion starts from its own damage";
    world().destroy(&e->entity());
    // 70 frames are 1.4 s, longer than the 1.25 s an explosion stays active.
    frames(70);  // the explosion goes back to its pool and is handed out again
  }
  EXPECT_EQ(EntityPool::forTemplate("Explosion")->count(), 1);
}

// One heart whoever made it and however much damage it deals; dying by one's
// own explosion earns achievement 16, by anyone else's it does not.
TEST_F(ExplosionTest, ThePlayerLosesOneHeartAndIsThrownBack) {
  struct Case {
    const char* what;
    int hp;
    bool playerMade;
    bool achievement;
  };
  for (const Case& c :
       {Case{"full health, own blast", 3, true, false}, Case{"last heart, enemy's blast", 1, false, false},
        Case{"last heart, own blast", 1, true, true}}) {
    SCOPED_TRACE(c.what);
    start();
    std::vector<int>& earned = earnedAchievements();
    PlayerScript* p = player({0.3f, 0});
    p->vitals.hp = c.hp;
    frames(1);
    ExplosionScript* b = blast({0, 0}, c.playerMade);
    // Far above the heart count, so losing exactly one heart shows that the damage figure plays no
    // part.
    b->attackDamage = 50;
    frames(3);
    EXPECT_EQ(p->vitals.hp, c.hp - 1);
    EXPECT_FALSE(p->vitals.explosiveDamaged) << "the mark is used up by the hit";
    EXPECT_TRUE(p->motion.pushingPlayer);
    // The player at (0.3, 0) gets a unit vector pointing outwards, unlike the raw inward offset an
    // enemy gets.
    EXPECT_NEAR(p->motion.pushDir.x, 1, 1e-4f) << "away from the centre";
    EXPECT_FLOAT_EQ(p->motion.pushForce, 200);
    EXPECT_EQ(earned, c.achievement ? std::vector<int>{16} : std::vector<int>{});
  }
}

TEST_F(ExplosionTest, ABarrelInTheBlastSetsOffAPlayerMadeExplosionOfItsOwn) {
  std::vector<bool> madeByPlayer;
  auto sub = engine().events.subscribe<ExplosionWentOff>(
      [&](const ExplosionWentOff& e) { madeByPlayer.push_back(e.playerMade); });
  ExplosiveBarrelScript* first = barrel({0, 0});
  // Within reach of the first blast, and 0.45 from the enemy at 0.75, which the first blast must
  // not reach.
  ExplosiveBarrelScript* second = barrel({0.3f, 0});
  ExplosiveBarrelScript* farAway = barrel({3, 0});
  TargetDummy* e = enemy({0.75f, 0});  // reached only by the second barrel's blast
  // An exploded barrel is destroyed at once, so the test watches its entity.
  const eng::EntityRef secondRef(&second->entity()), farRef(&farAway->entity());
  frames(1);
  first->explode();
  frames(6);
  EXPECT_FALSE(secondRef) << "the second barrel went off and is gone";
  ASSERT_TRUE(farRef);
  EXPECT_FALSE(farAway->hasExploded());
  // One event per barrel, and the one set off by the chain counts as player-made like the first.
  EXPECT_EQ(madeByPlayer, (std::vector<bool>{true, true}));
  EXPECT_EQ(e->hits.size(), 1u);
}

TEST_F(ExplosionTest, ABarrelCaughtByTwoBlastsExplodesOnce) {
  int blasts = 0;
  auto sub = engine().events.subscribe<ExplosionWentOff>([&](const ExplosionWentOff&) { ++blasts; });
  barrel({0, 0});
  frames(1);
  blast({-0.2f, 0});
  blast({0.2f, 0});
  frames(6);
  // Two spawned blasts plus one from the barrel; a barrel answering both blasts would make four.
  EXPECT_EQ(blasts, 3);
}

TEST_F(ExplosionTest, WallsOpenPropsBreakAndARedGrubblesBlastEarnsTheWallAchievement) {
  for (bool red : {false, true}) {
    SCOPED_TRACE(red);
    start();
    std::vector<int>& earned = earnedAchievements();
    auto* wall = thing({0.3f, 0}, "Exploadable Wall")->add<WallDummy>();
    // A broken prop's entity goes at once, so the test watches the entity.
    const eng::EntityRef prop(thing({-0.3f, 0}, "Untagged"));
    prop->add<DestructablePropScript>();
    frames(1);
    // playerMade is false in both rounds, so the red flag alone decides achievement 23.
    blast({0, 0}, /*playerMade=*/false, red);
    frames(3);
    EXPECT_EQ(wall->removals, 1);
    EXPECT_FALSE(prop) << "the prop broke";
    EXPECT_EQ(earned, red ? std::vector<int>{23} : std::vector<int>{});
  }
}

TEST_F(ExplosionTest, OnlyTheFirstMomentCatchesAndItIsGoneAfterOneAndAQuarterSeconds) {
  TargetDummy* late = enemy({3, 0});
  frames(1);
  ExplosionScript* b = blast({0, 0});
  frames(10);  // 0.2 s
  EXPECT_FALSE(b->isLive());
  // Moves into a spot where a fresh blast catches enemies, while this explosion is still active
  // but no longer live.
  late->entity().setPosition({0.2f, 0});
  frames(5);
  EXPECT_TRUE(late->hits.empty()) << "entered after 0.15 s";
  frames(45);  // 1.2 s in all
  EXPECT_TRUE(b->entity().activeSelf());
  // The 60 frames so far are 1.2 s and five more make 1.3 s, so the two checks bracket 1.25 s.
  frames(5);
  EXPECT_FALSE(b->entity().activeSelf()) << "back in its pool";
}

}  // namespace
}  // namespace game::testing
