/*
 * Checks ray casts and overlap tests against a small static scene. Each test starts with two walls
 * across the x axis, adds shapes if it needs them, and compares the colliders found, at times in
 * order. The walls are on different layers, near on 4 and far on 0, so that a mask can pick out
 * one of them. No test steps the world: queries see new shapes, moves and disabled colliders at
 * once.
 */
#include <gtest/gtest.h>

#include "physics_fixture.h"

namespace eng::test {
namespace {

class Queries : public PhysicsTest {
 protected:
  // Two walls across the x axis, faces at x = 0.84 and x = 1.84.
  ColliderId near = staticBox({1, 0}, {0.32f, 1}, false, 4);
  ColliderId far = staticBox({2, 0}, {0.32f, 1});
};

TEST_F(Queries, RaycastHitsTheNearestWithinItsLength) {
  // The direction is normalised, so the distance is in world units: 0.84, not 0.84 / 5.
  std::optional<RayHit> hit = world.raycast({0, 0}, {5, 0}, 5);  // direction need not be unit
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, near);
  EXPECT_NEAR(hit->distance, 0.84f, 1e-4f);
  EXPECT_NEAR(hit->point.x, 0.84f, 1e-4f);
  EXPECT_NEAR(hit->point.y, 0, 1e-4f);
  EXPECT_NEAR(hit->normal.x, -1, 1e-4f);

  // No hit is expected if the ray ends short of the wall, has no direction or no length, or points
  // away.
  EXPECT_FALSE(world.raycast({0, 0}, {1, 0}, 0.8f));
  EXPECT_FALSE(world.raycast({0, 0}, {0, 0}, 5));
  EXPECT_FALSE(world.raycast({0, 0}, {1, 0}, 0));
  EXPECT_FALSE(world.raycast({0, 0}, {-1, 0}, 5));

  // Hits come sorted by distance from the origin of the ray. Going left from x = 3 it meets the
  // far wall first, at its right face 2.16, then the near one at 1.16.
  std::vector<RayHit> all = world.raycastAll({3, 0}, {-1, 0}, 5);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].collider, far);
  EXPECT_NEAR(all[0].distance, 3 - 2.16f, 1e-4f);
  EXPECT_EQ(all[1].collider, near);
  EXPECT_NEAR(all[1].distance, 3 - 1.16f, 1e-4f);
}

TEST_F(Queries, MasksTriggersAndDisabledCollidersFilterRays) {
  ColliderId mist = staticBox({0.5f, 0}, {0.2f, 1}, true);
  // By default a query covers all layers and includes triggers, so the mist in front of the walls
  // is hit first.
  EXPECT_EQ(world.raycast({0, 0}, {1, 0}, 5)->collider, mist);
  EXPECT_EQ(world.raycast({0, 0}, {1, 0}, 5, kAllLayers, false)->collider, near);
  EXPECT_EQ(world.raycast({0, 0}, {1, 0}, 5, ~(1u << 4), false)->collider, far);
  EXPECT_EQ(world.raycastAll({0, 0}, {1, 0}, 5, 1u << 4).size(), 1u);
  world.setColliderEnabled(near, false);
  EXPECT_EQ(world.raycast({0, 0}, {1, 0}, 5, kAllLayers, false)->collider, far);
  world.setEnabled(world.colliderBody(far), false);
  EXPECT_FALSE(world.raycast({0, 0}, {1, 0}, 5, kAllLayers, false));
}

TEST_F(Queries, RayStartingInsideAColliderPassesOutOfIt) {
  // The collider around the starting point is not reported, not even where the ray leaves it.
  std::optional<RayHit> hit = world.raycast({1, 0}, {1, 0}, 5);  // from inside the near wall
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, far);
}

