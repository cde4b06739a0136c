#pragma once
// Shader programs: the one every quad is drawn with, and a builder for the
// lighting and effect passes.

namespace eng {

struct SpriteProgram {
  unsigned id = 0;     ///< GL program.
  int transform = -1;  ///< vec4 uniform: xy scale, zw offset from pass coordinates to clip space.
  int texture = -1;    ///< sampler2D uniform.
};

// Needs a current GL context. Throws std::runtime_error with the compiler log.
SpriteProgram compileSpriteProgram();

// Compiles and links GLSL sources; `what` names the program in the error.
// Needs a current GL context. Throws std::runtime_error with the compiler log.
unsigned compileProgram(const char* vertexSource, const char* fragmentSource, const char* what);

}  // namespace eng
