// An element's second placement on an upright window, and its own one back
// when the window turns wide again.
#include "engine/ui/ui_upright_rect.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

class UIUprightRectTest : public UITest {};

TEST_F(UIUprightRectTest, AnUprightWindowTakesTheSecondPlacementAndAWideOneGivesItBack) {
  eng::Entity* panel = box("detail", canvas(), {700, 0}, {760, 740});
  auto* rect = panel->get<eng::UIRect>();
  // The upright placement set below differs from this one in anchor, pivot, position and size, so
  // a field that is not swapped fails its own check.
  rect->anchor = {1, 1};
  auto* upright = panel->add<eng::UIUprightRect>();
  upright->anchor = {0.5f, 1};
  upright->pivot = {0.5f, 1};
  upright->position = {0, -990};
  upright->size = {888, 720};
  struct Case {
    eng::Vec2 window;
    bool upright;
  };
  // One panel goes through all the sizes in turn, so each wide window after an upright one checks
  // that the first placement returns. The square 1080x1080 counts as wide: upright means taller
  // than it is wide.
  const Case cases[] = {
      {{1280, 720}, false}, {{1080, 2340}, true}, {{1080, 1080}, false}, {{720, 1280}, true}, {{2560, 1440}, false}};
  for (const Case& c : cases) {
    renderer().setScreenSize(c.window);
    // The frames let the component see the new window before the rect is read.
    frames();
    const std::string at = std::to_string(int(c.window.x)) + "x" + std::to_string(int(c.window.y));
    EXPECT_EQ(rect->anchor, (c.upright ? eng::Vec2{0.5f, 1} : eng::Vec2{1, 1})) << at;
    EXPECT_EQ(rect->pivot, (c.upright ? eng::Vec2{0.5f, 1} : eng::Vec2{0.5f, 0.5f})) << at;
    EXPECT_EQ(rect->position, (c.upright ? eng::Vec2{0, -990} : eng::Vec2{700, 0})) << at;
    EXPECT_EQ(rect->size, (c.upright ? eng::Vec2{888, 720} : eng::Vec2{760, 740})) << at;
  }
}

}  // namespace
}  // namespace ui_test
