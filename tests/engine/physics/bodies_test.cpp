/*
 * Exercises bodies and colliders through PhysicsWorld: refusal of non-finite or huge values, mass,
 * unit conversion, bounds, moves and handle reuse. Most tests create a body, attach a collider,
 * give it a velocity, force or move target, step the world and read the state back. A force or a
 * requested move takes effect during the next step, so its result is read after that step, while
 * impulses, transforms and mass changes are read back at once. The determinism test instead builds
 * two separate worlds from one script and demands exactly equal positions.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/world_limits.h"
#include "physics_fixture.h"

namespace eng::test {
namespace {

using Bodies = PhysicsTest;

// Box2D asserts (and so ends the game) on a NaN, an infinity or a coordinate
// it cannot add to; such values are refused with an error instead, whatever
// let them through.
TEST_F(Bodies, InsaneTransformsAndVelocitiesAreRefusedNotHandedToBox2D) {
  const float inf = std::numeric_limits<float>::infinity(), nan = std::numeric_limits<float>::quiet_NaN();
  std::vector<std::string> errors;
  // setLogSink hands back the sink it replaces. That one has to be put back before the test
  // returns, because this lambda writes to a local vector by reference.
  auto previous = setLogSink([&](LogLevel level, std::string_view m) {
    if (level == LogLevel::Error) errors.emplace_back(m);
  });
  BodyDef far;
  far.position = {3e38f, 0};
  BodyId b = world.createBody(far);
  EXPECT_EQ(world.position(b), (Vec2{0, 0})) << "placed at the origin instead";
  ColliderDef shape;
  shape.size = {nan, 1e30f};
  shape.offset = {inf, 0};
  world.addCollider(b, shape);
  for (Vec2 p : {Vec2{1e30f, 0}, Vec2{0, -inf}, Vec2{nan, 0}}) {
    world.setTransform(b, p, 0);
    world.movePosition(b, p);
    world.setVelocity(b, p);
    world.addForce(b, {nan, 0});
    world.addImpulse(b, {inf, 0});
  }
  world.setTransform(b, {1, 1}, nan);
  world.step(kStep);
  setLogSink(previous);
  EXPECT_EQ(world.position(b), (Vec2{0, 0}));
  EXPECT_EQ(world.velocity(b), (Vec2{0, 0}));
  // The three bad vectors each cause five refusals and the NaN angle causes one more. That leaves
  // a single error for creating the body and adding its collider together, 17 in total.
  EXPECT_EQ(errors.size(), 1u + 3 * 5 + 1);
  // The limit is inclusive: a coordinate of exactly kWorldBound is accepted on either axis and
  // with either sign.
  world.setTransform(b, {kWorldBound, -kWorldBound}, 45);
  EXPECT_EQ(world.position(b), (Vec2{kWorldBound, -kWorldBound})) << "the edge of the world is still in it";
}

TEST_F(Bodies, ForceChangesVelocityByForceTimesStepOverMass) {
  struct Case {
    float massOverride;
    Vec2 size;
    float density;
    float expectedMass;
  };
  // A mass override of 0 means density times area, so the second case weighs 0.5 x 0.4 x 3 = 0.6.
  // With mass 2, a force of 10 over a 0.02 s step adds 0.1 to the velocity: 0.5 becomes 0.6.
  for (const Case& c : {Case{2.0f, {0.3f, 0.3f}, 1, 2.0f}, Case{0, {0.5f, 0.4f}, 3, 0.6f}}) {
    BodyDef def;
    def.mass = c.massOverride;
    BodyId b = world.createBody(def);
    ColliderDef shape;
    shape.size = c.size;
    shape.density = c.density;
    world.addCollider(b, shape);
    EXPECT_NEAR(world.mass(b), c.expectedMass, 1e-5f);

    world.setVelocity(b, {0.5f, 0});
    world.addForce(b, {10, -4});
    world.step(kStep);
    Vec2 v = world.velocity(b);
    EXPECT_NEAR(v.x, 0.5f + 10 * kStep / c.expectedMass, 1e-5f);
    EXPECT_NEAR(v.y, -4 * kStep / c.expectedMass, 1e-5f);
    world.step(kStep);  // a force lasts one step only
    EXPECT_NEAR(world.velocity(b).x, v.x, 1e-6f);

    // An impulse changes velocity by impulse over mass, so one equal to the mass adds exactly 1.
    // It is visible without a step.
    world.addImpulse(b, {c.expectedMass, 0});
    EXPECT_NEAR(world.velocity(b).x, v.x + 1, 1e-5f);
    world.destroyBody(b);
  }
}

TEST_F(Bodies, OverriddenMassSurvivesShapeAndRotationChanges) {
  BodyDef def;
  def.mass = 3;
  BodyId b = world.createBody(def);
  ColliderId c = box(b, {0.3f, 0.3f});
  // Resizing, adding a second shape and locking rotation could each make the mass be computed
  // again from the shapes; the override of 3 must outlast all of them.
  world.setSize(c, {1, 1});
  box(b, {0.2f, 0.2f});
  world.setFixedRotation(b, true);
  EXPECT_FLOAT_EQ(world.mass(b), 3);
  // Setting the mass to 0 drops the override. The shapes then count with their current sizes: 1 x
  // 1 plus 0.2 x 0.2 gives 1.04.
  world.setMass(b, 0);
  EXPECT_NEAR(world.mass(b), 1.04f, 1e-5f);  // back to density x area
}

TEST_F(Bodies, WorldUnitsRoundTripThroughTheInternalScale) {
  BodyDef def;
  def.position = {1.37f, -0.0123f};
  def.angle = 33;
  BodyId b = world.createBody(def);
  // Compared exactly, not within a tolerance, so converting to the internal scale and back must
  // not disturb these values.
  EXPECT_EQ(world.position(b), def.position);
  EXPECT_NEAR(world.angle(b), 33, 1e-4f);
  world.setTransform(b, {-7.31f, 12.5f}, -90);
  EXPECT_EQ(world.position(b), (Vec2{-7.31f, 12.5f}));
  EXPECT_NEAR(world.angle(b), -90, 1e-4f);

  // The player's walking speed covers its distance in world units.
  world.setTransform(b, {0, 0}, 0);
  ColliderId c = box(b, {0.3f, 0.3f});
  world.setVelocity(b, {1.75f, 0});
  EXPECT_EQ(world.velocity(b), (Vec2{1.75f, 0}));
  // 50 steps of 0.02 s make one second, so the body travels 1.75 units. Its box of width 0.3 then
  // spans 1.6 to 1.9.
  steps(50);
  EXPECT_NEAR(world.position(b).x, 1.75f, 1e-4f);
  Bounds box = world.bounds(c);
  EXPECT_NEAR(box.min.x, 1.6f, 1e-4f);
  EXPECT_NEAR(box.max.x, 1.9f, 1e-4f);
  EXPECT_NEAR(box.size().y, 0.3f, 1e-5f);
}

TEST_F(Bodies, BoundsFollowOffsetAngleAndBodyRotation) {
  BodyId b = body(BodyType::Kinematic, {1, 1});
  ColliderDef def;
  def.size = {0.4f, 0.2f};
  def.offset = {0.5f, 0};
  ColliderId c = world.addCollider(b, def);
  world.setTransform(b, {1, 1}, 90);  // the offset now points up, the box stands tall
  Bounds box = world.bounds(c);
  EXPECT_NEAR(box.center().x, 1.0f, 1e-5f);
  EXPECT_NEAR(box.center().y, 1.5f, 1e-5f);
  EXPECT_NEAR(box.size().x, 0.2f, 1e-5f);
  EXPECT_NEAR(box.size().y, 0.4f, 1e-5f);

  ColliderId round = circle(b, 0.25f);
  // Offsets are in the body's own frame. The body is still turned by 90 degrees, so (0, -1)
  // becomes (1, 0) in the world and the circle's centre lands at (2, 1).
  world.setOffset(round, {0, -1});
  box = world.bounds(round);
  EXPECT_NEAR(box.center().x, 2.0f, 1e-5f);
  EXPECT_NEAR(box.center().y, 1.0f, 1e-5f);
  EXPECT_NEAR(box.size().x, 0.5f, 1e-5f);
}

TEST_F(Bodies, MovePositionArrivesInOneStepAndKeepsTheVelocity) {
  for (BodyType type : {BodyType::Dynamic, BodyType::Kinematic}) {
    BodyDef def;
    def.type = type;
    def.linearDamping = 5;  // must not shorten the move
    BodyId b = world.createBody(def);
    circle(b, 0.15f);
    world.setVelocity(b, {0.3f, 0});
    // The target is absolute and the body's own velocity is not added on top: 0.3 x 0.02 would
    // otherwise carry it 0.006 too far. Afterwards that velocity reads 0.3 again, undamped.
    world.movePosition(b, {0.05f, -0.035f});
    world.step(kStep);
    EXPECT_NEAR(world.position(b).x, 0.05f, 1e-5f);
    EXPECT_NEAR(world.position(b).y, -0.035f, 1e-5f);
    EXPECT_NEAR(world.velocity(b).x, 0.3f, 1e-5f);
    EXPECT_NEAR(world.velocity(b).y, 0, 1e-5f);
    world.destroyBody(b);
  }
}

TEST_F(Bodies, StaleHandlesAreDetectedAfterSlotsAreReused) {
  BodyId a = body(BodyType::Dynamic, {0, 0}, 7);
  ColliderId ca = circle(a, 0.1f, false, 0, 70);
  EXPECT_EQ(world.owner(a), 7u);
  EXPECT_EQ(world.colliderOwner(ca), 70u);
  EXPECT_EQ(world.colliderBody(ca), a);
  world.destroyBody(a);
  EXPECT_FALSE(world.isValid(a));
  EXPECT_FALSE(world.isValid(ca));

  BodyId b = body(BodyType::Dynamic, {1, 0}, 8);
  ColliderId cb = circle(b, 0.1f);
  EXPECT_EQ(b.index, a.index);     // the slot is reused...
  EXPECT_FALSE(world.isValid(a));  // ...but the old handle stays dead
  EXPECT_FALSE(world.isValid(ca));
  EXPECT_TRUE(world.isValid(cb));
  // A stale handle reads as owner 0, not as the owner 8 of the body that now uses the slot.
  EXPECT_EQ(world.owner(a), 0u);
  world.setVelocity(a, {5, 5});  // harmless
  // Checks the new body in the reused slot: a write through the old handle must not reach it.
  EXPECT_EQ(world.velocity(b), (Vec2{}));
  EXPECT_FALSE(world.isValid(BodyId{}));

  world.removeCollider(cb);
  EXPECT_FALSE(world.isValid(cb));
  EXPECT_TRUE(world.colliders(b).empty());
}

// A scripted little fight: movers pushed by forces into walls and each other.
std::vector<Vec2> runScene() {
  PhysicsWorld w;
  // Four walls centred 2 units out close off a room whose inner faces are at 1.84. Each is 4.2
  // long, so they overlap at the corners and leave no gap.
  for (Vec2 p : {Vec2{0, 2}, Vec2{0, -2}, Vec2{2, 0}, Vec2{-2, 0}}) {
    BodyDef wall;
    wall.type = BodyType::Static;
    wall.position = p;
    ColliderDef shape;
    shape.size = p.x == 0 ? Vec2{4.2f, 0.32f} : Vec2{0.32f, 4.2f};
    w.addCollider(w.createBody(wall), shape);
  }
  std::vector<BodyId> movers;
  for (int i = 0; i < 6; ++i) {
    BodyDef def;
    def.position = {-1.2f + 0.45f * i, 0.1f * (i % 3)};
    def.linearDamping = 2;
    BodyId b = w.createBody(def);
    ColliderDef shape;
    shape.shape = i % 2 ? ColliderDef::Circle : ColliderDef::Box;
    shape.radius = 0.15f;
    shape.size = {0.3f, 0.3f};
    shape.friction = 0.3f;
    w.addCollider(b, shape);
    movers.push_back(b);
  }
  for (int step = 0; step < 200; ++step) {
    // The six pushes point 60 degrees apart and turn by 7 degrees each step, which keeps the
    // movers changing direction and running into things.
    for (std::size_t i = 0; i < movers.size(); ++i) w.addForce(movers[i], rotate({0, 4}, float(step * 7 + i * 60)));
    // Mixes in a requested move every 25 steps, eight times over the run, so that this path is
    // covered by the comparison too.
    if (step % 25 == 0) w.movePosition(movers[0], w.position(movers[0]) + Vec2{0.1f, 0.05f});
    w.step(kStep);
  }
  std::vector<Vec2> out;
  for (BodyId b : movers) out.push_back(w.position(b));
  return out;
}

TEST(PhysicsDeterminism, SameScriptGivesIdenticalPositions) {
  std::vector<Vec2> first = runScene();
  std::vector<Vec2> second = runScene();
  ASSERT_EQ(first.size(), second.size());
  for (std::size_t i = 0; i < first.size(); ++i) {
    // Equality is exact on purpose: a tolerance would hide small differences that grow over a
    // longer run.
    EXPECT_EQ(first[i].x, second[i].x) << i;
    EXPECT_EQ(first[i].y, second[i].y) << i;
  }
  EXPECT_NE(first[0], (Vec2{-1.2f, 0}));  // something actually moved
}

}  // namespace
}  // namespace eng::test
