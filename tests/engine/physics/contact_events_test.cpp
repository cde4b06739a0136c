/*
 * Checks solid contacts between a mover and a static wall: which events a step reports, where the
 * mover stops, and what lets it pass. The tests place the wall with its left face at kWallFace,
 * drive the mover along +x by force, velocity or movePosition, and read contactEvents after each
 * step. Those events describe the latest step only, so they have to be examined inside the
 * stepping loop.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace eng::test {
namespace {

using Contacts = PhysicsTest;

// The wall's left face is at x = 0.84.
constexpr float kWallFace = 0.84f;

TEST_F(Contacts, BeginOnceThenStayWithPointsOnTheWall) {
  ColliderId wall = staticBox({1, 0}, {0.32f, 2});
  BodyId mover = body(BodyType::Dynamic, {0, 0});
  ColliderId crate = box(mover, {0.3f, 0.3f});
  std::vector<ContactEvent::Kind> seen;
  for (int i = 0; i < 60; ++i) {
    world.addForce(mover, {2, 0});  // keeps leaning on the wall
    world.step(kStep);
    ASSERT_LE(world.contactEvents().size(), 1u);
    const ContactEvent* e = contact(crate, wall);
    if (!e) {
      EXPECT_TRUE(seen.empty()) << "contact lost at step " << i;
      continue;
    }
    seen.push_back(e->kind);
    ASSERT_FALSE(e->points.empty());
    for (Vec2 p : e->points) {
      EXPECT_NEAR(p.x, kWallFace, 0.01f);
      EXPECT_LE(std::abs(p.y), 0.16f);
    }
    // The normal points from side a to side b, and either collider may be side a. The expected
    // sign therefore depends on which one the crate turned out to be.
    Vec2 towardsB = e->a == crate ? Vec2{1, 0} : Vec2{-1, 0};
    EXPECT_NEAR(e->normal.x, towardsB.x, 1e-3f);
  }
  // Guards the checks below against passing on a run in which the crate hardly touched the wall.
  ASSERT_GE(seen.size(), 10u);
  EXPECT_EQ(seen.front(), ContactEvent::Begin);
  EXPECT_EQ(std::count(seen.begin(), seen.end(), ContactEvent::Stay), std::ptrdiff_t(seen.size() - 1));
  EXPECT_LE(world.position(mover).x, kWallFace - 0.15f + 0.01f);
}

TEST_F(Contacts, MovePositionIntoAWallStopsAtTheWall) {
  struct Case {
    const char* name;
    float stride;  // per step
  };
  // A disc of radius 0.15 must stop with its centre near 0.84 - 0.15 = 0.69. The long stride asks
  // for 0.3 + 0.45 = 0.75 in its first step, so the move has to be cut short by the wall.
  for (const Case& c : {Case{"walking", 0.035f}, Case{"one long jump", 0.45f}}) {
    SCOPED_TRACE(c.name);
    ColliderId wall = staticBox({1, 0}, {0.32f, 2});
    BodyId mover = body(BodyType::Dynamic, {0.3f, 0});
    circle(mover, 0.15f);
    for (int i = 0; i < 30; ++i) {
      world.movePosition(mover, world.position(mover) + Vec2{c.stride, 0});
      world.step(kStep);
    }
    float x = world.position(mover).x;
    EXPECT_LE(x, kWallFace - 0.15f + 0.005f);
    EXPECT_GE(x, kWallFace - 0.15f - 0.02f);
    EXPECT_NEAR(world.velocity(mover).x, 0, 1e-5f);  // its own velocity was zero
    world.destroyBody(mover);
    world.destroyBody(world.colliderBody(wall));
  }
}

TEST_F(Contacts, LayerMatrixAndDisabledCollidersLetBodiesPass) {
  struct Case {
    const char* name;
    std::function<void(ColliderId wall)> setup;
  };
  const Case cases[] = {
      {"layers that do not collide", [&](ColliderId) { world.setLayersCollide(2, 3, false); }},
      {"disabled wall", [&](ColliderId wall) { world.setColliderEnabled(wall, false); }},
      {"wall turned trigger", [&](ColliderId wall) { world.setTrigger(wall, true); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ColliderId wall = staticBox({1, 0}, {0.32f, 2}, false, 2);
    BodyId mover = body(BodyType::Dynamic, {0, 0});
    circle(mover, 0.15f, false, 3);
    c.setup(wall);
    world.setVelocity(mover, {3, 0});
    for (int i = 0; i < 40; ++i) {
      world.step(kStep);
      EXPECT_TRUE(world.contactEvents().empty());
    }
    // 40 steps at 3 units/s cover 2.4 units. The wall ends at 1.16, so a centre beyond 1.5 is
    // clear of it.
    EXPECT_GT(world.position(mover).x, 1.5f);
    world.destroyBody(mover);
    world.destroyBody(world.colliderBody(wall));
    // The cases share one world, so the layer pair must collide again before the next case runs.
    world.setLayersCollide(2, 3, true);
  }
}

TEST_F(Contacts, DestroyingBothSidesInAHandlerIsSafe) {
  ColliderId wall = staticBox({1, 0}, {0.32f, 2});
  BodyId mover = body(BodyType::Dynamic, {0.6f, 0});
  ColliderId disc = circle(mover, 0.15f);
  world.setVelocity(mover, {2, 0});
  bool handled = false;
  // The disc starts 0.09 from the wall and moves 0.04 per step, so contact is due well within 30
  // steps.
  for (int i = 0; i < 30 && !handled; ++i) {
    world.step(kStep);
    for (const ContactEvent& e : world.contactEvents()) {
      // A rocket: explodes on the wall and takes the wall with it.
      for (ColliderId side : {e.a, e.b})
        if (world.isValid(side)) world.destroyBody(world.colliderBody(side));
      handled = true;
    }
  }
  ASSERT_TRUE(handled);
  EXPECT_FALSE(world.isValid(disc));
  EXPECT_FALSE(world.isValid(wall));
  // With both colliders gone, the next step has no contact left to report.
  world.step(kStep);
  EXPECT_TRUE(world.contactEvents().empty());
}

}  // namespace
}  // namespace eng::test
