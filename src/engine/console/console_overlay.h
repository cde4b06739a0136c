#pragma once
// The console as a window shows it: the history above the line being typed.
// Output that holds line breaks (help) is drawn line by line, a line wider
// than the panel wraps between words (a word wider than the panel is cut),
// and PageUp, PageDown and the mouse wheel scroll back through the history.
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Console;
class Renderer;

class ConsoleOverlay {
 public:
  struct Row {
    std::string text;
    bool error = false;  ///< Part of an "error: ..." entry, drawn in red.
  };

  bool isOpen() const { return open_; }
  void setOpen(bool open);
  /// The line being typed (UTF-8).
  std::string& typed() { return typed_; }

  /// Moves the view `rows` back in the history (negative: towards the newest);
  /// it stops at either end when drawn.
  void scroll(int rows) { scrolledBack_ += rows; }
  /// Rows a PageUp or PageDown moves: a panel less one, so a row stays in sight.
  int pageRows() const { return std::max(1, visibleRows_ - 1); }
  /// Back at the newest output (after running a command).
  void scrollToEnd() { scrolledBack_ = 0; }

  void draw(Renderer& renderer, const Console& console);

  /// The rows the history breaks into for a panel `width` pixels wide, as
  /// `measure` gives a text's width in pixels; oldest first.
  static std::vector<Row> layout(const std::deque<std::string>& history, float width,
                                 const std::function<float(std::string_view)>& measure);

 private:
  bool open_ = false;
  std::string typed_;
  int scrolledBack_ = 0;  ///< Rows between the newest row and the bottom of the view.
  int visibleRows_ = 1;   ///< History rows the panel held when last drawn.
};

}  // namespace eng
