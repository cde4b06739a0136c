#pragma once
// Line breaking for UI text, apart from any renderer so it can be checked alone.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

/// What happens to a word wider than the whole line.
enum class LongWords {
  Overflow,  ///< It gets a line of its own and sticks out.
  Break,     ///< It is cut into lines that fit, between UTF-8 characters.
};

// Splits text into lines at each '\n' and, when maxWidth > 0, between words so
// that no line is wider than maxWidth (as `width` measures it, pixels). A word
// wider than that on its own is handled as `longWords` says.
std::vector<std::string> layoutLines(std::string_view text, float maxWidth,
                                     const std::function<float(std::string_view)>& width,
                                     LongWords longWords = LongWords::Overflow);

}  // namespace eng
