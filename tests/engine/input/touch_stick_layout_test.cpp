// The on-screen sticks' size and place as the player set them: where Input
// puts the sticks, and what the stored form keeps and sets aside.
#include "engine/input/touch_stick_layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/input.h"

namespace eng {
namespace {

TEST(TouchStickLayout, SizeSideHeightAndSwapPlaceTheSticks) {
  Input in;
  in.layoutJoysticks(1000, 500);
  const float standard = in.moveJoystick().radius();
  EXPECT_NEAR(standard, kStickRadius * 500, 1e-3f);

  in.setTouchStickLayout({1.5f, 0.2f, 0.4f, false});
  EXPECT_NEAR(in.moveJoystick().radius(), 1.5f * standard, 1e-3f) << "applied at once";
  EXPECT_NEAR(in.moveJoystick().centre().x, 200, 1e-3f);
  EXPECT_NEAR(in.moveJoystick().centre().y, 300, 1e-3f);
  EXPECT_NEAR(in.shootJoystick().centre().x, 800, 1e-3f);

  in.setTouchStickLayout({1, 0.15f, 0.25f, true});
  EXPECT_GT(in.moveJoystick().centre().x, 500);
  EXPECT_LT(in.shootJoystick().centre().x, 500);
  in.touchDown(1, {900, 400});
  EXPECT_TRUE(in.moveJoystick().active()) << "the right half's touch walks";

  // Big sticks close to the edge keep their rim on the screen.
  in.setTouchStickLayout({kMaxStickSize, kMinStickSide, kMinStickHeight, false});
  const float r = in.moveJoystick().radius();
  EXPECT_GE(in.moveJoystick().centre().x, r);
  EXPECT_LE(in.moveJoystick().centre().y, 500 - r);

  // Set before the screen size is known, it applies to the first layout.
  Input early;
  early.setTouchStickLayout({0.6f, 0.15f, 0.25f, false});
  early.layoutJoysticks(1000, 500);
  EXPECT_NEAR(early.moveJoystick().radius(), 0.6f * standard, 1e-3f);
}

TEST(TouchStickLayout, TheStoredFormReadsBackAndBadFieldsKeepTheirDefaults) {
  std::vector<std::string> problems;
  const TouchStickLayout set{1.3f, 0.2f, 0.35f, true};
  EXPECT_EQ(TouchStickLayout::parse(set.toJson(), problems), set);
  EXPECT_EQ(TouchStickLayout::parse("", problems), TouchStickLayout{});
  EXPECT_TRUE(problems.empty());

  const TouchStickLayout defaults;
  struct Case {
    const char* stored;
    TouchStickLayout expected;
  };
  const Case cases[] = {
      {R"({"size": 5, "side": 0.2})", {defaults.size, 0.2f, defaults.height, false}},
      {R"({"size": "big", "swapped": true})", {defaults.size, defaults.side, defaults.height, true}},
      {R"({"side": 0.01, "size": 1.2})", {1.2f, defaults.side, defaults.height, false}},
      {R"({"height": 1e400})", defaults},
      {R"({"height": null, "size": 0.8})", {0.8f, defaults.side, defaults.height, false}},
      {R"({"swapped": 1})", defaults},
      {R"({"sise": 1.2})", defaults},
      {R"({"size": 1.2)", defaults},
      {"[1.2]", defaults},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    problems.clear();
    EXPECT_EQ(TouchStickLayout::parse(c.stored, problems), c.expected);
    EXPECT_EQ(problems.size(), 1u);
  }
}

}  // namespace
}  // namespace eng
