#pragma once
// The CPU side of the light map: each light becomes one square of two
// triangles round its centre, or, where walls stop it, a fan of triangles
// from its centre to its reach outline; local coordinates are turned so +y is
// the cone's axis. The shader fades it by distance and angle. No GL here, so
// it can be checked headless.
#include <vector>

#include "engine/render/lighting_state.h"

namespace eng {

struct LightVertex {
  float x = 0, y = 0;            ///< World units.
  float localX = 0, localY = 0;  ///< -1..1 across the light's square; +y along the cone's axis.
  float r = 0, g = 0, b = 0;     ///< Colour × intensity × alpha.
  float cosInner = -2;           ///< Cosine of half the inner angle; below -1 lights all round.
  float cosOuter = -2;           ///< Cosine of half the outer angle.
  float falloff = 1;             ///< Exponent of the fade with distance.
};

// Appends six vertices per light, or three per outline point of a light with a
// reach; lights that cannot light anything are skipped.
void appendLightTriangles(const std::vector<Light2DDraw>& lights, std::vector<LightVertex>& out);

}  // namespace eng
