#include "engine/dialogue/dialogue_panel.h"

#include <algorithm>

#include "engine/dialogue/conversation.h"
#include "engine/render/renderer.h"

namespace eng {
namespace {

constexpr Color kPanel{0.06f, 0.06f, 0.09f, 0.88f};
constexpr Color kSpeaker{1.0f, 0.85f, 0.35f, 1};
constexpr Color kText{0.95f, 0.95f, 0.95f, 1};
constexpr Color kChoice{0.75f, 0.8f, 0.85f, 1};
constexpr Color kHighlight{1.0f, 1.0f, 0.6f, 1};
constexpr float kLineSpacing = 1.3f;

bool isContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Start of the UTF-8 character before byte `at`.
std::size_t previousBoundary(const std::string& s, std::size_t at) {
  do --at;
  while (at > 0 && isContinuation(s[at]));
  return at;
}

// Breaks a word wider than the line into pieces that fit, at character
// boundaries; each piece holds at least one character. The last piece is left in `rest`.
void breakWord(std::string word, float maxWidth, float px, Renderer& r, std::vector<std::string>& out,
               std::string& rest) {
  while (r.measureScreenText(word, px).x > maxWidth) {
    std::size_t cut = previousBoundary(word, word.size());
    while (cut > 0 && r.measureScreenText(std::string_view(word).substr(0, cut), px).x > maxWidth)
      cut = previousBoundary(word, cut);
    if (cut == 0) {  // not even one character fits: one per line
      cut = 1;
      while (cut < word.size() && isContinuation(word[cut])) ++cut;
    }
    if (cut == word.size()) break;
    out.push_back(word.substr(0, cut));
    word.erase(0, cut);
  }
  rest = std::move(word);
}

}  // namespace

std::vector<std::string> wrapText(std::string_view text, float maxWidth, float pixelHeight, Renderer& renderer) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view paragraph = text.substr(start, end - start);
    std::string line;
    std::size_t pos = 0;
    while (pos < paragraph.size()) {
      std::size_t space = std::min(paragraph.find(' ', pos), paragraph.size());
      std::string word(paragraph.substr(pos, space - pos));
      pos = space + 1;
      if (word.empty()) continue;
      std::string candidate = line.empty() ? word : line + " " + word;
      if (renderer.measureScreenText(candidate, pixelHeight).x <= maxWidth) {
        line = std::move(candidate);
        continue;
      }
      if (!line.empty()) lines.push_back(std::move(line));
      breakWord(std::move(word), maxWidth, pixelHeight, renderer, lines, line);
    }
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

std::vector<Rect> drawDialoguePanel(Renderer& r, const DialogueNode& node, int highlightedChoice) {
  Vec2 screen = r.screenSize();
  float font = std::max(16.0f, screen.y / 28);
  float lineHeight = font * kLineSpacing;
  float margin = screen.y * 0.03f;
  float pad = font * 0.7f;
  float textWidth = screen.x - 2 * margin - 2 * pad;

  std::vector<std::string> lines = wrapText(node.text, textWidth, font, r);
  std::vector<std::vector<std::string>> choices;
  std::size_t rows = lines.size() + (node.speaker.empty() ? 0 : 1);
  for (const DialogueChoice& c : node.choices) {
    // Room on the left for the marker of the highlighted choice.
    choices.push_back(wrapText(c.text, textWidth - font, font, r));
    rows += choices.back().size();
  }

  float height = 2 * pad + float(rows) * lineHeight;
  Rect panel{margin, screen.y - margin - height, screen.x - 2 * margin, height};
  r.drawScreenRect(panel, kPanel);

  float x = panel.x + pad;
  float y = panel.y + pad + lineHeight / 2;  // text anchors at its vertical middle
  if (!node.speaker.empty()) {
    r.drawScreenText(node.speaker, {x, y}, font, kSpeaker, TextAlign::Left);
    y += lineHeight;
  }
  for (const std::string& line : lines) {
    r.drawScreenText(line, {x, y}, font, kText, TextAlign::Left);
    y += lineHeight;
  }
  std::vector<Rect> rects;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    bool lit = int(i) == highlightedChoice;
    rects.push_back({panel.x, y - lineHeight / 2, panel.w, lineHeight * float(choices[i].size())});
    if (lit) r.drawScreenText(">", {x, y}, font, kHighlight, TextAlign::Left);
    for (const std::string& line : choices[i]) {
      r.drawScreenText(line, {x + font, y}, font, lit ? kHighlight : kChoice, TextAlign::Left);
      y += lineHeight;
    }
  }
  return rects;
}

}  // namespace eng
