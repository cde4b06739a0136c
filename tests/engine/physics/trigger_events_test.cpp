/*
 * Checks the life of a trigger overlap: Enter on the first step, Stay while it lasts, Leave when
 * it ends by movement, disabling, resizing or destruction. The tests change the world between
 * steps and read the outcome after the next step, since events are produced by step and describe
 * that step alone. Events carry the owners of both colliders, which lets a Leave still be
 * attributed when its collider no longer exists.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace eng::test {
namespace {

using Kind = TriggerEvent::Kind;
using Triggers = PhysicsTest;

TEST_F(Triggers, PassingThroughGivesOneEnterStaysAndOneLeave) {
  for (BodyType type : {BodyType::Dynamic, BodyType::Kinematic}) {
    ColliderId area = staticBox({1, 0}, {0.32f, 0.32f}, true, 0, 11);
    BodyId mover = body(type, {0, 0}, 22);
    // Body and collider get different owners here, 22 and 23; the event must carry that of the
    // collider.
    ColliderId disc = circle(mover, 0.15f, false, 0, 23);
    world.setVelocity(mover, {1.75f, 0});

    std::vector<Kind> seen;
    for (int i = 0; i < 120; ++i) {
      world.step(kStep);
      for (const TriggerEvent& e : world.triggerEvents()) {
        ASSERT_EQ(e.trigger, area);
        ASSERT_EQ(e.other, disc);
        EXPECT_EQ(e.triggerOwner, 11u);
        EXPECT_EQ(e.otherOwner, 23u);
        seen.push_back(e.kind);
      }
    }
    // Overlapping over 0.62 units at 1.75 units/s: about 18 steps.
    ASSERT_GE(seen.size(), 15u);
    EXPECT_EQ(seen.front(), Kind::Enter);
    EXPECT_EQ(seen.back(), Kind::Leave);
    // Everything between the first Enter and the last Leave has to be a Stay, so the overlap never
    // breaks up on the way.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), Kind::Stay), std::ptrdiff_t(seen.size() - 2));
    world.destroyBody(mover);
    world.destroyBody(world.colliderBody(area));
    // Lets the world settle after the destruction, so that the second pass starts without events
    // from the first.
    world.step(kStep);
  }
}

TEST_F(Triggers, DisablingEitherSideInsideGivesLeaveAndEnablingEntersAgain) {
  ColliderId area = staticBox({0, 0}, {1, 1}, true);
  BodyId mover = body(BodyType::Dynamic, {0.1f, 0});
  ColliderId disc = circle(mover, 0.15f);
  struct Case {
    const char* name;
    std::function<void(bool)> setOn;
  };
  const Case cases[] = {
      {"other collider", [&](bool on) { world.setColliderEnabled(disc, on); }},
      {"trigger collider", [&](bool on) { world.setColliderEnabled(area, on); }},
      {"other body", [&](bool on) { world.setEnabled(mover, on); }},
      {"trigger body", [&](bool on) { world.setEnabled(world.colliderBody(area), on); }},
  };
  world.step(kStep);
  ASSERT_EQ(kinds(area, disc), std::vector<Kind>{Kind::Enter});
  // The cases run on the same two colliders. Each begins with the overlap already entered and ends
  // by entering it again, which is what the next one relies on.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.step(kStep);
    EXPECT_EQ(kinds(area, disc), std::vector<Kind>{Kind::Stay});
    c.setOn(false);
    world.step(kStep);
    EXPECT_EQ(kinds(area, disc), std::vector<Kind>{Kind::Leave});
    world.step(kStep);
    EXPECT_TRUE(world.triggerEvents().empty());
    c.setOn(true);
    world.step(kStep);
    EXPECT_EQ(kinds(area, disc), std::vector<Kind>{Kind::Enter});
  }
  // Off and on again between two steps still ends the old overlap.
  world.setColliderEnabled(disc, false);
  // The toggle is not cancelled out: the next step reports Leave and Enter together, in that
  // order.
  world.setColliderEnabled(disc, true);
  world.step(kStep);
  EXPECT_EQ(kinds(area, disc), (std::vector<Kind>{Kind::Leave, Kind::Enter}));
}

TEST_F(Triggers, DestroyedOtherLeavesOnceWithItsOwner) {
  ColliderId area = staticBox({0, 0}, {1, 1}, true);
  BodyId mover = body(BodyType::Dynamic, {0, 0});
  ColliderId disc = circle(mover, 0.15f, false, 0, 99);
  world.step(kStep);
  // Destroying the body reports nothing by itself; the Leave comes with the next step and is not
  // repeated after it.
  world.destroyBody(mover);
  world.step(kStep);
  ASSERT_EQ(world.triggerEvents().size(), 1u);
  const TriggerEvent& e = world.triggerEvents()[0];
  EXPECT_EQ(e.kind, Kind::Leave);
  EXPECT_EQ(e.trigger, area);
  EXPECT_EQ(e.other, disc);
  // The handle in the event still equals the old one but is dead, so the owner has to come from
  // the event and not from the world.
  EXPECT_FALSE(world.isValid(e.other));
  EXPECT_EQ(e.otherOwner, 99u);
  world.step(kStep);
  EXPECT_TRUE(world.triggerEvents().empty());
}

TEST_F(Triggers, TwoTriggersReportBothDirections) {
  // The centres are 0.3 apart and the radii add up to 0.4, so the two overlap. Each is a trigger
  // for the other, giving one event per direction.
  ColliderId a = circle(body(BodyType::Kinematic, {0, 0}), 0.2f, true);
  ColliderId b = circle(body(BodyType::Dynamic, {0.3f, 0}), 0.2f, true);
  world.step(kStep);
  EXPECT_EQ(kinds(a, b), std::vector<Kind>{Kind::Enter});
  EXPECT_EQ(kinds(b, a), std::vector<Kind>{Kind::Enter});
  EXPECT_EQ(world.triggerEvents().size(), 2u);
}

TEST_F(Triggers, NotReportedBetweenStaticsOrAcrossNonCollidingLayers) {
  ColliderId area = staticBox({0, 0}, {1, 1}, true, 3);
  ColliderId wall = staticBox({0.2f, 0}, {0.32f, 0.32f});
  ColliderId disc = circle(body(BodyType::Dynamic, {0, 0}), 0.15f, false, 5);
  world.setLayersCollide(3, 5, false);
  world.step(kStep);
  EXPECT_TRUE(kinds(area, wall).empty());
  EXPECT_TRUE(kinds(area, disc).empty());
  // Nothing moves here: allowing the layers to collide is enough for the next step to report the
  // existing overlap as new.
  world.setLayersCollide(3, 5, true);
  world.step(kStep);
  EXPECT_EQ(kinds(area, disc), std::vector<Kind>{Kind::Enter});
}

TEST_F(Triggers, ResizingKeepsTheOverlapGoing) {
  ColliderId area = staticBox({0, 0}, {1, 1}, true);
  ColliderId disc = circle(body(BodyType::Dynamic, {0.3f, 0}), 0.1f);
  world.step(kStep);
  // The disc covers x from 0.2 to 0.4. A half width of 0.4 still contains it, so the overlap must
  // go on as Stay and not restart; the later half width of 0.1 no longer reaches it.
  world.setSize(area, {0.8f, 0.8f});
  world.step(kStep);
  EXPECT_EQ(kinds(area, disc), std::vector<Kind>{Kind::Stay});
  world.setSize(area, {0.2f, 0.2f});
  world.step(kStep);
  EXPECT_EQ(kinds(area, disc), std::vector<Kind>{Kind::Leave});
}

TEST_F(Triggers, DestroyingBodiesWhileHandlingEventsIsSafe) {
  BodyId areaBody = body(BodyType::Static, {0, 0});
  box(areaBody, {2, 2}, true);
  std::vector<BodyId> movers;
  for (int i = 0; i < 5; ++i) {
    // The discs are 0.3 apart with radius 0.1, so they overlap the area but not each other, which
    // gives exactly five events.
    movers.push_back(body(BodyType::Dynamic, {-0.6f + 0.3f * i, 0}));
    circle(movers.back(), 0.1f);
  }
  world.step(kStep);
  ASSERT_EQ(world.triggerEvents().size(), 5u);
  // A pick-up style handler: whatever enters is consumed, and the area goes too.
  for (const TriggerEvent& e : world.triggerEvents()) {
    ASSERT_EQ(e.kind, Kind::Enter);
    // The event list stays as it was while bodies are destroyed, so later events may name
    // colliders that are already gone. The first event removes the area, hence the separate check
    // of the trigger.
    if (!world.isValid(e.other)) continue;
    world.destroyBody(world.colliderBody(e.other));
    if (world.isValid(e.trigger)) world.destroyBody(world.colliderBody(e.trigger));
  }
  for (BodyId b : movers) EXPECT_FALSE(world.isValid(b));
  EXPECT_FALSE(world.isValid(areaBody));
  world.step(kStep);
  // Each of the five overlaps still gets its Leave, although both of its sides are destroyed.
  EXPECT_EQ(world.triggerEvents().size(), 5u);
  for (const TriggerEvent& e : world.triggerEvents()) EXPECT_EQ(e.kind, Kind::Leave);
  world.step(kStep);
  EXPECT_TRUE(world.triggerEvents().empty());
}

}  // namespace
}  // namespace eng::test
