#pragma once
// A component that draws more than one sprite (particles, lines, trails).
// The world drawing (app/world_drawing.h) calls draw() on every live one after the sprites are queued.
#include "engine/core/math.h"

namespace eng {

class Renderer;

class Drawable {
 public:
  virtual ~Drawable() = default;
  /// Queue world items; `visible` is the world area the camera shows (for culling).
  virtual void draw(Renderer& renderer, const Rect& visible) = 0;
};

}  // namespace eng
