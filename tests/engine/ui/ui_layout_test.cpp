// Where canvases and their elements land on windows of every shape, under the
// player's UI scale, and how a panel too large for its window fits itself in.
#include <limits>

#include "engine/components/camera.h"
#include "engine/ui/ui_tree.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using eng::Rect;
using eng::Vec2;

class UILayoutTest : public UITest {
 protected:
  void TearDown() override {
    eng::setUIScale(1);
    UITest::TearDown();
  }
  void resize(Vec2 window) { renderer().setScreenSize(window); }
  // An element hung from a corner of its parent by the same corner.
  eng::Entity* corner(const std::string& name, eng::Entity* parent, Vec2 at, Vec2 size) {
    eng::Entity* e = box(name, parent, {}, size);
    auto* rect = e->get<eng::UIRect>();
    rect->anchor = rect->pivot = at;
    return e;
  }
  static void expectRect(const Rect& got, const Rect& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 0.01f) << what;
    EXPECT_NEAR(got.y, want.y, 0.01f) << what;
    EXPECT_NEAR(got.w, want.w, 0.01f) << what;
    EXPECT_NEAR(got.h, want.h, 0.01f) << what;
  }
};

TEST_F(UILayoutTest, TheCanvasFillsEveryWindowAndItsCornersReachTheEdges) {
  eng::Entity* c = canvas();
  eng::Entity* topLeft = corner("top left", c, {0, 1}, {300, 100});
  eng::Entity* bottomRight = corner("bottom right", c, {1, 0}, {300, 100});
  eng::Entity* middle = box("middle", c, {0, 0}, {400, 200});
  struct Case {
    Vec2 window;
    float scale;  // window pixels per reference pixel
    Vec2 reference;
  };
  const Case cases[] = {
      {{1280, 720}, 720.0f / 1080, {1920, 1080}},  // as laid out
      {{2560, 1440}, 1440.0f / 1080, {1920, 1080}},
      {{2340, 1080}, 1, {2340, 1080}},              // wide phone: wider canvas
      {{1024, 768}, 1024.0f / 1920, {1920, 1440}},  // 4:3: taller canvas
      {{1080, 2340}, 1, {1080, 2340}},              // upright phone: the reference turned
      {{720, 1280}, 720.0f / 1080, {1080, 1920}},
  };
  for (const Case& k : cases) {
    resize(k.window);
    const std::string at = std::to_string(int(k.window.x)) + "x" + std::to_string(int(k.window.y));
    auto* canvasComponent = c->get<eng::Canvas>();
    expectRect(canvasComponent->screenRect(), {0, 0, k.window.x, k.window.y}, at + " canvas");
    EXPECT_NEAR(canvasComponent->scale(), k.scale, 1e-4f) << at;
    EXPECT_NEAR(canvasComponent->referenceSize().x, k.reference.x, 0.5f) << at;
    EXPECT_NEAR(canvasComponent->referenceSize().y, k.reference.y, 0.5f) << at;
    const float s = k.scale;
    expectRect(topLeft->get<eng::UIRect>()->screenRect(), {0, 0, 300 * s, 100 * s}, at + " top left");
    expectRect(bottomRight->get<eng::UIRect>()->screenRect(),
               {k.window.x - 300 * s, k.window.y - 100 * s, 300 * s, 100 * s}, at + " bottom right");
    expectRect(middle->get<eng::UIRect>()->screenRect(),
               {k.window.x / 2 - 200 * s, k.window.y / 2 - 100 * s, 400 * s, 200 * s}, at + " middle");
    // The UI tree the pointer and the drawing use agrees with the rects.
    for (const eng::UIElement& el : eng::collectUI(world())) {
      if (el.entity == middle) {
        EXPECT_NEAR(el.scale, s, 1e-4f) << at;
      }
    }
  }
}