TEST_F(Queries, OverlapPointTestsTheExactShape) {
  BodyId spinner = body(BodyType::Kinematic, {0, 2});
  ColliderDef diamond;
  diamond.size = {0.4f, 0.4f};
  diamond.angle = 45;
  ColliderId d = world.addCollider(spinner, diamond);
  // Turned by 45 degrees, the square reaches 0.283 from its centre along the axes, so 0.25 is
  // inside. At (0.19, 0.19) from the centre the sum 0.38 exceeds 0.283, which puts that point
  // outside.
  EXPECT_EQ(world.overlapPoint({0.25f, 2}), std::vector<ColliderId>{d});  // along a diagonal of the square
  EXPECT_TRUE(world.overlapPoint({0.19f, 2.19f}).empty());                // inside its bounds, outside the shape
  EXPECT_EQ(world.overlapPoint({1, 0.4f}), std::vector<ColliderId>{near});
  EXPECT_TRUE(world.overlapPoint({1, 0.4f}, ~(1u << 4)).empty());

  ColliderId zone = staticBox({1, 0}, {0.5f, 0.5f}, true);
  EXPECT_EQ(world.overlapPoint({1, 0}).size(), 2u);
  EXPECT_EQ(world.overlapPoint({1, 0}, kAllLayers, false), std::vector<ColliderId>{near});
  world.setColliderEnabled(near, false);
  EXPECT_EQ(world.overlapPoint({1, 0}), std::vector<ColliderId>{zone});
}

TEST_F(Queries, OverlapBoxAndCircleTestTheExactShapes) {
  ColliderId round = circle(body(BodyType::Static, {0, -3}), 0.5f);
  struct Case {
    const char* name;
    std::vector<ColliderId> found;
    bool expectHit;
  };
  // Distances from the circle's centre decide, against its radius 0.5. The first box has its
  // nearest corner at (0.4, 0.4), 0.57 away, and misses. The long box lies 0.85 away: pointing at
  // the circle its end comes within 0.40, turned across it stays 0.82 away.
  const Case cases[] = {
      {"box near the rim, inside the circle's bounds", world.overlapBox({0.45f, -2.55f}, {0.1f, 0.1f}, 0), false},
      {"box inside", world.overlapBox({0.3f, -2.7f}, {0.1f, 0.1f}, 0), true},
      {"box turned to point at it", world.overlapBox({0.6f, -2.4f}, {0.9f, 0.05f}, 45), true},
      {"box turned across", world.overlapBox({0.6f, -2.4f}, {0.9f, 0.05f}, -45), false},
      {"circle overlapping", world.overlapCircle({0.7f, -3}, 0.25f), true},
      {"circle in the bounds' corner", world.overlapCircle({0.45f, -2.55f}, 0.05f), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(contains(c.found, round), c.expectHit);
  }
  EXPECT_EQ(world.overlapBox({1.5f, 0}, {2, 0.2f}, 0), (std::vector<ColliderId>{near, far}));
  EXPECT_EQ(world.overlapBox({1.5f, 0}, {2, 0.2f}, 0, 1u), std::vector<ColliderId>{far});
}

TEST_F(Queries, OverlapColliderSkipsItsOwnBody) {
  // A trap ghost over the near wall with a trigger of its own on the same body.
  BodyId ghost = body(BodyType::Kinematic, {0.75f, 0});
  ColliderId frame = box(ghost, {0.32f, 0.32f});
  box(ghost, {0.5f, 0.5f}, true);
  ColliderId pickup = staticBox({0.6f, 0}, {0.1f, 0.1f}, true);
  // The frame spans x from 0.59 to 0.91 and so reaches the wall face at 0.84. The ghost's second
  // collider overlaps it too but is left out, being on the same body.
  EXPECT_EQ(world.overlapCollider(frame, kAllLayers, false), std::vector<ColliderId>{near});
  EXPECT_EQ(world.overlapCollider(frame), (std::vector<ColliderId>{near, pickup}));
  world.setTransform(ghost, {0, 1}, 0);
  EXPECT_TRUE(world.overlapCollider(frame).empty());
}

}  // namespace
}  // namespace eng::test
