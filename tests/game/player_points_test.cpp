// What the player is paid: points with double points and the point-gain
// skill, experience one level per payment.
#include <gtest/gtest.h>

#include <vector>

#include "game/player/player_script.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

class PlayerPointsTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    run("map House Normal; frames 1");
  }
  PlayerScript& player() { return *PlayerScript::current(); }
};

// The payment is doubled if the power-up is active, then multiplied by one plus the whole tens of
// skill points. With 25 points, 10 becomes 10 * 2 * 3 = 60, while 9 points add nothing.
TEST_F(PlayerPointsTest, PointsDoubleAndGrowWithEveryTenPointGainSkillPoints) {
  struct Case {
    bool doublePoints;
    int pointGain, paid, gained;
  };
  for (const Case& c : std::vector<Case>{
           {false, 0, 10, 10}, {true, 0, 10, 20}, {false, 9, 100, 100}, {false, 10, 100, 200}, {true, 25, 10, 60}}) {
    player().powerUps.doublePoints.active = c.doublePoints;
    player().pointGainPoints = c.pointGain;
    // Points carry over from case to case, so only the difference is compared.
    const int before = player().getPoints();
    player().addPoints(c.paid);
    EXPECT_EQ(player().getPoints() - before, c.gained) << "double " << c.doublePoints << ", gain " << c.pointGain;
  }
}

TEST_F(PlayerPointsTest, ExperienceRaisesOneLevelPerPaymentUpToFifty) {
  PlayerScript& p = player();
  ASSERT_EQ(p.level, 1);
  ASSERT_EQ(p.xpRequirementToNextLevel, 500);
  // The level costs 500 of the 1700, leaving 1200. That already exceeds the next requirement of
  // 1000, yet no second level follows in the same call.
  p.addXp(1700);
  EXPECT_EQ(p.level, 2) << "one level however much is paid";
  EXPECT_EQ(p.xp, 1200);
  EXPECT_EQ(p.xpRequirementToNextLevel, 1000);
  // Even an empty payment triggers the check: 1200 - 1000 leaves 200.
  p.addXp(0);
  EXPECT_EQ(p.level, 3) << "the rest raises the next level at the next payment";
  EXPECT_EQ(p.xp, 200);
  EXPECT_EQ(p.skillPoints, 2);
  p.level = 50;
  // At level 50 the payment is dropped altogether, so the experience stays at 200.
  p.addXp(100000);
  EXPECT_EQ(p.level, 50);
  EXPECT_EQ(p.xp, 200);
}

}  // namespace
}  // namespace game::testing
