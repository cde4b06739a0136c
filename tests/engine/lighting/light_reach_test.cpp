// Where a light reaches once walls stop it: what is lit, what lies in shadow,
// and how far light enters the face of a wall.
#include "engine/lighting/light_reach.h"

#include <gtest/gtest.h>

#include <vector>

namespace eng {
namespace {

// Even-odd test: whether p lies inside the closed outline.
bool inside(const std::vector<Vec2>& outline, Vec2 p) {
  bool in = false;
  for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
    Vec2 a = outline[i], b = outline[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

std::vector<Vec2> reach(Vec2 origin, float radius, std::vector<Bounds> walls, float depth = 0) {
  std::vector<Vec2> out;
  computeLightReach(origin, radius, walls, LightReachSettings{depth}, out);
  return out;
}

struct Probe {
  const char* what;
  Vec2 point;
  bool lit;
};

void expectLit(const std::vector<Vec2>& outline, const std::vector<Probe>& probes) {
  ASSERT_GE(outline.size(), 3u);
  for (const Probe& p : probes)
    EXPECT_EQ(inside(outline, p.point), p.lit) << p.what << " at (" << p.point.x << ", " << p.point.y << ")";
}

TEST(LightReach, WithoutWallsTheWholeSquareIsLit) {
  std::vector<Vec2> out = reach({1, 2}, 3, {});
  ASSERT_EQ(out.size(), 4u);
  expectLit(out, {{"near a corner", {3.9f, 4.9f}, true}, {"outside", {4.1f, 2}, false}});
  // A wall beyond the square changes nothing.
  expectLit(reach({1, 2}, 3, {{{10, -10}, {11, 10}}}), {{"square edge", {3.9f, 2}, true}});
}

TEST(LightReach, AWallShadowsWhatLiesBehindItButNotBesideIt) {
  // A lamp at the origin, a wall 1 to its right from y -0.5 to 0.5.
  const Bounds wall{{1, -0.5f}, {1.3f, 0.5f}};
  expectLit(reach({0, 0}, 4, {wall}), {
                                          {"in front of the wall", {0.9f, 0}, true},
                                          {"inside the wall", {1.1f, 0}, false},
                                          {"straight behind", {2, 0}, false},
                                          {"behind, at the shadow's widening edge", {3.5f, 1.5f}, false},
                                          {"just outside the shadow", {3.5f, 2.0f}, true},
                                          {"above the wall", {1.1f, 0.7f}, true},
                                          {"the other side of the lamp", {-2, 0}, true},
                                      });
}

TEST(LightReach, AWallCrossingTheWholeSquareCutsItOff) {
  // A long wall above the lamp, reaching past both sides of its square: the
  // band under the wall is lit right out to the square's edges.
  const Bounds wall{{-10, 1}, {10, 1.3f}};
  expectLit(reach({0, 0}, 3, {wall}), {
                                          {"under the wall at the square's edge", {2.9f, 0.9f}, true},
                                          {"under the wall at the other edge", {-2.9f, 0.9f}, true},
                                          {"below, at a corner", {2.9f, -2.9f}, true},
                                          {"beyond the wall", {0, 2}, false},
                                          {"beyond the wall, far to the side", {2.9f, 2.9f}, false},
                                      });
}

TEST(LightReach, LightEntersAWallFaceOnlyAsFarAsTheDepthAndNeverThroughIt) {
  const Bounds thick{{1, -1}, {1.5f, 1}};
  expectLit(reach({0, 0}, 3, {thick}, 0.2f), {
                                                 {"just inside the lit face", {1.15f, 0}, true},
                                                 {"deeper than the depth", {1.3f, 0}, false},
                                                 {"behind", {2, 0}, false},
                                             });
  // A wall thinner than the depth stops the light at its far face.
  const Bounds thin{{1, -1}, {1.05f, 1}};
  expectLit(reach({0, 0}, 3, {thin}, 0.2f), {
                                                {"inside the thin wall", {1.03f, 0}, true},
                                                {"just behind it", {1.1f, 0}, false},
                                            });
}

TEST(LightReach, CornersAndJoinedWallsLeaveNoGap) {
  // An L of two boxes that touch, as merged wall tiles do; the lamp inside the corner.
  const Bounds floor{{-2, -1.32f}, {2, -1}};
  const Bounds side{{-2, -1}, {-1.68f, 2}};
  std::vector<Vec2> out = reach({0, 0}, 3, {floor, side}, 0.12f);
  expectLit(out, {
                     {"room", {-1.5f, -0.8f}, true},
                     {"beyond the floor wall", {0, -1.5f}, false},
                     {"beyond the side wall", {-2.2f, 0}, false},
                     {"behind the corner", {-2.1f, -1.4f}, false},
                     {"past the floor wall's end", {2.9f, -1.2f}, true},
                 });
}

TEST(LightReach, ALampSetIntoAWallShinesOutOfIt) {
  const Bounds wall{{-0.2f, -0.2f}, {0.2f, 3}};
  const Bounds other{{1, -3}, {1.2f, 3}};
  expectLit(reach({0, 0}, 2, {wall, other}), {
                                                 {"left of the lamp", {-1, 0}, true},
                                                 {"beyond the other wall", {1.5f, 0}, false},
                                             });
}

}  // namespace
}  // namespace eng
