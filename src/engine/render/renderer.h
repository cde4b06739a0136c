#pragma once
// What the game draws with. World items are sorted by sorting layer, then
// order, then submission, and drawn through the camera; screen items (the HUD)
// are window pixels with y down, drawn after the world in call order. The world
// may be lit and post-processed; the screen items never are. The GL renderer
// draws to the window; the null renderer only counts, for headless runs.
#include <filesystem>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/camera2d.h"
#include "engine/render/lighting_state.h"
#include "engine/render/post_effects.h"
#include "engine/render/sprite_atlas.h"

namespace eng {

enum class TextAlign { Left, Center, Right };

// "left" or "right"; any other name centres, as text fields in content do.
inline TextAlign textAlignNamed(std::string_view name) {
  return name == "left" ? TextAlign::Left : name == "right" ? TextAlign::Right : TextAlign::Center;
}

struct SpriteDraw {
  const SpriteInfo* sprite = nullptr;  ///< Null draws nothing.
  Vec2 position;                       ///< Centre of the sprite (its pivot), world units.
  Vec2 scale{1, 1};                    ///< Multiplies the sprite's world size.
  float rotation = 0;                  ///< Degrees counter-clockwise; 0 = as drawn (facing up).
  Color tint;                          ///< Multiplies the sprite's colour and alpha.
  int sortingLayer = 0;                ///< Higher layers draw on top.
  int order = 0;                       ///< Order within the layer; higher draws on top.
  bool flipX = false;                  ///< Mirrors the image left to right before rotating.
};

struct RenderStats {
  int sprites = 0;  ///< World and screen sprites drawn in the last finished frame.
  int texts = 0;    ///< Text strings drawn.
  int shapes = 0;   ///< Rects and lines drawn.
  int quads = 0;    ///< Quads sent to the GPU, crop bars included (0 headless).
  int batches = 0;  ///< Draw calls (0 headless).
};

class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void beginFrame(Color clear) = 0;
  virtual void setCamera(const Camera2D& camera) = 0;
  virtual const Camera2D& camera() const = 0;
  // Lighting and full-screen effects of the world; each holds for the frames
  // that follow until it is set again (the defaults draw the world unlit and plain).
  virtual void setLighting(const LightingState& lighting) = 0;
  virtual void setPostEffects(const PostEffects& effects) = 0;

  // World space. Text is one line: position is its vertical middle, and the
  // left end, centre or right end as align says; heightWorld is the line height.
  virtual void drawSprite(const SpriteDraw& draw) = 0;
  virtual void drawRect(Vec2 centre, Vec2 size, float rotation, Color color, int sortingLayer, int order) = 0;
  virtual void drawLine(Vec2 a, Vec2 b, float width, Color color, int sortingLayer, int order) = 0;
  virtual void drawText(std::string_view utf8, Vec2 position, float heightWorld, Color color, TextAlign align,
                        int sortingLayer, int order) = 0;

  // Screen space (window pixels, y down). Rotation is degrees counter-clockwise
  // as seen on screen, about the rect's centre; text anchors as in drawText.
  virtual void drawScreenSprite(const SpriteInfo* sprite, Rect px, Color tint, float rotation) = 0;
  virtual void drawScreenRect(Rect px, Color color) = 0;
  virtual void drawScreenText(std::string_view utf8, Vec2 px, float pixelHeight, Color color, TextAlign align) = 0;
  // Width and height in pixels of one line of text.
  virtual Vec2 measureScreenText(std::string_view utf8, float pixelHeight) = 0;

  // Draws the world (lit, then its unlit layers, then the effects) inside the
  // camera's viewport, the rest of the window in the clear colour, then the
  // screen items over the whole window.
  virtual void endFrame() = 0;

  // Window size in pixels.
  virtual Vec2 screenSize() const = 0;
  // Writes the last finished frame as a PNG (call after endFrame, before the
  // window swaps). False, with a warning, if it cannot.
  virtual bool saveScreenshot(const std::filesystem::path& path) = 0;
  // Counts for the last finished frame.
  virtual RenderStats stats() const = 0;
};

}  // namespace eng