TEST_F(UILayoutTest, TheUIScaleGrowsEveryElementAndAFittingPanelStaysOnScreen) {
  eng::Entity* c = canvas();
  eng::Entity* hud = corner("hud", c, {0, 1}, {300, 100});
  eng::Entity* panel = box("panel", c, {0, 0}, {1600, 900});
  panel->get<eng::UIRect>()->fitInParent = true;
  eng::Entity* label = corner("label", panel, {0, 1}, {400, 80});
  eng::Entity* topPanel = corner("top panel", c, {0.5f, 1}, {1000, 800});
  auto* topRect = topPanel->get<eng::UIRect>();
  topRect->position = {0, -200};
  topRect->fitInParent = true;

  resize({1920, 1080});
  eng::setUIScale(1.5f);
  expectRect(hud->get<eng::UIRect>()->screenRect(), {0, 0, 450, 150}, "the HUD grows by half");
  // 1600 x 900 at 1.5 would be 2400 x 1350: it shrinks to the window's height, centred.
  expectRect(panel->get<eng::UIRect>()->screenRect(), {960 - 800 * 1.2f, 0, 1600 * 1.2f, 1080}, "panel");
  // Its children shrink with it.
  expectRect(label->get<eng::UIRect>()->screenRect(), {960 - 960, 0, 480, 96}, "label inside the panel");
  // Hung 200 below the top, 800 high: 1080 = (200 + 800) × s gives s = 1.08, its place kept.
  const Rect top = topRect->screenRect();
  EXPECT_NEAR(top.y + top.h, 1080, 0.01f);
  EXPECT_NEAR(top.h, 800 * 1.08f, 0.01f);

  eng::setUIScale(1);
  expectRect(panel->get<eng::UIRect>()->screenRect(), {160, 90, 1600, 900}, "a panel that fits keeps its size");
  resize({1080, 2340});
  // Upright, the 1600 wide panel fits the 1080 wide window.
  expectRect(panel->get<eng::UIRect>()->screenRect(), {0, 1170 - 303.75f, 1080, 607.5f}, "upright");

  // A setting from a file cannot make the UI vanish or explode.
  for (float bad : {0.0f, -3.0f, 100.0f, std::numeric_limits<float>::quiet_NaN()}) {
    eng::setUIScale(bad);
    EXPECT_GE(eng::uiScale(), eng::kMinUIScale) << bad;
    EXPECT_LE(eng::uiScale(), eng::kMaxUIScale) << bad;
  }
}

TEST_F(UILayoutTest, AnUprightWindowShowsTheWorldAsWideAsThePictureAndTallerWithoutBars) {
  eng::Entity* e = world().create("Main Camera");
  e->setTag("MainCamera");
  auto* camera = e->add<eng::Camera>();
  camera->orthographicSize = 2;
  struct Case {
    Vec2 window;
    Rect viewport;  // 0..1 from the bottom-left
    Vec2 worldSize;
  };
  const Case cases[] = {
      {{1280, 720}, {0, 0, 1, 1}, {64.0f / 9, 4}},
      {{2340, 1080}, {(1 - (16.0f / 9) / (2340.0f / 1080)) / 2, 0, (16.0f / 9) / (2340.0f / 1080), 1}, {64.0f / 9, 4}},
      {{1024, 768}, {0, (1 - 0.75f) / 2, 1, 0.75f}, {64.0f / 9, 4}},  // 4:3 keeps its bars
      {{1080, 2340}, {0, 0, 1, 1}, {64.0f / 9, 64.0f / 9 * 2340 / 1080}},
  };
  for (const Case& c : cases) {
    const std::string at = std::to_string(int(c.window.x)) + "x" + std::to_string(int(c.window.y));
    const eng::Camera2D view = camera->view(c.window);
    expectRect(view.viewport, c.viewport, at + " viewport");
    const Rect shown = eng::visibleWorldRect(view, c.window);
    EXPECT_NEAR(shown.w, c.worldSize.x, 1e-3f) << at;
    EXPECT_NEAR(shown.h, c.worldSize.y, 1e-3f) << at;
  }
}

}  // namespace
}  // namespace ui_test
