#pragma once
// GLSL of the lighting and effect passes. Written to port to "#version 300 es"
// by changing only the first line, like the sprite shader.

namespace eng::shaders {

// Light squares in world space (see light_quads.h); u_transform as for sprites.
extern const char* const kLightVertex;
// A light's colour faded by distance and cone angle, at half strength.
extern const char* const kLightFragment;
// One triangle over the whole target, v_uv 0..1 across it; draw 3 vertices with no buffers.
extern const char* const kFullscreenVertex;
// u_source as it is.
extern const char* const kCopyFragment;
// A quarter-size copy of u_source keeping only what is brighter than u_threshold.
extern const char* const kBrightFragment;
// Nine-tap Gaussian blur of u_source along u_step (one texel in the blur's direction).
extern const char* const kBlurFragment;
// The final picture: aberration, bloom, fog, then brightness, contrast, saturation.
extern const char* const kFinishFragment;

}  // namespace eng::shaders
