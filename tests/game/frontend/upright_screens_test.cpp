// The menus and the screens over play on a phone held tall: each lays itself
// out afresh instead of shrinking its wide layout, and a wide window gets the
// wide layout back untouched.
#include <functional>
#include <string>
#include <vector>

#include "engine/app/engine.h"
#include "engine/render/null_renderer.h"
#include "engine/scene/world_service.h"
#include "engine/ui/ui_layout.h"
#include "engine/ui/ui_widgets.h"
#include "frontend_fixture.h"
#include "game/frontend/main_menu/main_menu_script.h"
#include "game/frontend/pause_screen.h"

namespace game::testing {
namespace {

class UprightScreensTest : public FrontendTest {
 protected:
  // Changes the size the headless renderer reports; the cast to a reference throws if another
  // renderer is running. Rects are only read after the two frames, once the layout has followed
  // the new size.
  void resize(eng::Vec2 window) {
    dynamic_cast<eng::NullRenderer&>(*engine().renderer).setScreenSize(window);
    run("frames 2");
  }
  // Allows half a pixel for rounding: in a window 720 wide, a right edge at 720.4 is inside and
  // one at 720.6 is not.
  static bool inside(const eng::Rect& r, eng::Vec2 window) {
    const float slack = 0.5f;
    return r.x >= -slack && r.y >= -slack && r.x + r.w <= window.x + slack && r.y + r.h <= window.y + slack;
  }
  // The rects must share more than half a pixel on both axes. With `a` ending at x = 100 and `b`
  // starting at 99.7, 99.7 + 0.5 is not below 100, so they only touch.
  static bool overlap(const eng::Rect& a, const eng::Rect& b) {
    const float slack = 0.5f;
    return a.x + slack < b.x + b.w && b.x + slack < a.x + a.w && a.y + slack < b.y + b.h && b.y + slack < a.y + a.h;
  }
  /// Every shown element's rect under `root`, in the order of the tree.
  static std::vector<eng::Rect> rects(const eng::Entity* root) {
    std::vector<eng::Rect> out;
    for (const eng::UIRect* r : root->getAllInChildren<eng::UIRect>()) out.push_back(r->screenRect());
    return out;
  }
};

TEST_F(UprightScreensTest, EachScreenShowsItsTextFullSizeInsideATallWindowAndKeepsItsWideLayout) {
  const eng::Vec2 wide{1280, 720};
  // A long phone and one of the common 16:9 shape, both held tall.
  const eng::Vec2 talls[] = {{1080, 2340}, {720, 1280}};
  // Searches again at every call, since the script belongs to the scene that is loaded at that
  // moment.
  auto menu = [&] { return engine().world.first<MainMenuScript>(); };
  struct Case {
    const char* screen;
    const char* panel;  // the panel that fits itself into the window
    std::function<void()> open;
  };
  // `name` is captured by value because the returned function runs long after this call has ended;
  // `show` below is copied for the same reason.
  auto openMenu = [&](const char* name) { return [&, name] { menu()->open(name), run("frames 1"); }; };
  auto openPause = [&](void (PauseScreen::*show)()) {
    return [&, show] {
      run("key Escape down; frames 1; key Escape up; frames 1");
      (FrontendTest::pause()->*show)();
      run("frames 1");
    };
  };
  // The menu's screens have to come first: the menu is loaded once before the loop, and the later
  // cases replace it with a map.
  const std::vector<Case> cases = {
      {"Lobby", "Lobby", openMenu("Lobby")},
      {"Settings", "Settings", openMenu("Settings")},
      {"Continue Prompt", "Continue Prompt", openMenu("Continue Prompt")},
      {"Controls", "Controls", openMenu("Controls")},
      {"Character", "Character", openMenu("Character")},
      {"Pause Screen", "Main Panel", openPause(&PauseScreen::showMainPanel)},
      {"Pause Screen", "Settings Panel", openPause(&PauseScreen::showSettings)},
      {"Pause Screen", "Quit Panel", openPause(&PauseScreen::showQuit)},
      {"Game Over Screen", "Panel", [&] { die(), run("frames 2"); }},
  };
  run("menu; frames 2");
  for (const Case& c : cases) {
    const std::string at = std::string(c.screen) + " / " + c.panel;
    if (std::string(c.screen) == "Pause Screen" || std::string(c.screen) == "Game Over Screen") {
      // A fresh map for each of these cases clears away the pause or game over screen the case
      // before left open.
      run("map House Normal; frames 2");
    }
    resize(wide);
    c.open();
    eng::Entity* screen = engine().world.find(c.screen);
    ASSERT_TRUE(screen && screen->activeInHierarchy()) << at;
    // Some screens are their own panel and carry the same name; for the others the panel is a
    // child.
    eng::Entity* panel = screen->name() == c.panel ? screen : screen->findChild(c.panel);
    ASSERT_TRUE(panel && panel->activeInHierarchy()) << at;
    const std::vector<eng::Rect> laidOut = rects(panel);
    std::vector<const eng::UIText*> texts;
    // Empty texts are left out, as they draw nothing that could leave the window or cover another
    // text.
    for (const eng::UIText* t : panel->getAllInChildren<eng::UIText>())
      if (!t->text.empty()) texts.push_back(t);
    auto rectOf = [](const eng::UIText* t) { return t->entity().get<eng::UIRect>()->screenRect(); };
    // Rects that touch by design (a score row's text a little taller than its row) are no fault.
    std::vector<std::vector<bool>> touchedWide(texts.size(), std::vector<bool>(texts.size()));
    // Only pairs with i < j are filled in, and the check in the tall windows reads the same half.
    for (size_t i = 0; i < texts.size(); ++i)
      for (size_t j = i + 1; j < texts.size(); ++j) touchedWide[i][j] = overlap(rectOf(texts[i]), rectOf(texts[j]));

    // The second tall size follows directly on the first, so the layout also has to change from
    // one tall shape to another.
    for (const eng::Vec2 tall : talls) {
      resize(tall);
      const std::string in = at + " at " + std::to_string(int(tall.x)) + "x" + std::to_string(int(tall.y));
      const eng::UIRect* rect = panel->get<eng::UIRect>();
      // Dividing by the canvas's scale leaves the panel's own shrinking: 0.46 on a canvas at 0.5
      // gives 0.92 and passes, 0.44 gives 0.88 and fails.
      EXPECT_GE(rect->placement().scale / rect->canvas()->scale(), 0.9f) << in << ": the panel barely shrinks";
      EXPECT_TRUE(inside(rect->screenRect(), tall)) << in;
      for (const eng::UIText* t : texts)
        EXPECT_TRUE(inside(rectOf(t), tall)) << in << ": " << t->entity().name() << " leaves the window";
      for (size_t i = 0; i < texts.size(); ++i)
        for (size_t j = i + 1; j < texts.size(); ++j)
          EXPECT_FALSE(!touchedWide[i][j] && overlap(rectOf(texts[i]), rectOf(texts[j])))
              << in << ": " << texts[i]->entity().name() << " over " << texts[j]->entity().name();
    }

    // Compared exactly, with no slack: a position that drifts even slightly on the way through the
    // tall layouts fails. The sizes of the lists are checked first because the loop indexes both.
    resize(wide);
    const std::vector<eng::Rect> back = rects(panel);
    ASSERT_EQ(back.size(), laidOut.size()) << at;
    for (size_t i = 0; i < back.size(); ++i) {
      EXPECT_EQ(back[i].x, laidOut[i].x) << at << " element " << i;
      EXPECT_EQ(back[i].y, laidOut[i].y) << at << " element " << i;
      EXPECT_EQ(back[i].w, laidOut[i].w) << at << " element " << i;
      EXPECT_EQ(back[i].h, laidOut[i].h) << at << " element " << i;
    }
  }
}

}  // namespace
}  // namespace game::testing
