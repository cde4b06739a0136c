#pragma once
// The offscreen half of the GL renderer: the world is drawn into a target of
// the viewport's size, multiplied by a light map, then drawn to the window
// through the effect passes. The sprite drawing itself stays with the renderer.
#include <vector>

#include "engine/core/math.h"
#include "engine/render/light_quads.h"
#include "engine/render/lighting_state.h"
#include "engine/render/post_effects.h"

namespace eng {

class GlEffects {
 public:
  // Needs a current GL context. Throws std::runtime_error if a shader does not build.
  GlEffects();
  ~GlEffects();
  GlEffects(const GlEffects&) = delete;
  GlEffects& operator=(const GlEffects&) = delete;

  // Binds the world's target (resized to width x height pixels), sets the
  // viewport to it and clears it.
  void beginWorld(int width, int height, Color clear);
  // Draws the light map with the world pass's transform (see SpriteProgram)
  // and multiplies the world's target by it, which stays bound.
  void applyLighting(const LightingState& lighting, const float transform[4]);
  // Draws the world's target into the window's framebuffer at the viewport
  // (x, y = bottom-left, GL pixels) through the effects. `view` is the world
  // area the target shows, for the fog. Leaves blending off and its own program bound.
  void present(const PostEffects& effects, Rect view, int x, int y, int width, int height);

 private:
  // A texture with a framebuffer drawing into it.
  struct Target {
    unsigned framebuffer = 0, texture = 0;
    int width = 0, height = 0;
  };
  struct Pass {
    unsigned program = 0;
    int source = -1;  // sampler uniform
  };
  static void resize(Target& t, int width, int height);
  static void release(Target& t);
  static void bind(const Target& t);
  void drawFullscreen() const;
  // Leaves the blurred glow of the world's target in bloomA_.
  void drawBloom(const PostEffects& effects);

  unsigned lightProgram_ = 0;
  int lightTransform_ = -1;
  Pass copy_, bright_, blur_, finish_;
  int brightTexel_ = -1, brightThreshold_ = -1, blurStep_ = -1;
  int finishBloom_ = -1, finishBloomIntensity_ = -1, finishAberration_ = -1, finishGrade_ = -1;
  int finishFogColor_ = -1, finishFogDensity_ = -1, finishFogArea_ = -1, finishFogDrift_ = -1;
  unsigned lightVao_ = 0, lightVbo_ = 0, emptyVao_ = 0;
  Target world_, lightMap_, bloomA_, bloomB_;
  std::vector<LightVertex> lightVertices_;
};

}  // namespace eng
