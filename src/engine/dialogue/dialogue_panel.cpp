/*
 * Wraps a dialogue node's text to the screen and paints it as a panel that grows upward from the
 * bottom margin. Layout and drawing are separate steps, so the wrapped lines can be kept from
 * frame to frame. Both take margin and padding from the same helpers and the screen size stored in
 * the layout, which keeps the lines fitted to the panel.
 */
#include "engine/dialogue/dialogue_panel.h"

#include <algorithm>

#include "engine/dialogue/conversation.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_text_layout.h"

namespace eng {
namespace {

constexpr Color kPanel{0.06f, 0.06f, 0.09f, 0.88f};
constexpr Color kSpeaker{1.0f, 0.85f, 0.35f, 1};
constexpr Color kText{0.95f, 0.95f, 0.95f, 1};
constexpr Color kChoice{0.75f, 0.8f, 0.85f, 1};
constexpr Color kHighlight{1.0f, 1.0f, 0.6f, 1};
constexpr float kLineSpacing = 1.3f;

// A screen 1080 high gives about 38.6 pixels; one 360 high would give 12.9 and is raised to 16.
float fontFor(Vec2 screen) { return std::max(16.0f, screen.y / 28); }
float marginFor(Vec2 screen) { return screen.y * 0.03f; }
float padFor(float font) { return font * 0.7f; }

}  // namespace

DialoguePanelLayout layoutDialoguePanel(Renderer& r, const DialogueNode& node) {
  DialoguePanelLayout layout;
  layout.screen = r.screenSize();
  layout.font = fontFor(layout.screen);
  float font = layout.font;
  // On 1920 by 1080 the margin is 32.4 and the padding 27, leaving about 1801 pixels for text.
  float textWidth = layout.screen.x - 2 * marginFor(layout.screen) - 2 * padFor(font);
  auto width = [&](std::string_view s) { return r.measureScreenText(s, font).x; };
  layout.lines = layoutLines(node.text, textWidth, width, LongWords::Break);
  // Room on the left of each choice for the marker of the highlighted one.
  for (const DialogueChoice& c : node.choices)
    layout.choices.push_back(layoutLines(c.text, textWidth - font, width, LongWords::Break));
  return layout;
}

std::vector<Rect> drawDialoguePanel(Renderer& r, const DialogueNode& node, const DialoguePanelLayout& layout,
                                    int highlightedChoice) {
  Vec2 screen = layout.screen;
  float font = layout.font;
  float lineHeight = font * kLineSpacing;
  float margin = marginFor(screen);
  float pad = padFor(font);

  // A speaker, two lines of text and two one-line choices make five rows.
  std::size_t rows = layout.lines.size() + (node.speaker.empty() ? 0 : 1);
  for (const std::vector<std::string>& choice : layout.choices) rows += choice.size();

  float height = 2 * pad + float(rows) * lineHeight;
  Rect panel{margin, screen.y - margin - height, screen.x - 2 * margin, height};
  r.drawScreenRect(panel, kPanel);

  float x = panel.x + pad;
  float y = panel.y + pad + lineHeight / 2;  // text anchors at its vertical middle
  if (!node.speaker.empty()) {
    r.drawScreenText(node.speaker, {x, y}, font, kSpeaker, TextAlign::Left);
    y += lineHeight;
  }
  for (const std::string& line : layout.lines) {
    r.drawScreenText(line, {x, y}, font, kText, TextAlign::Left);
    y += lineHeight;
  }
  std::vector<Rect> rects;
  // Rect i belongs to choice i of the node, so the layout must have been made from this same node.
  for (std::size_t i = 0; i < layout.choices.size(); ++i) {
    bool lit = int(i) == highlightedChoice;
    // Covers the panel's full width and every wrapped row of the choice; y is the middle of a row,
    // so half a line up is its top.
    rects.push_back({panel.x, y - lineHeight / 2, panel.w, lineHeight * float(layout.choices[i].size())});
    if (lit) r.drawScreenText(">", {x, y}, font, kHighlight, TextAlign::Left);
    for (const std::string& line : layout.choices[i]) {
      r.drawScreenText(line, {x + font, y}, font, lit ? kHighlight : kChoice, TextAlign::Left);
      y += lineHeight;
    }
  }
  return rects;
}

}  // namespace eng
