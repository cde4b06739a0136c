/*
 * Checks LayerTable on its own, without a physics world: names map to layer numbers, lists of
 * names to bit masks, and pairs of layers to whether they collide.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "engine/physics/physics_layers.h"

namespace eng {
namespace {

TEST(LayerTable, NamesAndMasks) {
  LayerTable t;
  t.setName(0, "Default");
  t.setName(8, "Walls");
  t.setName(9, "Enemy");
  EXPECT_EQ(t.index("Walls"), 8);
  EXPECT_EQ(t.index("Nope"), -1);
  EXPECT_EQ(t.index(""), -1);  // unnamed layers are not found by an empty name
  EXPECT_EQ(t.name(9), "Enemy");

  std::vector<std::string> warnings;
  LogSink old = setLogSink([&](LogLevel, std::string_view m) { warnings.emplace_back(m); });
  // The unknown name adds no bit and logs one warning. The name for layer 32, beyond the last
  // valid index 31, logs the second.
  EXPECT_EQ(t.mask({"Walls", "Enemy", "Nope"}), (1u << 8) | (1u << 9));
  t.setName(32, "TooFar");
  setLogSink(old);
  EXPECT_EQ(warnings.size(), 2u);
  EXPECT_EQ(t.index("TooFar"), -1);
}

TEST(LayerTable, CollisionMatrixIsSymmetric) {
  LayerTable t;
  EXPECT_TRUE(t.collide(3, 5));
  t.setCollide(3, 5, false);
  EXPECT_FALSE(t.collide(3, 5));
  EXPECT_FALSE(t.collide(5, 3));
  EXPECT_TRUE(t.collide(3, 3));
  // All layers collide by default, so only bit 5 is cleared.
  EXPECT_EQ(t.collisionMask(3), ~(1u << 5));
  t.setCollide(5, 3, true);
  EXPECT_TRUE(t.collide(3, 5));
  // A layer number out of range collides with nothing.
  EXPECT_FALSE(t.collide(3, 40));
}

}  // namespace
}  // namespace eng
