#include "engine/render/light_quads.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// A full circle gets a cosine below any real one, so every angle passes.
float halfAngleCosine(float fullDegrees) {
  if (fullDegrees >= 360) return -2;
  return std::cos(std::max(fullDegrees, 0.0f) * 0.5f * kDegToRad);
}

}  // namespace

void appendLightTriangles(const std::vector<Light2DDraw>& lights, std::vector<LightVertex>& out) {
  for (const Light2DDraw& l : lights) {
    float strength = l.intensity * std::clamp(l.color.a, 0.0f, 1.0f);
    if (l.radius <= 0 || strength <= 0 || l.outerAngle <= 0) continue;
    LightVertex v;
    v.r = std::max(l.color.r, 0.0f) * strength;
    v.g = std::max(l.color.g, 0.0f) * strength;
    v.b = std::max(l.color.b, 0.0f) * strength;
    // The inner cone never reaches past the outer one.
    v.cosOuter = halfAngleCosine(l.outerAngle);
    v.cosInner = std::max(halfAngleCosine(std::min(l.innerAngle, l.outerAngle)), v.cosOuter);
    v.falloff = std::max(l.falloff, 0.0f);
    // Local coordinates are linear in the world position, so any triangle
    // carries them exactly: ±1 at the square's edges, +y along the axis.
    auto vertexAt = [&](Vec2 world) {
      LightVertex p = v;
      Vec2 local = rotate((world - l.position) / l.radius, -l.direction);
      p.x = world.x;
      p.y = world.y;
      p.localX = local.x;
      p.localY = local.y;
      return p;
    };
    if (!l.reach.empty()) {
      const LightVertex centre = vertexAt(l.position);
      for (std::size_t i = 0; i < l.reach.size(); ++i) {
        out.push_back(centre);
        out.push_back(vertexAt(l.reach[i]));
        out.push_back(vertexAt(l.reach[(i + 1) % l.reach.size()]));
      }
      continue;
    }
    const Vec2 corners[4] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    LightVertex quad[4];
    for (int i = 0; i < 4; ++i) {
      quad[i] = vertexAt(l.position + rotate(corners[i] * l.radius, l.direction));
      quad[i].localX = corners[i].x;
      quad[i].localY = corners[i].y;
    }
    for (int i : {0, 1, 2, 2, 3, 0}) out.push_back(quad[i]);
  }
}

}  // namespace eng
