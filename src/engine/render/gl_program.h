#pragma once
// The one shader program every quad is drawn with.

namespace eng {

struct SpriteProgram {
  unsigned id = 0;     ///< GL program.
  int transform = -1;  ///< vec4 uniform: xy scale, zw offset from pass coordinates to clip space.
  int texture = -1;    ///< sampler2D uniform.
};

// Needs a current GL context. Throws std::runtime_error with the compiler log.
SpriteProgram compileSpriteProgram();

}  // namespace eng
