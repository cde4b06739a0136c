// The on-screen Use and Craft buttons on the House: at every stick size and
// place the controls allow, left-handed or not, at every UI scale end and on
// wide, very wide and upright windows, they stay on the screen, apart, and
// off the aiming stick.
#include "game/player/touch_buttons_layout.h"

#include <sstream>

#include "engine/app/engine.h"
#include "engine/input/touch_stick_layout.h"
#include "engine/render/null_renderer.h"
#include "engine/scene/world_service.h"
#include "engine/ui/ui_layout.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

// Strict comparisons let rectangles that only share an edge count as apart: with x 0 and width 10
// beside x 10, the test 10 < 10 fails, so there is no overlap.
bool overlaps(const eng::Rect& a, const eng::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The limits are inclusive, so a button flush with the edge of the screen still passes.
bool onScreen(const eng::Rect& r, eng::Vec2 screen) {
  return r.x >= 0 && r.y >= 0 && r.x + r.w <= screen.x && r.y + r.h <= screen.y;
}

std::string describe(eng::Vec2 screen, const eng::TouchStickLayout& l, float uiScale) {
  std::ostringstream s;
  s << screen.x << "x" << screen.y << " " << l.toJson() << " UI scale " << uiScale;
  return s.str();
}

class TouchButtonsLayoutTest : public GameFixture {
 protected:
  void SetUp() override {
    GameFixture::SetUp();
    // Forced before the map loads, since the tests need the touch buttons to be active in the
    // scene.
    engine().setTouchControlsForced(true);
    run("map House Normal; frames 2");
  }
  void TearDown() override {
    // The UI scale is set through a free function and not through this fixture's engine, so it is
    // put back to 1 here lest the next test inherit the last scale tried.
    eng::setUIScale(1);
    GameFixture::TearDown();
  }
  // Applies one combination and runs a frame, so the rectangles read afterwards come from the new
  // screen, stick layout and UI scale. The screen size goes in first because the joysticks are
  // laid out from it. A failed assertion in here leaves only this helper, not the calling test.
  void show(eng::Vec2 screen, const eng::TouchStickLayout& layout, float uiScale) {
    auto* headless = dynamic_cast<eng::NullRenderer*>(engine().renderer.get());
    ASSERT_NE(headless, nullptr);
    headless->setScreenSize(screen);
    engine().input.layoutJoysticks(screen.x, screen.y);
    engine().input.setTouchStickLayout(layout);
    eng::setUIScale(uiScale);
    run("frames 1");
  }
  TouchButtonsLayout& buttons() {
    auto* b = engine().world.first<TouchButtonsLayout>();
    EXPECT_NE(b, nullptr);
    return *b;
  }
  static eng::Rect rectOf(const eng::EntityRef& button) { return button.get()->get<eng::UIRect>()->screenRect(); }
};

// Tries 3 screens, 3 sizes, 3 sides, 3 heights, both hands and 3 UI scales, 486 layouts in all.
// Only the aiming stick is compared with the buttons here; the moving stick is checked at the
// standard layout in the next test.
TEST_F(TouchButtonsLayoutTest, TheButtonsNeverCoverTheAimingStick) {
  ASSERT_TRUE(buttons().entity().activeInHierarchy()) << "the touch buttons show";
  const eng::Vec2 screens[] = {{1280, 720}, {2340, 1080}, {1080, 2340}};
  for (eng::Vec2 screen : screens)
    for (float size : {eng::kMinStickSize, 1.0f, eng::kMaxStickSize})
      for (float side : {eng::kMinStickSide, 0.15f, eng::kMaxStickSide})
        for (float height : {eng::kMinStickHeight, 0.25f, eng::kMaxStickHeight})
          for (bool swapped : {false, true})
            for (float uiScale : {eng::kMinUIScale, 1.0f, eng::kMaxUIScale}) {
              const eng::TouchStickLayout layout{size, side, height, swapped};
              show(screen, layout, uiScale);
              const std::string what = describe(screen, layout, uiScale);
              const eng::Rect aim = stickFootprint(engine().input.shootJoystick());
              const eng::Rect use = rectOf(buttons().use), craft = rectOf(buttons().craft);
              // Assertions rather than expectations, so the first bad layout ends the test with
              // its description instead of repeating the failure for hundreds of others.
              ASSERT_FALSE(overlaps(use, aim)) << what;
              ASSERT_FALSE(overlaps(craft, aim)) << what;
              ASSERT_FALSE(overlaps(use, craft)) << what;
              ASSERT_TRUE(onScreen(use, screen) && onScreen(craft, screen)) << what;
              // Compares the button's centre with the middle of the screen: at 1280 wide it must
              // lie right of 640, or not right of it when the sticks are swapped.
              ASSERT_EQ(use.x + use.w / 2 > screen.x / 2, !swapped) << what << ": on the aiming hand's side";
            }
}

TEST_F(TouchButtonsLayoutTest, AtTheStandardSticksTheButtonsKeepTheirSizeAndStayClearOfBothSticks) {
  for (eng::Vec2 screen : {eng::Vec2{1280, 720}, eng::Vec2{2340, 1080}, eng::Vec2{1080, 2340}}) {
    show(screen, {}, 1);
    // The sizes 150 and 130 are in canvas units while the rectangles are in screen units, so they
    // are multiplied by the canvas scale: at a scale of 1.5 the widths would be 225 and 195.
    const float scale = buttons().use.get()->get<eng::UIRect>()->canvas()->scale();
    const eng::Rect use = rectOf(buttons().use), craft = rectOf(buttons().craft);
    EXPECT_NEAR(use.w, 150 * scale, 0.01f) << screen.x << "x" << screen.y;
    EXPECT_NEAR(craft.w, 130 * scale, 0.01f) << screen.x << "x" << screen.y;
    const eng::Rect move = stickFootprint(engine().input.moveJoystick());
    EXPECT_FALSE(overlaps(use, move) || overlaps(craft, move)) << screen.x << "x" << screen.y;
  }
}

}  // namespace
}  // namespace game::testing
