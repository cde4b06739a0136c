// Line and trail renderers: their points and what they send to the renderer.
#include "effects_fixture.h"
#include "engine/effects/line_renderer.h"
#include "engine/effects/trail_renderer.h"

namespace eng::test {
namespace {

using LineTest = EffectsTest;
using TrailTest = EffectsTest;

TEST_F(LineTest, TwoPointLineIsTheFieldsAndAListKeepsItsEnds) {
  auto* line = world().create("laser")->add<LineRenderer>();
  EXPECT_EQ(line->positionCount(), 2);
  line->setPosition(0, {1, 2});
  line->setPosition(1, {3, 4});
  EXPECT_EQ(line->startPoint, (Vec2{1, 2}));
  EXPECT_EQ(line->endPoint, (Vec2{3, 4}));

  // Growing the list keeps the start at index 0 and moves the old end to the new last index, 3.
  line->setPositionCount(4);
  EXPECT_EQ(line->position(0), (Vec2{1, 2}));
  EXPECT_EQ(line->position(3), (Vec2{3, 4}));
  line->setPosition(3, {5, 6});
  line->setPosition(7, {9, 9});  // outside: ignored
  // Going back to two points takes the end from the last point of the list, so (5, 6) replaces the
  // original (3, 4).
  line->setPositionCount(2);
  EXPECT_EQ(line->endPoint, (Vec2{5, 6}));
}

TEST_F(LineTest, EachVisibleSegmentIsOneLineDrawn) {
  struct Case {
    int points;
    Vec2 offset;
    int expected;
  };
  // A line of n points has n - 1 segments, so 5 points draw 4 lines, and 1 or 0 points draw none.
  // The last case has two segments, but at x = 40 both are out of view.
  const Case cases[] = {{2, {0, 0}, 1}, {5, {0, 0}, 4}, {1, {0, 0}, 0}, {0, {0, 0}, 0}, {3, {40, 0}, 0}};
  for (const Case& c : cases) {
    auto* line = world().create("line")->add<LineRenderer>();
    line->setPositionCount(c.points);
    for (int i = 0; i < c.points; ++i) line->setPosition(i, c.offset + Vec2{0.3f * i, 0.1f * i});
    frames(1);
    EXPECT_EQ(stats().shapes, c.expected) << c.points << " points at " << c.offset.x;
    // Shape counts cover the whole frame, so this line must be gone before the next case is
    // counted.
    line->entity().setActive(false);
  }
}

TEST_F(LineTest, LocalPointsFollowTheEntity) {
  Entity* gun = world().create("gun");
  auto* line = gun->add<LineRenderer>();
  line->useWorldSpace = false;
  // The points are relative to the entity. At x = 40 the line runs from (40, 0) to (40, 1).
  line->setPositions({0, 0}, {0, 1});
  gun->setPosition({40, 0});
  frames(1);
  EXPECT_EQ(stats().shapes, 0) << "carried off screen with its entity";
  gun->setPosition({0, 0});
  frames(1);
  EXPECT_EQ(stats().shapes, 1);
}

TEST_F(TrailTest, ForgetsPointsOlderThanItsTime) {
  Entity* arrow = world().create("arrow");
  auto* trail = arrow->add<TrailRenderer>();
  trail->time = 0.25f;
  trail->minVertexDistance = 0.05f;
  for (int i = 0; i < 60; ++i) {
    arrow->setPosition({-2 + 2.0f * i / 60, 0});  // 2 units a second
    frames(1);
  }
  double now = engine().time.gameClock();
  ASSERT_GT(trail->pointCount(), 5);
  for (const auto& p : trail->points()) EXPECT_LE(now - p.time, 0.25 + 1e-6);
  // At 2 units a second, 0.25 s of trail reaches 0.5 units back. The front of the list is the
  // oldest point, so it marks the tail.
  EXPECT_NEAR(trail->points().front().position.x, arrow->position().x - 0.5f, 0.1f);
  EXPECT_GT(stats().shapes, 5);

  trail->emitting = false;
  // Sixteen frames are about 0.267 s, just longer than the trail's time, so even the newest point
  // has expired.
  frames(16);
  EXPECT_EQ(trail->pointCount(), 0);
  frames(1);
  EXPECT_EQ(stats().shapes, 0);
}

TEST_F(TrailTest, PointsWaitForTheMinimumDistanceAndReactivationClears) {
  Entity* e = world().create("swing");
  auto* trail = e->add<TrailRenderer>();
  trail->time = 10;
  trail->minVertexDistance = 0.5f;
  // The entity goes from 0 to 1.9 in steps of 0.1, and a point is added only after 0.5 units of
  // travel.
  for (int i = 0; i < 20; ++i) {
    e->setPosition({0.1f * i, 0});
    frames(1);
  }
  EXPECT_EQ(trail->pointCount(), 4) << "x = 0, 0.5, 1.0, 1.5";
  // With a time of 10 s none of the points can have expired, so the empty list comes from
  // switching the entity off and on.
  e->setActive(false);
  e->setActive(true);
  EXPECT_EQ(trail->pointCount(), 0);
}

}  // namespace
}  // namespace eng::test
