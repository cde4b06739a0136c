#pragma once
// Where a light reaches once walls stop it: the outline of what a light sees
// from its centre, found by casting rays past the corners of the wall boxes
// near it. Pure geometry, so it runs (and is checked) headless; the renderer
// fills the outline as a fan of triangles round the light's centre.
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/physics_queries.h"

namespace eng {

struct LightReachSettings {
  /// How far light enters a wall it falls on, world units, so the lit face of a
  /// wall shows; never further than the box it hits, so thin walls do not leak.
  float wallDepth = 0;
};

// Working space of computeLightReach, kept by a caller that outlines lights
// every frame so that it allocates nothing once the buffers have grown.
struct LightReachBuffers {
  struct Face {
    bool vertical = false;  ///< A face of constant x (else of constant y).
    float at = 0;           ///< Its x (or y), world units.
    float lo = 0, hi = 0;   ///< Where it runs along the other axis, clipped to the light's square.
    float distance = 0;     ///< How far it lies from the light, square to the face, world units.
    int box = 0;            ///< Index of its wall.
  };
  struct Ray {
    float angle = 0;  ///< Radians counter-clockwise from +x, in (-pi, pi].
    Vec2 dir;         ///< Unit direction of that angle.
  };
  std::vector<Face> faces;
  std::vector<Ray> rays;
};

// Replaces `outline` with the points, counter-clockwise round `origin`, of
// the area lit inside the square of half-width `radius` about it, with the
// `walls` as opaque axis-aligned boxes. A box holding the origin casts no
// shadow (a lamp set into a wall shines out of it). Without walls in reach
// the outline is the square's four corners.
void computeLightReach(Vec2 origin, float radius, std::span<const Bounds> walls, const LightReachSettings& settings,
                       std::vector<Vec2>& outline, LightReachBuffers& buffers);
// The same with working space of its own, for a one-off outline.
void computeLightReach(Vec2 origin, float radius, std::span<const Bounds> walls, const LightReachSettings& settings,
                       std::vector<Vec2>& outline);

}  // namespace eng
