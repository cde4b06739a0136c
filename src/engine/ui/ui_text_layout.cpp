#include "engine/ui/ui_text_layout.h"

namespace eng {

namespace {

using Measure = std::function<float(std::string_view)>;

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Start of the UTF-8 character before byte `at`.
std::size_t previousBoundary(std::string_view s, std::size_t at) {
  do --at;
  while (at > 0 && isContinuation(s[at]));
  return at;
}

// Cuts a word wider than the line into pieces that fit, at character
// boundaries; each piece holds at least one character. Returns the last piece,
// which the next word may still join.
std::string breakWord(std::string word, float maxWidth, const Measure& width, std::vector<std::string>& out) {
  while (width(word) > maxWidth) {
    std::size_t cut = previousBoundary(word, word.size());
    while (cut > 0 && width(std::string_view(word).substr(0, cut)) > maxWidth) cut = previousBoundary(word, cut);
    if (cut == 0) {  // not even one character fits: one per line
      cut = 1;
      while (cut < word.size() && isContinuation(word[cut])) ++cut;
    }
    if (cut == word.size()) break;
    out.push_back(word.substr(0, cut));
    word.erase(0, cut);
  }
  return word;
}

void wrapParagraph(std::string_view paragraph, float maxWidth, const Measure& width, LongWords longWords,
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
    if ((line.empty() && longWords == LongWords::Overflow) || width(candidate) <= maxWidth) {
      line = std::move(candidate);
      continue;
    }
    if (!line.empty()) out.push_back(std::move(line));
    line = longWords == LongWords::Break ? breakWord(std::string(word), maxWidth, width, out) : std::string(word);
  }
  out.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> layoutLines(std::string_view text, float maxWidth, const Measure& width, LongWords longWords) {
  std::vector<std::string> out;
  std::size_t pos = 0;
  while (true) {
    std::size_t end = text.find('\n', pos);
    std::string_view paragraph = text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos);
    if (maxWidth > 0) wrapParagraph(paragraph, maxWidth, width, longWords, out);
    else out.emplace_back(paragraph);
    if (end == std::string_view::npos) break;
    pos = end + 1;
  }
  return out;
}

}  // namespace eng
