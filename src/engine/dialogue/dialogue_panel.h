#pragma once
// The conversation panel along the bottom of the screen: the speaker's name,
// the line wrapped to the panel's width, and the choices, the highlighted one
// marked. Screen pixels, drawn through the renderer's screen calls.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace eng {

class Renderer;
struct DialogueNode;

/// Splits text into lines no wider than maxWidth pixels: at spaces, at '\n',
/// and inside a word only when the word alone is too wide.
std::vector<std::string> wrapText(std::string_view text, float maxWidth, float pixelHeight, Renderer& renderer);

/// Draws the panel for a node; returns the screen rect of each choice (for taps).
std::vector<Rect> drawDialoguePanel(Renderer& renderer, const DialogueNode& node, int highlightedChoice);

}  // namespace eng
