#pragma once
// The renderer of headless runs: no window and no GL, it counts what a frame
// drew (and keeps its strings, lighting and effects) so tests can see what was shown.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace eng {

class NullRenderer : public Renderer {
 public:
  explicit NullRenderer(Vec2 screenSize) : screenSize_(screenSize) {}

  void beginFrame(Color clear) override;
  void setCamera(const Camera2D& camera) override { camera_ = camera; }
  const Camera2D& camera() const override { return camera_; }
  void setLighting(const LightingState& lighting) override { lighting_ = lighting; }
  void setPostEffects(const PostEffects& effects) override { effects_ = effects; }
  void drawSprite(const SpriteDraw& draw) override;
  void drawRect(Vec2, Vec2, float, Color, int, int) override { ++current_.shapes; }
  void drawLine(Vec2, Vec2, float, Color, int, int) override { ++current_.shapes; }
  void drawText(std::string_view utf8, Vec2, float, Color, TextAlign, int, int) override;
  void drawScreenSprite(const SpriteInfo* sprite, Rect, Color, float) override;
  void drawScreenRect(Rect, Color) override { ++current_.shapes; }
  void drawScreenText(std::string_view utf8, Vec2, float, Color, TextAlign) override;
  // Roughly the proportions of DejaVu Sans: half the line height per character.
  Vec2 measureScreenText(std::string_view utf8, float pixelHeight) override;
  void endFrame() override;
  Vec2 screenSize() const override { return screenSize_; }
  /// The window as if resized, so a run can check layouts at several sizes.
  void setScreenSize(Vec2 size) { screenSize_ = size; }
  bool saveScreenshot(const std::filesystem::path&) override { return false; }
  RenderStats stats() const override { return last_; }

  // The strings drawn (world and screen) in the last finished frame, in call order.
  const std::vector<std::string>& texts() const { return lastTexts_; }
  // The last lighting and effects set.
  const LightingState& lighting() const { return lighting_; }
  const PostEffects& postEffects() const { return effects_; }

 private:
  void addText(std::string_view utf8);

  Vec2 screenSize_;
  Camera2D camera_;
  LightingState lighting_;
  PostEffects effects_;
  RenderStats current_, last_;
  std::vector<std::string> currentTexts_, lastTexts_;
};

std::unique_ptr<NullRenderer> makeNullRenderer(Vec2 screenSize);

}  // namespace eng
