/*
 * Draws the world into an offscreen texture, lights it there and puts the finished picture in the
 * window. A frame starts with beginWorld, which sizes and binds world_; the scene is drawn next,
 * applyLighting may then multiply a light map into it, and present adds bloom, fog and grading.
 * The later steps take their sizes from world_, so beginWorld has to come first. The targets are
 * kept between frames and remade only when their size changes. Every method issues GL calls, so a
 * current context is needed from construction to destruction.
 */
#include "engine/render/gl_effects.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <cstddef>

#include "engine/render/effect_shaders.h"
#include "engine/render/gl_offset.h"
#include "engine/render/gl_program.h"

namespace eng {
namespace {

// The glow is blurred at a quarter of the picture's size, twice over, which
// spreads it wide for little work.
constexpr int kBloomDivisor = 4;
// Each round is a horizontal and a vertical pass, so it ends in the texture it started from.
constexpr int kBloomBlurRounds = 2;
// Chromatic aberration 1 shifts red and blue this far (in picture widths) at the corners.
constexpr float kMaxAberration = 0.02f;

// 0 gives 1 (unchanged), 50 gives 1.5, and -100 or less gives 0, so a factor is never negative.
float percentFactor(float percent) { return std::max(0.0f, 1 + percent / 100); }

}  // namespace

// Uniform locations are looked up once here, after compiling, and reused each frame.
GlEffects::GlEffects() {
  using namespace shaders;
  lightProgram_ = compileProgram(kLightVertex, kLightFragment, "light");
  lightTransform_ = glGetUniformLocation(lightProgram_, "u_transform");
  auto pass = [](const char* fragment, const char* what) {
    Pass p;
    p.program = compileProgram(kFullscreenVertex, fragment, what);
    p.source = glGetUniformLocation(p.program, "u_source");
    return p;
  };
  copy_ = pass(kCopyFragment, "copy");
  bright_ = pass(kBrightFragment, "bloom threshold");
  blur_ = pass(kBlurFragment, "blur");
  finish_ = pass(kFinishFragment, "finish");
  brightTexel_ = glGetUniformLocation(bright_.program, "u_texel");
  brightThreshold_ = glGetUniformLocation(bright_.program, "u_threshold");
  blurStep_ = glGetUniformLocation(blur_.program, "u_step");
  finishBloom_ = glGetUniformLocation(finish_.program, "u_bloom");
  finishBloomIntensity_ = glGetUniformLocation(finish_.program, "u_bloomIntensity");
  finishAberration_ = glGetUniformLocation(finish_.program, "u_aberration");
  finishGrade_ = glGetUniformLocation(finish_.program, "u_grade");
  finishFogColor_ = glGetUniformLocation(finish_.program, "u_fogColor");
  finishFogDensity_ = glGetUniformLocation(finish_.program, "u_fogDensity");
  finishFogArea_ = glGetUniformLocation(finish_.program, "u_fogArea");
  finishFogDrift_ = glGetUniformLocation(finish_.program, "u_fogDrift");

  // A core profile draws nothing without a bound vertex array, even when the shader reads no
  // attributes, hence the empty one for fullscreen passes.
  glGenVertexArrays(1, &emptyVao_);
  glGenVertexArrays(1, &lightVao_);
  glGenBuffers(1, &lightVbo_);
  glBindVertexArray(lightVao_);
  // glVertexAttribPointer records the buffer bound at the time of the call, so this binding has to
  // come before the attributes are set.
  glBindBuffer(GL_ARRAY_BUFFER, lightVbo_);
  constexpr auto stride = static_cast<GLsizei>(sizeof(LightVertex));
  auto attribute = [](GLuint index, GLint size, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, GL_FLOAT, GL_FALSE, stride, glOffset(offset));
  };
  // The indices match the layout locations in kLightVertex. Each attribute reads consecutive
  // floats from its first member, so the order of members in LightVertex matters: the last one
  // takes three floats starting at cosInner.
  attribute(0, 2, offsetof(LightVertex, x));
  attribute(1, 2, offsetof(LightVertex, localX));
  attribute(2, 3, offsetof(LightVertex, r));
  attribute(3, 3, offsetof(LightVertex, cosInner));
  glBindVertexArray(0);
}

GlEffects::~GlEffects() {
  for (Target* t : {&world_, &lightMap_, &bloomA_, &bloomB_}) release(*t);
  glDeleteBuffers(1, &lightVbo_);
  glDeleteVertexArrays(1, &lightVao_);
  glDeleteVertexArrays(1, &emptyVao_);
  for (unsigned p : {lightProgram_, copy_.program, bright_.program, blur_.program, finish_.program}) glDeleteProgram(p);
}

// Does nothing when the size already matches, which makes it cheap to call every frame. Otherwise
// the old contents are lost and the new framebuffer is left bound, so callers bind the target they
// want afterwards.
void GlEffects::resize(Target& t, int width, int height) {
  if (t.framebuffer && t.width == width && t.height == height) return;
  release(t);
  t.width = width;
  t.height = height;
  glGenTextures(1, &t.texture);
  glBindTexture(GL_TEXTURE_2D, t.texture);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  // The default minifying filter expects mipmaps, which this texture lacks. Linear filtering also
  // lets the bloom shaders average several texels per tap, and clamping keeps glow from wrapping
  // round to the opposite edge.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &t.framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.texture, 0);
}

void GlEffects::release(Target& t) {
  if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
  if (t.texture) glDeleteTextures(1, &t.texture);
  // Zeroed names make a second release harmless and force resize to create the target again.
  t = {};
}

