#pragma once
// The conversation panel along the bottom of the screen: the speaker's name,
// the line wrapped to the panel's width, and the choices, the highlighted one
// marked. Screen pixels, drawn through the renderer's screen calls.
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Renderer;
struct DialogueNode;

/// A node's text and choices broken into the panel's lines for one screen size.
struct DialoguePanelLayout {
  /// Screen size the lines were broken for, pixels.
  Vec2 screen;
  /// Text height, pixels (follows from the screen height).
  float font = 0;
  /// The node's text, one entry per line.
  std::vector<std::string> lines;
  /// Each choice's text, one entry per line, in the node's order.
  std::vector<std::vector<std::string>> choices;
};

/// Breaks a node's text and choices to the panel's width on the renderer's screen.
DialoguePanelLayout layoutDialoguePanel(Renderer& renderer, const DialogueNode& node);

/// Draws the panel for a node as laid out; returns the screen rect of each choice (for taps).
std::vector<Rect> drawDialoguePanel(Renderer& renderer, const DialogueNode& node, const DialoguePanelLayout& layout,
                                    int highlightedChoice);

}  // namespace eng
