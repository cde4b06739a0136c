// The turret on the House: whom it takes as its target, how it keeps one,
// and how often it shoots on the game clock.
#include "game/traps/turret.h"

#include <gtest/gtest.h>

#include "engine/components/physics_body.h"
#include "engine/core/time_service.h"
#include "game/frontend/overlays/time_scale_arbiter.h"
#include "traps/trap_fixture.h"

namespace game::testing {
namespace {

class TurretTest : public TrapTest {
 protected:
  void SetUp() override {
    TrapTest::SetUp();
    turret = build<Turret>("Turret", kOpen);
    ASSERT_NE(turret, nullptr);
  }
  /// A wall piece standing at `at`, `size` world units.
  void wall(eng::Vec2 at, eng::Vec2 size) {
    eng::Entity* e = engine().world.create("Wall piece");
    e->setPosition(at);
    auto* box = e->add<eng::BoxCollider2D>();
    box->layer = "Walls";
    box->setSize(size);
    frame();
  }
  /// The middle of a stretch of the back garden with nothing standing in 1.2 units around.
  static constexpr eng::Vec2 kOpen{12.2f, -8.5f};
  Turret* turret = nullptr;
};

TEST_F(TurretTest, KeepsALiveTargetEvenWithACloserOneInRange) {
  Grubble* far = grub(kOpen + eng::Vec2{1.6f, 0});
  turret->setEnemyTarget(&far->entity());
  ASSERT_EQ(turret->getEnemyTarget(), &far->entity());
  Grubble* near = grub(kOpen + eng::Vec2{0, 0.55f});
  turret->setEnemyTarget(&near->entity());
  EXPECT_EQ(turret->getEnemyTarget(), &far->entity()) << "no switch while the target lives";
  far->Remove();
  frame();
  EXPECT_EQ(turret->getEnemyTarget(), &near->entity()) << "once gone, the range area hands over the next";
}

TEST_F(TurretTest, TakesNoTargetBehindAWall) {
  wall(kOpen + eng::Vec2{0.8f, 0}, {0.2f, 0.8f});
  Grubble* hidden = grub(kOpen + eng::Vec2{1.6f, 0});
  turret->setEnemyTarget(&hidden->entity());
  EXPECT_EQ(turret->getEnemyTarget(), nullptr);
}

TEST_F(TurretTest, FindsTurnsToAndShootsAGrubbleInRange) {
  Grubble* g = grub(kOpen + eng::Vec2{1.2f, 0});
  wait(0.2f);
  EXPECT_EQ(turret->getEnemyTarget(), &g->entity()) << "the range area fed it";
  // Its up axis points at the Grubble, to the right: -90 degrees.
  EXPECT_NEAR(turret->head->rotation(), -90, 0.5f);
  EXPECT_LT(g->hp, 1000) << "shot with the player's hitscan rule";
}

TEST_F(TurretTest, ShootsEveryQuarterSecondOfGameClockAndNotWhileTimeStands) {
  Grubble* g = grub(kOpen + eng::Vec2{1.2f, 0});
  turret->setEnemyTarget(&g->entity());
  wait(0.05f);
  ASSERT_EQ(turret->durability, 99) << "the first shot goes at once";
  wait(0.15f);
  EXPECT_EQ(turret->durability, 99) << "0.2 s later: still cooling down";
  wait(0.1f);
  EXPECT_EQ(turret->durability, 98);
  timeScales().request("test", 0);
  wait(1);
  EXPECT_EQ(turret->durability, 98) << "the game clock stands still";
  timeScales().release("test");
  wait(1.0f);
  EXPECT_GE(turret->durability, 94);
  EXPECT_LE(turret->durability, 95) << "four shots a second";
}

}  // namespace
}  // namespace game::testing
