// The console panel: output broken at its line breaks and wrapped to the
// panel, error entries coloured through all their rows, and scrolling back.
#include "engine/console/console_overlay.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/console/console.h"
#include "engine/render/null_renderer.h"

namespace eng {
namespace {

// Ten pixels a character, like a monospaced font.
float tenPerChar(std::string_view s) { return 10.0f * static_cast<float>(s.size()); }

std::vector<std::string> texts(const std::vector<ConsoleOverlay::Row>& rows) {
  std::vector<std::string> out;
  for (const auto& r : rows) out.push_back(r.text);
  return out;
}

TEST(ConsoleOverlayLayout, BreaksAtLineBreaksWrapsBetweenWordsAndCutsLongWords) {
  struct Case {
    const char* name;
    std::string entry;
    std::vector<std::string> rows;
  };
  for (const Case& k :
       std::vector<Case>{{"help's lines", "echo TEXT\nframes N\nquit", {"echo TEXT", "frames N", "quit"}},
                         {"a line wider than the panel", "one two three four five", {"one two", "three four", "five"}},
                         {"a word wider than the panel", "abcdefghijklmnop", {"abcdefghij", "klmnop"}},
                         {"an empty line kept", "a\n\nb", {"a", "", "b"}}}) {
    // At ten pixels a character, 100 pixels hold ten characters. "one two" takes 7 and " three"
    // would make 13, so it breaks there; "three four" is exactly 10 and still fits; the 16-letter
    // word is cut into 10 and 6.
    EXPECT_EQ(texts(ConsoleOverlay::layout({k.entry}, 100, tenPerChar)), k.rows) << k.name;
  }
}

TEST(ConsoleOverlayLayout, EveryRowOfAnErrorIsAnError) {
  auto rows =
      ConsoleOverlay::layout({"> get x", "error: no active entity \"x\" anywhere in the scene"}, 100, tenPerChar);
  ASSERT_GT(rows.size(), 3u);
  EXPECT_FALSE(rows[0].error);
  // The command "> get x" takes 7 of the 10 characters and so one row, which puts the start of the
  // error at index 1.
  EXPECT_TRUE(std::all_of(rows.begin() + 1, rows.end(), [](const auto& r) { return r.error; }));
}

class ConsoleOverlayScroll : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each run leaves two rows, "> echo lineN" and "lineN", so the history holds 160 rows.
    for (int i = 0; i < 80; ++i) console.run("echo line" + std::to_string(i));
    overlay.setOpen(true);
  }
  // The history rows drawn in one frame, without the typed line.
  std::vector<std::string> shown() {
    renderer.beginFrame({});
    overlay.draw(renderer, console);
    renderer.endFrame();
    std::vector<std::string> out;
    // An empty typed line draws as "> _", and a view scrolled back adds a notice; both are
    // dropped, so the comparisons see history alone.
    for (const std::string& t : renderer.texts())
      if (t != "> _" && t.find("newer lines below") == std::string::npos) out.push_back(t);
    return out;
  }
  Console console;
  ConsoleOverlay overlay;
  NullRenderer renderer{{1280, 720}};
};

TEST_F(ConsoleOverlayScroll, PagesBackThroughTheHistoryAndStopsAtBothEnds) {
  std::vector<std::string> newest = shown();
  ASSERT_FALSE(newest.empty());
  EXPECT_EQ(newest.back(), "line79") << "an open console shows the newest output";
  // A page must be shorter than the view, or paging back would skip past the row expected in both.
  ASSERT_GT(newest.size(), static_cast<std::size_t>(overlay.pageRows()));
  EXPECT_LT(newest.size(), 80u * 2) << "the panel holds less than the whole history";

  overlay.scroll(overlay.pageRows());
  std::vector<std::string> page = shown();
  EXPECT_EQ(page.back(), newest.front()) << "a page back keeps the top row of the last view in sight";

  // 10000 is far beyond the 160 rows, so the offset has to be held at the top. If the surplus were
  // kept, the single step down that follows would not move the view.
  overlay.scroll(10000);
  EXPECT_EQ(shown().front(), "> echo line0") << "scrolled to the oldest output";
  overlay.scroll(-1);
  EXPECT_EQ(shown().front(), "line0") << "past the top, one row down moves at once";

  overlay.scroll(-10000);
  EXPECT_EQ(shown(), newest);
  // The view is moved off the newest row first, so that equality after reopening shows the offset
  // was reset.
  overlay.scroll(5);
  overlay.setOpen(false);
  overlay.setOpen(true);
  EXPECT_EQ(shown(), newest) << "opening the console again starts at the newest output";
}

}  // namespace
}  // namespace eng
