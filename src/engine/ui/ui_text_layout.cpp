#include "engine/ui/ui_text_layout.h"

namespace eng {

namespace {

void wrapParagraph(std::string_view paragraph, float maxWidth, const std::function<float(std::string_view)>& width,
                   std::vector<std::string>& out) {
  std::string line;
  std::size_t pos = 0;
  while (pos <= paragraph.size()) {
    std::size_t end = paragraph.find(' ', pos);
    if (end == std::string_view::npos) end = paragraph.size();
    std::string_view word = paragraph.substr(pos, end - pos);
    pos = end + 1;
    if (word.empty()) continue;
    std::string candidate = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (line.empty() || width(candidate) <= maxWidth) {
      line = std::move(candidate);
    } else {
      out.push_back(std::move(line));
      line = std::string(word);
    }
  }
  out.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> layoutLines(std::string_view text, float maxWidth,
                                     const std::function<float(std::string_view)>& width) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (true) {
    std::size_t end = text.find('\n', pos);
    std::string_view paragraph = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    if (maxWidth > 0) wrapParagraph(paragraph, maxWidth, width, out);
    else out.emplace_back(paragraph);
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  return out;
}

}  // namespace eng
