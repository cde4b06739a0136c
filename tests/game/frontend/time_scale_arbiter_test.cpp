/*
 * Checks how competing requests for the game's speed become one scale: each key holds one request,
 * the smallest wins, and the result stays between 0 and 1. Releasing a key brings back whatever
 * the remaining ones ask for.
 */
#include "game/frontend/overlays/time_scale_arbiter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace game::testing {
namespace {

struct ArbiterCase {
  const char* label;
  std::vector<std::pair<std::string, float>> requests;
  float expected;
};

TEST(TimeScaleArbiterTest, TheSmallestRequestWinsAndNoneRunsAtOne) {
  const ArbiterCase cases[] = {
      {"nobody asks", {}, 1},
      {"hourglass alone", {{"hourglass", 0.25f}}, 0.25f},
      {"pause over the hourglass", {{"hourglass", 0.25f}, {"overlays", 0}}, 0},
      {"a later request of one key replaces its earlier one", {{"hourglass", 0.25f}, {"hourglass", 0.8f}}, 0.8f},
      {"a negative scale stands still", {{"broken", -3}}, 0},
      {"not a number asks for nothing slower than normal", {{"broken", std::nanf("")}}, 1},
      {"slow motion under the hourglass", {{"hourglass", 0.6f}, {"slowMotion", 0.3f}}, 0.3f},
  };
  for (const ArbiterCase& c : cases) {
    TimeScaleArbiter arbiter;
    // Requests go in from left to right, which matters for the case that names one key twice: 0.8
    // replaces 0.25 although it is larger.
    for (const auto& [key, scale] : c.requests) arbiter.request(key, scale);
    EXPECT_FLOAT_EQ(arbiter.scale(), c.expected) << c.label;
  }
}

TEST(TimeScaleArbiterTest, ReleasingOneKeyLeavesTheOthersInForce) {
  TimeScaleArbiter arbiter;
  arbiter.request("hourglass", 0.25f);
  arbiter.request("overlays", 0);
  arbiter.release("overlays");
  EXPECT_FLOAT_EQ(arbiter.scale(), 0.25f) << "closing the pause gives the hourglass back";
  EXPECT_FLOAT_EQ(arbiter.requested("hourglass"), 0.25f);
  // A negative answer stands for no request, since 0 is a real one.
  EXPECT_LT(arbiter.requested("overlays"), 0) << "a released key asks for nothing";
  // Releasing a key that never asked changes nothing.
  arbiter.release("nobody");
  EXPECT_FLOAT_EQ(arbiter.scale(), 0.25f);
  arbiter.clear();
  EXPECT_FLOAT_EQ(arbiter.scale(), 1);
}

}  // namespace
}  // namespace game::testing
