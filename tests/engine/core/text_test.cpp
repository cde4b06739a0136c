/*
 * Checks ASCII lower-casing and the finite test for 2D vectors.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/math.h"
#include "engine/core/text.h"

namespace {

TEST(ToLowerTest, FoldsAsciiLettersOnly) {
  EXPECT_EQ(eng::toLower("LeftShoulder .PNG"), "leftshoulder .png");
  // '@' and '[' sit just before A and just after Z, where a range one too wide would show.
  EXPECT_EQ(eng::toLower("\xC3\x84pfel@[Z]"), "\xC3\x84pfel@[z]") << "UTF-8 and the neighbours of A-Z stay";
  EXPECT_EQ(eng::toLower(""), "");
}

TEST(IsFiniteTest, RejectsNanOrInfinityInEitherCoordinate) {
  const float nan = std::numeric_limits<float>::quiet_NaN(), inf = std::numeric_limits<float>::infinity();
  // 1e30 is finite, but its square overflows a float, so a test by length would reject it.
  EXPECT_TRUE(eng::isFinite({1e30f, -2}));
  for (eng::Vec2 v : {eng::Vec2{nan, 0}, eng::Vec2{0, nan}, eng::Vec2{inf, 0}, eng::Vec2{0, -inf}})
    EXPECT_FALSE(eng::isFinite(v)) << v.x << ", " << v.y;
}

}  // namespace