void GlEffects::bind(const Target& t) {
  glBindFramebuffer(GL_FRAMEBUFFER, t.framebuffer);
  glViewport(0, 0, t.width, t.height);
}

void GlEffects::drawFullscreen() const {
  glBindVertexArray(emptyVao_);
  glDrawArrays(GL_TRIANGLES, 0, 3);
}

void GlEffects::beginWorld(int width, int height, Color clear) {
  resize(world_, width, height);
  bind(world_);
  glClearColor(clear.r, clear.g, clear.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Call this once the scene to be lit is drawn. It leaves world_ bound with the multiply blend
// still on, so later drawing into world_ is unlit and must set its own blend.
void GlEffects::applyLighting(const LightingState& lighting, const float transform[4]) {
  resize(lightMap_, world_.width, world_.height);
  bind(lightMap_);
  // Half strength, as the lights are: the multiply below doubles it back.
  float ambient = std::max(lighting.ambientIntensity, 0.0f) * 0.5f;
  glClearColor(lighting.ambientColor.r * ambient, lighting.ambientColor.g * ambient, lighting.ambientColor.b * ambient,
               1);
  glClear(GL_COLOR_BUFFER_BIT);

  lightVertices_.clear();
  appendLightTriangles(lighting.lights, lightVertices_);
  if (!lightVertices_.empty()) {
    glEnable(GL_BLEND);
    // Overlapping lights add up on top of the ambient clear. The 8-bit map stops at 1.0, which is
    // twice the drawn brightness after the final multiply.
    glBlendFunc(GL_ONE, GL_ONE);
    glUseProgram(lightProgram_);
    glUniform4f(lightTransform_, transform[0], transform[1], transform[2], transform[3]);
    glBindVertexArray(lightVao_);
    glBindBuffer(GL_ARRAY_BUFFER, lightVbo_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(lightVertices_.size() * sizeof(LightVertex)),
                 lightVertices_.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(lightVertices_.size()));
  }

  // world × light × 2: the blend adds destination × source twice.
  bind(world_);
  glEnable(GL_BLEND);
  glBlendFunc(GL_DST_COLOR, GL_SRC_COLOR);
  glUseProgram(copy_.program);
  glUniform1i(copy_.source, 0);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, lightMap_.texture);
  drawFullscreen();
}

void GlEffects::drawBloom(const PostEffects& effects) {
  // A 1920x1080 world gives 480x270; the lower limit of 1 keeps a tiny window from asking for an
  // empty texture.
  int w = std::max(1, world_.width / kBloomDivisor), h = std::max(1, world_.height / kBloomDivisor);
  resize(bloomA_, w, h);
  resize(bloomB_, w, h);
  glActiveTexture(GL_TEXTURE0);
  bind(bloomA_);
  glUseProgram(bright_.program);
  glUniform1i(bright_.source, 0);
  glUniform2f(brightTexel_, 1.0f / world_.width, 1.0f / world_.height);
  glUniform1f(brightThreshold_, std::clamp(effects.bloomThreshold, 0.0f, 1.0f));
  glBindTexture(GL_TEXTURE_2D, world_.texture);
  drawFullscreen();

  glUseProgram(blur_.program);
  glUniform1i(blur_.source, 0);
  // The two targets swap roles because a pass may not read the texture it draws into. The result
  // always ends in bloomA_, which present samples.
  for (int round = 0; round < kBloomBlurRounds; ++round) {
    bind(bloomB_);
    glUniform2f(blurStep_, 1.0f / w, 0);
    glBindTexture(GL_TEXTURE_2D, bloomA_.texture);
    drawFullscreen();
    bind(bloomA_);
    glUniform2f(blurStep_, 0, 1.0f / h);
    glBindTexture(GL_TEXTURE_2D, bloomB_.texture);
    drawFullscreen();
  }
}

void GlEffects::present(const PostEffects& effects, Rect view, int x, int y, int width, int height) {
  // Blending may still be on from the lighting or sprites, but the bloom and finish passes must
  // overwrite their targets. drawBloom changes framebuffer and viewport, so it runs before the
  // window is bound.
  glDisable(GL_BLEND);
  const bool bloom = bloomShows(effects);
  if (bloom) drawBloom(effects);

  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(x, y, width, height);
  glUseProgram(finish_.program);
  glUniform1i(finish_.source, 0);
  glUniform1i(finishBloom_, 1);
  glActiveTexture(GL_TEXTURE1);
  // Without bloom the scene stands in for the glow texture, weighted 0.
  glBindTexture(GL_TEXTURE_2D, bloom ? bloomA_.texture : world_.texture);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, world_.texture);
  glUniform1f(finishBloomIntensity_, bloom ? effects.bloomIntensity : 0.0f);
  glUniform1f(finishAberration_, std::clamp(effects.chromaticAberration, 0.0f, 1.0f) * kMaxAberration);
  glUniform3f(finishGrade_, percentFactor(effects.brightness), percentFactor(effects.contrast),
              percentFactor(effects.saturation));
  const FogSettings& fog = effects.fog;
  // A cloud cell is two world units at size 1.
  float cell = 2 * std::max(fog.size, 0.01f);
  glUniform1f(finishFogDensity_, fog.enabled ? std::max(fog.density, 0.0f) : 0.0f);
  glUniform4f(finishFogColor_, fog.color.r, fog.color.g, fog.color.b, std::clamp(fog.color.a, 0.0f, 1.0f));
  glUniform4f(finishFogArea_, view.x / cell, view.y / cell, view.w / cell, view.h / cell);
  glUniform2f(finishFogDrift_, fog.speedX * fog.time / cell, fog.speedY * fog.time / cell);
  drawFullscreen();
}

}  // namespace eng
