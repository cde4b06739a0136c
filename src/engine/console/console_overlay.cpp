/*
 * Lays out and draws the console panel over the top 45 percent of the picture. Every draw wraps
 * the whole history into rows again, works out how many fit and shows a window of them, counted
 * back from the newest. The scroll offset and row count are kept between draws, so paging uses the
 * panel size last drawn.
 */
#include "engine/console/console_overlay.h"

#include <algorithm>

#include "engine/console/console.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_text_layout.h"

namespace eng {

namespace {

constexpr Color kPanel{0.05f, 0.05f, 0.08f, 0.85f};
constexpr Color kOutput{0.85f, 0.9f, 0.85f, 1};
constexpr Color kError{1, 0.45f, 0.4f, 1};
constexpr Color kTyped{1, 1, 0.6f, 1};
constexpr Color kScrollTrack{1, 1, 1, 0.08f};
constexpr Color kScrollThumb{1, 1, 1, 0.35f};
constexpr float kMargin = 8;       // Pixels left of the text and right of the scroll bar.
constexpr float kRowPitch = 1.2f;  // Row spacing, in text heights.

}  // namespace

void ConsoleOverlay::setOpen(bool open) {
  open_ = open;
  // Opening starts at the newest output.
  if (open) scrollToEnd();
}

std::vector<ConsoleOverlay::Row> ConsoleOverlay::layout(const std::deque<std::string>& history, float width,
                                                        const std::function<float(std::string_view)>& measure) {
  std::vector<Row> rows;
  for (const std::string& entry : history) {
    // Judged once per entry, so every row of a wrapped error keeps the error colour.
    bool error = entry.starts_with("error:");
    for (std::string& line : layoutLines(entry, width, measure, LongWords::Break))
      rows.push_back({std::move(line), error});
  }
  return rows;
}

void ConsoleOverlay::draw(Renderer& r, const Console& console) {
  // Inside the picture: the crop bars are drawn over everything outside it.
  Rect area = viewportPixels(r.camera(), r.screenSize());
  // A picture 1080 pixels high gives text of 24; below 630 the minimum of 14 holds.
  float text = std::max(14.0f, area.h / 45);
  float pitch = text * kRowPitch;
  float h = area.h * 0.45f;
  float left = area.x + kMargin, right = area.x + area.w;
  r.drawScreenRect({area.x, area.y, area.w, h}, kPanel);

  // The scroll bar's room is kept on the right so wrapped text never runs under it.
  float width = area.w - 4 * kMargin;
  std::vector<Row> rows =
      layout(console.history(), width, [&](std::string_view s) { return r.measureScreenText(s, text).x; });
  // One row is given up for the typed line. At a height of 1080, 486 / 28.8 is 16.9, so 15 rows
  // show.
  visibleRows_ = std::max(1, static_cast<int>(h / pitch) - 1);
  int total = static_cast<int>(rows.size());
  int maxBack = std::max(0, total - visibleRows_);
  // scroll() adds without limit, so the clamped value is stored back; otherwise overshoot would
  // have to be scrolled off again.
  scrolledBack_ = std::clamp(scrolledBack_, 0, maxBack);
  // With 40 rows, 15 visible and 5 scrolled back, rows 20 to 34 are drawn.
  int first = std::max(0, total - visibleRows_ - scrolledBack_);
  int last = std::min(total, first + visibleRows_);

  float y = area.y + text;
  for (int i = first; i < last; ++i, y += pitch)
    r.drawScreenText(rows[i].text, {left, y}, text, rows[i].error ? kError : kOutput, TextAlign::Left);
  float typedY = area.y + h - text;
  r.drawScreenText("> " + typed_ + "_", {left, typedY}, text, kTyped, TextAlign::Left);

  if (total > visibleRows_) {
    float trackTop = area.y + text / 2, trackHeight = static_cast<float>(visibleRows_) * pitch;
    float thumbHeight = std::max(text, trackHeight * static_cast<float>(visibleRows_) / static_cast<float>(total));
    // maxBack is above zero here, because there are more rows than fit.
    float along = static_cast<float>(first) / static_cast<float>(maxBack);
    r.drawScreenRect({right - 2 * kMargin, trackTop, kMargin, trackHeight}, kScrollTrack);
    r.drawScreenRect({right - 2 * kMargin, trackTop + along * (trackHeight - thumbHeight), kMargin, thumbHeight},
                     kScrollThumb);
  }
  if (scrolledBack_ > 0)
    r.drawScreenText(std::to_string(scrolledBack_) + " newer lines below: PageDown", {right - 3 * kMargin, typedY},
                     text * 0.8f, kOutput, TextAlign::Right);
}

}  // namespace eng
