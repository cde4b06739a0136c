/*
 * Turns GLSL source into linked GL programs. Both stages go through one compile helper, then are
 * linked into a program whose bare id the caller owns and must delete. The sprite program takes
 * the same path and adds its uniform locations, so later draws need no lookup by name. A failed
 * compile or link deletes the GL objects made so far and throws with the driver's log.
 */
#include "engine/render/gl_program.h"

#include <epoxy/gl.h>

#include <stdexcept>
#include <string>

namespace eng {
namespace {

// Written to port to "#version 300 es" by changing only the first line:
// explicit locations, a declared float precision, no fixed-function state.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_textured;
uniform vec4 u_transform;
out vec2 v_uv;
out vec4 v_color;
out float v_textured;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_textured = a_textured;
  gl_Position = vec4(a_position * u_transform.xy + u_transform.zw, 0.0, 1.0);
}
)";

// Textures and tints are premultiplied, so this is the whole blend input.
constexpr const char* kFragmentShader = R"(#version 330 core
precision mediump float;
in vec2 v_uv;
in vec4 v_color;
in float v_textured;
uniform sampler2D u_texture;
layout(location = 0) out vec4 fragColor;
void main() {
  vec4 texel = mix(vec4(1.0), texture(u_texture, v_uv), v_textured);
  fragColor = texel * v_color;
}
)";

GLuint compile(GLenum type, const char* source, const char* what) {
  GLuint shader = glCreateShader(type);
  glShaderSource(shader, 1, &source, nullptr);
  glCompileShader(shader);
  GLint ok = 0;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    // The log is cut to fit 1024 bytes with its terminator; zeroing it keeps the message a valid
    // string even if the driver writes nothing.
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    glDeleteShader(shader);
    throw std::runtime_error(std::string(what) + " shader does not compile: " + log);
  }
  return shader;
}

}  // namespace

unsigned compileProgram(const char* vertexSource, const char* fragmentSource, const char* what) {
  GLuint vs = compile(GL_VERTEX_SHADER, vertexSource, what);
  GLuint fs = 0;
  try {
    fs = compile(GL_FRAGMENT_SHADER, fragmentSource, what);
  } catch (...) {
    // A shader id has no destructor, so the finished vertex shader must be deleted by hand before
    // the error travels on.
    glDeleteShader(vs);
    throw;
  }
  GLuint program = glCreateProgram();
  glAttachShader(program, vs);
  glAttachShader(program, fs);
  glLinkProgram(program);
  // GL only marks an attached shader for deletion and frees it with the program, so both can go
  // here whether or not the link worked.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program, sizeof log, nullptr, log);
    glDeleteProgram(program);
    throw std::runtime_error(std::string(what) + " shader does not link: " + log);
  }
  return program;
}

SpriteProgram compileSpriteProgram() {
  GLuint program = compileProgram(kVertexShader, kFragmentShader, "sprite");
  return {program, glGetUniformLocation(program, "u_transform"), glGetUniformLocation(program, "u_texture")};
}

}  // namespace eng
