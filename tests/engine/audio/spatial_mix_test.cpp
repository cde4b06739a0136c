/*
 * Checks the left and right gains for a sound from its offset to the listener and its blend
 * between plain and positional playback.
 */
#include "engine/audio/spatial_mix.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

struct MixCase {
  const char* what;
  Vec2 source;
  float blend;
  float left;
  float right;
};

TEST(SpatialMix, RollsOffLinearlyAndPansBySide) {
  // Listener at (2, 3); default settings: min 1, max 12, maxPan 0.8.
  const Vec2 listener{2, 3};
  // Volume falls as (12 - distance) / 11, so 6.5 units out gives 0.5. Blend scales volume loss and
  // pan separately: at 30 units, half blend gives volume 0.5 and pan 0.4, hence 0.5 and 0.5 * 0.6,
  // not an average of the final gains.
  const MixCase cases[] = {
      {"plain sound ignores distance", {100, 3}, 0.0f, 1.0f, 1.0f},
      {"on the listener", {2, 3}, 1.0f, 1.0f, 1.0f},
      {"straight ahead is centred", {2, 8}, 1.0f, 7.0f / 11, 7.0f / 11},
      {"inside min distance is full volume", {2.5f, 3}, 1.0f, 1.0f - 0.4f, 1.0f},
      {"at min distance to the right", {3, 3}, 1.0f, 0.2f, 1.0f},
      {"halfway out to the left", {2 - 6.5f, 3}, 1.0f, 0.5f, 0.5f * 0.2f},
      {"at max distance is silent", {14, 3}, 1.0f, 0.0f, 0.0f},
      {"beyond max distance is silent", {2, -20}, 1.0f, 0.0f, 0.0f},
      {"half blend mixes plain and positional", {3, 3}, 0.5f, 0.6f, 1.0f},
      {"half blend far away keeps half volume", {2 - 30.0f, 3}, 0.5f, 0.5f, 0.5f * 0.6f},
  };
  for (const MixCase& c : cases) {
    SpatialMix mix = spatialMix(c.source, listener, c.blend);
    EXPECT_NEAR(mix.left, c.left, 1e-5f) << c.what;
    EXPECT_NEAR(mix.right, c.right, 1e-5f) << c.what;
  }
}

TEST(SpatialMix, UsesConfiguredDistancesAndClampsBlend) {
  // Min 0, max 4, full pan: two units to the right gives (4 - 2) / 4 = 0.5 on the right and
  // silence on the left.
  SpatialSettings near{0.0f, 4.0f, 1.0f};
  SpatialMix mix = spatialMix({2, 0}, {0, 0}, 3.0f, near);  // blend above 1 counts as 1
  EXPECT_NEAR(mix.left, 0.0f, 1e-6f);
  EXPECT_NEAR(mix.right, 0.5f, 1e-6f);
  // A zero min distance must not divide by zero when source and listener meet.
  mix = spatialMix({0, 0}, {0, 0}, 1.0f, near);
  EXPECT_FLOAT_EQ(mix.left, 1.0f);
  EXPECT_FLOAT_EQ(mix.right, 1.0f);
}

}  // namespace
}  // namespace eng
