// What the UI draws: line breaking, fills (bars and cooldown sweeps), sliced
// panels, canvas-group fades, text effects and the frame's immediate labels.
#include <numeric>

#include "engine/ui/ui_fill.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_text_layout.h"
#include "engine/ui/ui_tree.h"
#include "engine/ui/ui_widgets.h"
#include "ui_fixture.h"

namespace ui_test {
namespace {

using eng::Rect;
using eng::Vec2;

// Counts bytes, which equals characters here because the texts measured with it are plain ASCII.
float tenPerChar(std::string_view s) { return 10.0f * static_cast<float>(s.size()); }

TEST(LayoutLines, BreaksAtNewlinesAndBetweenWordsToFitTheWidth) {
  struct Case {
    const char* text;
    float width;
    std::vector<std::string> lines;
  };
  // At 10 per character a width of 95 takes "the quick" (90) but no third word. Width 0 turns
  // wrapping off, so only newlines split. "verylongword" needs 120 of 60 and still stays whole on
  // its own line, as no long-word mode is passed. Empty text gives one empty line, not none.
  for (const Case& c : std::vector<Case>{
           {"the quick brown fox", 95, {"the quick", "brown fox"}},
           {"the quick brown fox", 0, {"the quick brown fox"}},
           {"Load from save file? \nMap: House", 0, {"Load from save file? ", "Map: House"}},
           {"a verylongword b", 60, {"a", "verylongword", "b"}},
           {"one two\nthree four five", 100, {"one two", "three four", "five"}},
           {"", 100, {""}},
       })
    EXPECT_EQ(eng::layoutLines(c.text, c.width, tenPerChar), c.lines) << c.text << " in " << c.width;
}

TEST(LayoutLines, BreaksAtSpacesNewlinesAndInsideOverlongWords) {
  eng::NullRenderer r({800, 600});
  // The null renderer measures half the height per character: 10 px high gives 5 px per character.
  auto width = [&](std::string_view s) { return r.measureScreenText(s, 10).x; };
  struct Case {
    std::string text;
    float width;
    std::vector<std::string> lines;
  };
  // Five characters measure exactly 25, so a line may fill its width completely. At width 20 the
  // overlong word is cut into fours, and its rest "ij" shares a line with the next word. Each
  // accented pair is three bytes but two characters, so it fits 10.
  const Case cases[] = {
      {"aa bb cc", 25, {"aa bb", "cc"}},
      {"aa\nbb cc", 100, {"aa", "bb cc"}},
      {"abcdefghij k", 20, {"abcd", "efgh", "ij k"}},
      {"", 20, {""}},
      {"h\xC3\xA9h\xC3\xA9", 10, {"h\xC3\xA9", "h\xC3\xA9"}},  // never cuts inside a character
  };
  for (const Case& c : cases)
    EXPECT_EQ(eng::layoutLines(c.text, c.width, width, eng::LongWords::Break), c.lines) << c.text;
}

// Overlapping pieces count twice here, so the sum equals the covered share only if they are
// disjoint.
float area(const std::vector<eng::ImagePiece>& pieces) {
  return std::accumulate(pieces.begin(), pieces.end(), 0.0f,
                         [](float sum, const eng::ImagePiece& p) { return sum + p.px.w * p.px.h; });
}

TEST(FillPieces, ARadialSweepCoversItsShareOfTheRectFromItsOrigin) {
  const Rect r{100, 50, 80, 80};
  // At eighths the sweep ends on a corner or an edge's middle, so the share is exact.
  for (const char* origin : {"top", "right", "bottom", "left"})
    for (bool clockwise : {true, false})
      for (float amount : {0.125f, 0.25f, 0.5f, 0.625f, 0.875f}) {
        auto pieces = eng::fillPieces(r, "radial360", origin, clockwise, amount);
        EXPECT_NEAR(area(pieces) / (r.w * r.h), amount, 0.02f) << origin << " " << clockwise << " " << amount;
        // Across the width, each piece shows the same fraction of the picture as it covers of the
        // rect, so a sweep uncovers the picture instead of squeezing it.
        for (const auto& p : pieces) {
          EXPECT_NEAR(p.part.x, (p.px.x - r.x) / r.w, 1e-5f);
          EXPECT_NEAR(p.part.w, p.px.w / r.w, 1e-5f);
        }
      }
  // A quarter from the top: clockwise is the top-right quadrant, counter-clockwise the top-left.
  for (const auto& p : eng::fillPieces(r, "radial360", "top", true, 0.25f)) {
    // The rect spans 100 to 180 by 50 to 130, y growing downward, so its centre is (140, 90).
    EXPECT_GE(p.px.x, 140 - 0.01f);
    EXPECT_LE(p.px.y + p.px.h, 90 + 0.01f);
  }
  for (const auto& p : eng::fillPieces(r, "radial360", "top", false, 0.25f)) EXPECT_LE(p.px.x + p.px.w, 140 + 0.01f);
  EXPECT_TRUE(eng::fillPieces(r, "radial360", "top", true, 0).empty());
  EXPECT_EQ(eng::fillPieces(r, "radial360", "top", true, 1).size(), 1u);
}

TEST(FillPieces, BarsFillFromTheirOrigin) {
  const Rect r{0, 0, 200, 20};
  auto left = eng::fillPieces(r, "horizontal", "", true, 0.25f);
  ASSERT_EQ(left.size(), 1u);
  EXPECT_FLOAT_EQ(left[0].px.w, 50);
  EXPECT_FLOAT_EQ(left[0].part.w, 0.25f);
  // A quarter of 200 is 50, so filling from the right starts at 200 - 50 = 150 and shows the
  // picture's last quarter, from 0.75 on.
  auto right = eng::fillPieces(r, "horizontal", "right", true, 0.25f);
  EXPECT_FLOAT_EQ(right[0].px.x, 150);
  EXPECT_FLOAT_EQ(right[0].part.x, 0.75f);
  auto up = eng::fillPieces(r, "vertical", "", true, 0.5f);
  EXPECT_FLOAT_EQ(up[0].px.y, 10) << "a vertical bar grows from the bottom";
  EXPECT_FLOAT_EQ(up[0].part.y, 0.5f);
}

TEST(SlicePieces, CornersKeepTheirSizeAndTheMiddleStretches) {
  auto pieces = eng::slicePieces({0, 0, 300, 100}, {20, 20}, {0.1f, 0.25f});
  // The indexes below need all nine pieces, hence the assert. The middle one, 4, is 300 - 2 * 20 =
  // 260 wide and shows 1 - 2 * 0.1 = 0.8 of the picture; the last column starts at 300 - 20 = 280.
  ASSERT_EQ(pieces.size(), 9u);
  EXPECT_FLOAT_EQ(pieces[0].px.w, 20);
  EXPECT_FLOAT_EQ(pieces[0].part.h, 0.25f);
  EXPECT_FLOAT_EQ(pieces[4].px.w, 260);
  EXPECT_FLOAT_EQ(pieces[4].part.w, 0.8f);
  EXPECT_FLOAT_EQ(pieces[8].px.x, 280);
  // Two corners would need 40 of the 30 available, which leaves two columns of three rows.
  auto small = eng::slicePieces({0, 0, 30, 100}, {20, 20}, {0.1f, 0.1f});
  EXPECT_EQ(small.size(), 6u) << "a rect narrower than two corners has no middle column";
}

class UIDrawTest : public UITest {};

TEST_F(UIDrawTest, ARadialCooldownDrawsNothingEmptyOneQuadFullAndBandsBetween) {
  eng::Entity* c = canvas();
  eng::Entity* icon = box("cooldown", c, {}, {150, 150});  // 100 window pixels
  auto* img = icon->add<eng::UIImage>();
  img->fillMethod = "radial360";
  struct Case {
    const char* sprite;
    float amount;
    int draws;
  };
  // Half a sweep from the top is the right half: one span in each of the 50 bands.
  for (Case k : {Case{"", 0, 0}, Case{"", 1, 1}, Case{"", 0.5f, 50}, Case{"hourglassIcon", 0.5f, 50},
                 Case{"hourglassIcon", 1, 1}}) {
    img->sprite = k.sprite;
    img->preserveAspect = false;
    img->fillAmount = k.amount;
    frames();
    auto stats = renderer().stats();
    // An image with a sprite name is counted under sprites and one without under shapes, so the
    // case's name picks the counter to read.
    EXPECT_EQ(*k.sprite ? stats.sprites : stats.shapes, k.draws) << k.sprite << " " << k.amount;
  }
}

TEST_F(UIDrawTest, CanvasGroupsMultiplyTheirAlphaDownTheTree) {
  eng::Entity* c = canvas();
  c->get<eng::Canvas>()->alpha = 0.5f;
  eng::Entity* panel = box("panel", c, {});
  panel->add<eng::CanvasGroup>()->alpha = 0.5f;
  eng::Entity* row = world().create("row", panel);  // no rect of its own
  row->add<eng::CanvasGroup>()->alpha = 0.8f;
  eng::Entity* icon = box("icon", row, {});
  icon->add<eng::UIImage>();
  // The row has no rect, so only the panel and the icon are listed, parent first. Its group still
  // counts: the icon ends at 0.5 * 0.5 * 0.8 = 0.2, from the canvas, the panel and the row.
  auto elements = eng::collectUI(world());
  ASSERT_EQ(elements.size(), 2u);
  EXPECT_FLOAT_EQ(elements[1].alpha, 0.5f * 0.5f * 0.8f);
  frames();
  EXPECT_EQ(renderer().stats().shapes, 1);
  panel->get<eng::CanvasGroup>()->alpha = 0;
  frames();
  EXPECT_EQ(renderer().stats().shapes, 0) << "a hidden group draws nothing";
}

TEST_F(UIDrawTest, WrappedTextSplitsAtTheRectWidthAndEffectsDrawCopiesBeneath) {
  eng::Entity* c = canvas();
  // 300 x 90 reference pixels is 200 x 60 on screen; 30 is a 20-pixel line,
  // 10 pixels a character in the headless measure, so 20 characters a line.
  auto* t = box("prompt", c, {}, {300, 90})->add<eng::UIText>();
  // These 24 characters measure 240 pixels, over the 200 available; without the last word it is 19
  // characters, 190 pixels, which fits.
  t->text = "aaaa bbbb cccc dddd eeee";
  t->fontSize = 30;
  frames();
  EXPECT_EQ(renderer().texts(), (std::vector<std::string>{"aaaa bbbb cccc dddd eeee"})) << "no wrap";
  t->wrap = true;
  frames();
  EXPECT_EQ(renderer().texts(), (std::vector<std::string>{"aaaa bbbb cccc dddd", "eeee"}));
  t->outline = {0, 0, 0, 1};
  t->shadow = {0, 0, 0, 0.5f};
  frames();
  // Each of the two lines is drawn six times: one shadow, four outline copies and the letters.
  EXPECT_EQ(renderer().texts().size(), 12u) << "a shadow and four outline copies under each line";
  EXPECT_EQ(renderer().texts().back(), "eeee") << "the letters come last, on top";
}

class Overlay : public eng::Component {
  GRUBBLES_COMPONENT_BODY(Overlay)
  int frames = 0;
  void onFrame() override {
    // The request has to be repeated on each frame that should show the label. The counter drops
    // by one per call, so a value of 1 gives one labelled frame and the default 0 gives none.
    if (frames-- > 0) eng::UISystem::label("fps 60", {8, 8}, 16);
  }
};
void Overlay::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(Overlay)

TEST_F(UIDrawTest, ImmediateLabelsShowForTheFrameThatAsksForThem) {
  eng::Entity* c = canvas();
  box("title", c, {})->add<eng::UIText>()->text = "Grubbles";
  auto* overlay = world().create("debug")->add<Overlay>();
  overlay->frames = 1;
  frames();
  EXPECT_EQ(renderer().texts(), (std::vector<std::string>{"Grubbles", "fps 60"})) << "drawn over the canvases";
  frames();
  EXPECT_EQ(renderer().texts(), (std::vector<std::string>{"Grubbles"}));
}

}  // namespace
}  // namespace ui_test
