// Swings and the flame against stand-in enemies in front of the player.
#include "engine/app/engine.h"
#include "engine/components/physics_body.h"
#include "game/weapons/flamethrower.h"
#include "game/weapons/melee_weapon.h"
#include "weapon_fixture.h"
#include "weapon_fixtures.h"

namespace game::testing {
namespace {

/// An enemy that also notes when it is set burning.
class BurningDummy : public TargetDummy {
  GRUBBLES_COMPONENT_BODY(BurningDummy)
  int ignitions = 0;
  // Adding the bool counts calls that light the enemy and ignores those that put it out.
  void setOnFire(bool on, float) override { ignitions += on; }
};
void BurningDummy::describe(eng::ClassBuilder& c) { c.inherits("TargetDummy"); }
GRUBBLES_COMPONENT(BurningDummy)

class MeleeTest : public WeaponTest {
 protected:
  // Stands the player at x 3 and aims at a higher point with the same x, so the player faces
  // straight up. enemyAhead relies on this, as it measures its distance along +y.
  void SetUp() override {
    WeaponTest::SetUp();
    eng::Entity* p = engine().world.find("Player");
    p->setPosition({3.0f, -2.08f});
    run("aim 3 2; frames 2");
  }
  // Builds an enemy the given distance above the player and 0.07 to the right. Its box is 0.25
  // across, so at 0.35 the near face is 0.225 away. The body is kinematic, so physics forces do
  // not move it between hits.
  template <class T = TargetDummy>
  T* enemyAhead(float distance) {
    eng::Entity* e = engine().world.create("Grubble");
    e->setTag("Enemy");
    e->setPosition(engine().world.find("Player")->position() + eng::Vec2{0.07f, distance});
    auto* body = e->add<eng::Rigidbody2D>();
    body->bodyType = "kinematic";
    auto* box = e->add<eng::BoxCollider2D>();
    box->layer = "Enemy";
    box->setSize({0.25f, 0.25f});
    return e->add<T>();
  }
  std::vector<float> damages(const TargetDummy* t) {
    std::vector<float> out;
    for (auto& h : t->hits) out.push_back(h.damage);
    return out;
  }
};

TEST_F(MeleeTest, KatanaComboHitsOnceTwiceThenThreeTimesAsHardAndRests) {
  ready("Katana");
  TargetDummy* grub = enemyAhead(0.35f);
  std::vector<float> swingStarts;
  run("button Fire1 down");
  auto* katana = engine().world.find("Katana")->get<Katana>();
  bool was = false;
  // The trigger stays down throughout; a swing start is the frame on which swinging turns from
  // false to true.
  while (swingStarts.size() < 4) {
    frames(1);
    if (katana->swinging && !was) swingStarts.push_back(playTimer());
    was = katana->swinging;
  }
  run("button Fire1 up");
  while (katana->swinging) frames(1);
  EXPECT_EQ(damages(grub), (std::vector<float>{3, 3, 9, 3})) << "d, d, 3d, then a new combo";
  ASSERT_EQ(grub->pushes.size(), 4u);
  EXPECT_FLOAT_EQ(grub->pushes[2].force, 2 * grub->pushes[0].force) << "the finisher pushes twice as far";
  EXPECT_TRUE(grub->pushes[0].opposite);
  // Two intervals make at least 0.5 s, while the first two swings, one interval apart, must start
  // closer together than that.
  EXPECT_GE(swingStarts[3] - swingStarts[2], 0.5f) << "the finisher rests two swing intervals";
  EXPECT_LT(swingStarts[1] - swingStarts[0], 0.5f);

  // Swings more than a second apart both open a combo.
  grub->hits.clear();
  // The fourth swing above already opened a combo. If it did not lapse, these two would be its
  // second and third swings and the last would deal 9.
  for (int i = 0; i < 2; ++i) {
    tap();
    while (katana->swinging) frames(1);
    run("wait 1.2");
  }
  EXPECT_EQ(damages(grub), (std::vector<float>{3, 3}));
}

TEST_F(MeleeTest, DoubleDamageDoublesEachHitButNotTheSwing) {
  ready("Katana");
  TargetDummy* grub = enemyAhead(0.35f);
  player->powerUps.doubleDamage.active = true;
  tap();
  auto* katana = engine().world.find("Katana")->get<Katana>();
  while (katana->swinging) frames(1);
  EXPECT_EQ(damages(grub), (std::vector<float>{6}));
  EXPECT_FLOAT_EQ(katana->attackDamage, 3) << "the stored damage is unchanged";
}

TEST_F(MeleeTest, TheBatsChargeScalesDamagePushAndSwing) {
  ready("Baseball Bat");
  TargetDummy* grub = enemyAhead(0.3f);
  auto* bat = engine().world.find("Bat")->get<BaseballBat>();
  // Two frames of holding give almost no charge, the low end of the scale.
  run("button Fire1 down; frames 2; button Fire1 up");
  while (!bat->swinging) frames(1);
  float slowStart = playTimer();
  while (bat->swinging) frames(1);
  ASSERT_EQ(grub->hits.size(), 1u);
  EXPECT_LT(grub->hits[0].damage, 0.5f) << "the shortest charge deals a sliver of 7";
  // With next to no charge the swing runs at 6 * 0.6 = 3.6, so it lasts swingLength / 3.6.
  EXPECT_NEAR(playTimer() - slowStart, bat->swingLength / (6 * 0.6f), 0.05f) << "a weak swing is slow";

  grub->hits.clear();
  grub->pushes.clear();
  run("wait 0.3; button Fire1 down; wait 1.6; button Fire1 up");
  while (!bat->swinging) frames(1);
  while (bat->swinging) frames(1);
  ASSERT_EQ(grub->hits.size(), 1u);
  EXPECT_FLOAT_EQ(grub->hits[0].damage, 7) << "a full charge deals it all";
  EXPECT_FLOAT_EQ(grub->pushes[0].length, 0.4f);
  EXPECT_EQ(engine().world.find("Bat")->localScale(), (eng::Vec2{1, 1})) << "the long pose ends with the swing";

  // A charge let go while the last swing still runs is lost.
  run("wait 0.3; button Fire1 down; wait 0.3; button Fire1 up");
  while (!bat->swinging) frames(1);
  // With the shot interval already over, only the running swing can hold back the planted charge
  // of 0.6.
  weapons->nextFire = playTimer() - 1;
  weapons->chargeWeaponCharge = 0.6f;
  frames(2);
  EXPECT_EQ(weapons->chargeWeaponCharge, 0);
  EXPECT_TRUE(bat->swinging);
  float started = bat->swingStartTimer;
  while (bat->swinging) frames(1);
  frames(5);
  EXPECT_FALSE(bat->swinging) << "no second swing follows";
  // An unchanged start time also rules out a second swing that had already ended.
  EXPECT_EQ(bat->swingStartTimer, started);
}

TEST_F(MeleeTest, TheFlameBurnsEveryEnemyInItWithOneDirectHitEveryPointSixFiveSeconds) {
  ready("Flamethrower");
  auto* near = enemyAhead<BurningDummy>(0.6f);
  // In line with the first enemy and farther off, so it burns only if the nearer one does not
  // shield it.
  auto* behind = enemyAhead<BurningDummy>(0.9f);
  holdTrigger(1.4f);
  EXPECT_GT(near->ignitions, 0) << "set burning while in the flame";
  EXPECT_GT(behind->ignitions, 0) << "both burn";
  // The two enemies share one hit timer, so their hits are added up: in 1.4 s hits fall at about
  // 0, 0.65 and 1.3 s, which makes two or three.
  std::size_t direct = near->hits.size() + behind->hits.size();
  EXPECT_GE(direct, 2u);
  EXPECT_LE(direct, 3u) << "one direct hit per 0.65 s for the whole flame";
  // Either enemy may take the direct hit, so the damage is read from whichever has one.
  EXPECT_FLOAT_EQ(near->hits.empty() ? behind->hits[0].damage : near->hits[0].damage, 1.5f);
  auto* flame = weapons->flamethrowerObj->get<Flamethrower>();
  EXPECT_FALSE(flame->isFiring()) << "letting go puts the flame out";
  EXPECT_FALSE(flame->triggerBoxObject->activeSelf());
}

TEST_F(MeleeTest, AnEnemyBehindAWallInTheFlameIsNotBurnt) {
  ready("Flamethrower");
  auto* grub = enemyAhead<BurningDummy>(0.8f);
  eng::Entity* wall = engine().world.create("Crate");
  // The wall spans 0.5 to 0.6 ahead and is wider than the enemy, whose near face is at 0.675. The
  // flame reaches 0.9 in the test above, so only the wall can explain an unburnt enemy.
  wall->setPosition(engine().world.find("Player")->position() + eng::Vec2{0.07f, 0.55f});
  auto* box = wall->add<eng::BoxCollider2D>();
  box->layer = "Walls";
  box->setSize({0.6f, 0.1f});
  holdTrigger(1.0f);
  EXPECT_EQ(grub->ignitions, 0);
  EXPECT_TRUE(grub->hits.empty());
}

}  // namespace
}  // namespace game::testing
