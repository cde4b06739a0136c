#include "engine/render/light_quads.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/render/post_effects.h"

namespace eng {
namespace {

Light2DDraw pointLight(Vec2 at, float radius) {
  Light2DDraw l;
  l.position = at;
  l.radius = radius;
  return l;
}

// Where a light's local point lands in the world, from the triangle's corners.
Vec2 worldOf(const std::vector<LightVertex>& v, std::size_t first, Vec2 local) {
  // Corners 0, 1, 2 of the first triangle are local (-1, 1), (1, 1), (1, -1).
  Vec2 topLeft{v[first].x, v[first].y}, topRight{v[first + 1].x, v[first + 1].y};
  Vec2 bottomRight{v[first + 2].x, v[first + 2].y};
  Vec2 centre = (topLeft + bottomRight) * 0.5f;
  Vec2 xAxis = (topRight - topLeft) * 0.5f, yAxis = (topRight - bottomRight) * 0.5f;
  return centre + xAxis * local.x + yAxis * local.y;
}

TEST(LightTriangles, PointLightCoversItsRadiusAllRound) {
  std::vector<LightVertex> v;
  Light2DDraw l = pointLight({3, -1}, 2);
  l.color = {1, 0.5f, 0.25f, 0.5f};
  l.intensity = 2;
  appendLightTriangles({l}, v);
  ASSERT_EQ(v.size(), 6u);
  for (const LightVertex& p : v) {
    EXPECT_NEAR(std::fabs(p.x - 3), 2, 1e-5f);
    EXPECT_NEAR(std::fabs(p.y + 1), 2, 1e-5f);
    EXPECT_EQ(std::fabs(p.localX), 1);
    EXPECT_EQ(std::fabs(p.localY), 1);
    EXPECT_LT(p.cosOuter, -1);  // every direction lit
    EXPECT_LT(p.cosInner, -1);
  }
  // Colour × intensity × alpha: the shader needs nothing else.
  EXPECT_FLOAT_EQ(v[0].r, 1);
  EXPECT_FLOAT_EQ(v[0].g, 0.5f);
  EXPECT_FLOAT_EQ(v[0].b, 0.25f);
}

TEST(LightTriangles, ConeAxisFollowsTheDirection) {
  std::vector<LightVertex> v;
  Light2DDraw torch = pointLight({0, 0}, 5);
  torch.innerAngle = 30;
  torch.outerAngle = 60;
  torch.direction = 90;  // facing left
  appendLightTriangles({torch}, v);
  ASSERT_EQ(v.size(), 6u);
  Vec2 ahead = worldOf(v, 0, {0, 1});
  EXPECT_NEAR(ahead.x, -5, 1e-4f);
  EXPECT_NEAR(ahead.y, 0, 1e-4f);
  EXPECT_NEAR(v[0].cosInner, std::cos(15 * kDegToRad), 1e-6f);
  EXPECT_NEAR(v[0].cosOuter, std::cos(30 * kDegToRad), 1e-6f);
}

TEST(LightTriangles, AReachOutlineBecomesAFanFromTheCentreWithTheConeAxisKept) {
  Light2DDraw torch = pointLight({1, 1}, 2);
  torch.direction = 90;  // facing left
  torch.reach = {{-1, 1}, {1, -1}, {3, 1}, {1, 3}};
  std::vector<LightVertex> v;
  appendLightTriangles({torch}, v);
  ASSERT_EQ(v.size(), 12u);  // a triangle per outline point, the last closing the loop
  for (std::size_t i = 0; i < v.size(); i += 3) {
    EXPECT_EQ(v[i].x, 1);  // every triangle starts at the centre
    EXPECT_EQ(v[i].y, 1);
    EXPECT_NEAR(v[i].localX, 0, 1e-6f);
    EXPECT_NEAR(v[i].localY, 0, 1e-6f);
  }
  EXPECT_EQ(v[10].x, torch.reach[3].x);
  EXPECT_EQ(v[11].x, torch.reach[0].x);
  // The outline point two units to the left is straight ahead, at the light's edge.
  EXPECT_NEAR(v[1].localX, 0, 1e-5f);
  EXPECT_NEAR(v[1].localY, 1, 1e-5f);
  // The one above is to the light's right.
  EXPECT_NEAR(v[10].localX, 1, 1e-5f);
  EXPECT_NEAR(v[10].localY, 0, 1e-5f);
}

TEST(LightTriangles, DarkLightsAreSkippedAndConesKeepInnerInsideOuter) {
  Light2DDraw off = pointLight({0, 0}, 1);
  off.intensity = 0;
  Light2DDraw transparent = pointLight({0, 0}, 1);
  transparent.color.a = 0;
  Light2DDraw shut = pointLight({0, 0}, 1);
  shut.outerAngle = 0;
  Light2DDraw wide = pointLight({7, 0}, 1);
  wide.innerAngle = 90;  // wider than the outer cone: clamped to it
  wide.outerAngle = 40;
  std::vector<LightVertex> v;
  appendLightTriangles({off, pointLight({0, 0}, 0), transparent, shut, wide}, v);
  ASSERT_EQ(v.size(), 6u);  // only the last, and the ones before it did not stop it
  EXPECT_NEAR(v[0].x, 6, 1e-5f);
  EXPECT_FLOAT_EQ(v[0].cosInner, v[0].cosOuter);
}

TEST(PostEffects, AnyChangedSettingNeedsTheEffectPass) {
  EXPECT_TRUE(isNeutral(PostEffects{}));
  auto changed = [](auto edit) {
    PostEffects p;
    edit(p);
    return !isNeutral(p);
  };
  EXPECT_TRUE(changed([](PostEffects& p) { p.bloom = true; }));
  EXPECT_TRUE(changed([](PostEffects& p) { p.saturation = -100; }));
  EXPECT_TRUE(changed([](PostEffects& p) { p.brightness = 5; }));
  EXPECT_TRUE(changed([](PostEffects& p) { p.contrast = -10; }));
  EXPECT_TRUE(changed([](PostEffects& p) { p.chromaticAberration = 0.1f; }));
  EXPECT_TRUE(changed([](PostEffects& p) { p.fog.enabled = true; }));
  // Fog with no density, bloom at no strength, and fog settings while it is
  // off, change nothing.
  EXPECT_FALSE(changed([](PostEffects& p) {
    p.bloom = true;
    p.bloomIntensity = 0;
  }));
  EXPECT_FALSE(changed([](PostEffects& p) {
    p.fog.enabled = true;
    p.fog.density = 0;
  }));
  EXPECT_FALSE(changed([](PostEffects& p) { p.fog.density = 5; }));
}

}  // namespace
}  // namespace eng
