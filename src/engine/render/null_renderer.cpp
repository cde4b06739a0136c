/*
 * Stands in for drawing by counting sprites and keeping the frame's texts, with nothing rendered.
 * Text calls fill reusable string slots, and endFrame publishes counts and texts together as the
 * last frame's.
 */
#include "engine/render/null_renderer.h"

namespace eng {

void NullRenderer::beginFrame(Color) {
  // The texts' strings stay to be written over, so a steady frame allocates none.
  current_ = {};
}

void NullRenderer::drawSprite(const SpriteDraw& draw) {
  if (draw.sprite) ++current_.sprites;
}

void NullRenderer::drawScreenSprite(const SpriteInfo* sprite, Rect, Color, float) {
  if (sprite) ++current_.sprites;
}

void NullRenderer::addText(std::string_view utf8) {
  if (utf8.empty()) return;
  // The running count doubles as the slot index; strings beyond it are leftovers from an earlier
  // frame.
  const auto at = static_cast<std::size_t>(current_.texts++);
  if (at < currentTexts_.size()) currentTexts_[at].assign(utf8);
  else currentTexts_.emplace_back(utf8);
}

void NullRenderer::drawText(std::string_view utf8, Vec2, float, Color, TextAlign, int, int) { addText(utf8); }

void NullRenderer::drawScreenText(std::string_view utf8, Vec2, float, Color, TextAlign) { addText(utf8); }

// Estimates half the height per code point, so "abc" at 20 measures 30 by 20.
Vec2 NullRenderer::measureScreenText(std::string_view utf8, float pixelHeight) {
  int codepoints = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++codepoints;  // count lead bytes, not continuation bytes
  return {codepoints * 0.5f * pixelHeight, utf8.empty() ? 0.0f : pixelHeight};
}

void NullRenderer::endFrame() {
  last_ = current_;
  // Leftover strings must be cut off before the swap, or they would show up as this frame's texts.
  currentTexts_.resize(static_cast<std::size_t>(current_.texts));
  lastTexts_.swap(currentTexts_);
}

std::unique_ptr<NullRenderer> makeNullRenderer(Vec2 screenSize) { return std::make_unique<NullRenderer>(screenSize); }

}  // namespace eng
