/*
 * Checks the on-screen stick first by itself and then as the pair Input lays out and feeds with
 * touches. A stick takes a touch that begins in its capture area, follows that id until it ends,
 * and reports a deflection of at most length 1 with up positive, although screen y grows
 * downwards.
 */
#include "engine/input/virtual_joystick.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"

namespace eng {
namespace {

void expectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-5f);
  EXPECT_NEAR(actual.y, expected.y, 1e-5f);
}

class JoystickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    stick.setBase({100, 400}, 50);
    stick.setCaptureArea({0, 0, 400, 600});  // Left half of an 800 x 600 screen.
  }
  VirtualJoystick stick;
};

TEST_F(JoystickTest, CapturedTouchDeflectsWithYUp) {
  EXPECT_FALSE(stick.active());
  // The offset is (25, -25) on a radius of 50, which gives 0.5 on both axes once y is flipped.
  // Moving to y = 420 gives -20 / 50 = -0.4.
  ASSERT_TRUE(stick.touchBegan(1, {125, 375}));  // Right of and above the centre.
  EXPECT_TRUE(stick.active());
  EXPECT_NEAR(stick.horizontal(), 0.5f, 1e-5f);
  EXPECT_NEAR(stick.vertical(), 0.5f, 1e-5f);
  expectNear(stick.knobPosition(), {125, 375});

  EXPECT_TRUE(stick.touchMoved(1, {100, 420}));
  expectNear(stick.direction(), {0, -0.4f});
}

TEST_F(JoystickTest, DeflectionIsClampedToTheUnitCircle) {
  stick.touchBegan(1, {120, 380});
  stick.touchMoved(1, {400, 400});  // Far outside the base, even outside the area.
  expectNear(stick.direction(), {1, 0});
  expectNear(stick.knobPosition(), {150, 400});
  // The offset (300, -400) has length 500, so clamping keeps the direction and yields (0.6, 0.8).
  // Clamping each axis separately would give (1, 1).
  stick.touchMoved(1, {100 + 300, 400 - 400});
  expectNear(stick.direction(), {0.6f, 0.8f});
}

TEST_F(JoystickTest, OnlyTouchesBeginningInTheAreaAreCaptured) {
  EXPECT_FALSE(stick.touchBegan(1, {500, 400}));
  EXPECT_FALSE(stick.touchMoved(1, {100, 400}));  // Sliding in later does not take it.
  EXPECT_FALSE(stick.active());

  ASSERT_TRUE(stick.touchBegan(2, {150, 400}));
  EXPECT_FALSE(stick.touchBegan(3, {50, 400}));  // One touch per stick.
  EXPECT_FALSE(stick.touchMoved(3, {50, 400}));
  EXPECT_FALSE(stick.touchEnded(3));
  expectNear(stick.direction(), {1, 0});
}

TEST_F(JoystickTest, ReleasingReturnsToTheMiddleAndFreesTheStick) {
  stick.touchBegan(1, {150, 400});
  EXPECT_TRUE(stick.touchEnded(1));
  EXPECT_FALSE(stick.active());
  EXPECT_EQ(stick.direction(), Vec2{});
  expectNear(stick.knobPosition(), {100, 400});
  EXPECT_TRUE(stick.touchBegan(2, {100, 350}));
  expectNear(stick.direction(), {0, 1});
}

// A deflection can be set without a touch and makes the stick active. (3, -4) has length 5 and is
// scaled to (0.6, -0.8), while (0.25, 0.5) is short enough to pass unchanged. Here y is already
// up-positive and is not flipped.
TEST_F(JoystickTest, ForcedDeflectionIsClampedUntilReleased) {
  stick.setDeflection(3, -4);
  EXPECT_TRUE(stick.active());
  expectNear(stick.direction(), {0.6f, -0.8f});
  stick.setDeflection(0.25f, 0.5f);
  expectNear(stick.direction(), {0.25f, 0.5f});
  stick.release();
  EXPECT_FALSE(stick.active());
  EXPECT_EQ(stick.direction(), Vec2{});
}

TEST(Joystick, UnsetAreaCapturesNothing) {
  VirtualJoystick stick;
  EXPECT_FALSE(stick.touchBegan(1, {0, 0}));
}

TEST(InputJoysticks, TouchesGoToTheStickOfTheirHalf) {
  Input in;
  in.layoutJoysticks(800, 600);
  Vec2 moveCentre = in.moveJoystick().centre(), shootCentre = in.shootJoystick().centre();
  float r = in.moveJoystick().radius();
  ASSERT_LT(moveCentre.x, 400);
  ASSERT_GT(shootCentre.x, 400);

  in.touchDown(10, moveCentre + Vec2{r, 0});
  in.touchDown(11, shootCentre + Vec2{0, r});  // Below the centre on screen.
  EXPECT_EQ(in.touchCount(), 2);
  expectNear(in.moveJoystick().direction(), {1, 0});
  expectNear(in.shootJoystick().direction(), {0, -1});

  // The touch is still counted by Input but belongs to no stick. Sliding it onto the shoot stick
  // later must not disturb the finger already there.
  in.touchDown(12, {100, 100});  // Move stick already held: nobody takes it.
  in.touchMove(12, shootCentre);
  expectNear(in.shootJoystick().direction(), {0, -1});

  in.touchMove(10, moveCentre - Vec2{0, r});
  expectNear(in.moveJoystick().direction(), {0, 1});
  in.touchUp(11, shootCentre);
  EXPECT_FALSE(in.shootJoystick().active());
  EXPECT_TRUE(in.moveJoystick().active());
}

// A second touchDown() with a known id must end the old touch first. Otherwise the move stick
// would stay held by a finger that is now on the right.
TEST(InputJoysticks, ReusedTouchIdStartsAfresh) {
  Input in;
  in.layoutJoysticks(800, 600);
  in.touchDown(5, {100, 300});
  in.touchDown(5, {700, 300});  // The lift was lost; the id now begins on the right.
  EXPECT_FALSE(in.moveJoystick().active());
  EXPECT_TRUE(in.shootJoystick().active());
  EXPECT_EQ(in.touchCount(), 1);
}

}  // namespace
}  // namespace eng
