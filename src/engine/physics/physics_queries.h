#pragma once
// Results of ray and shape queries, and layer masks for filtering them.
#include <cstdint>

#include "engine/core/math.h"
#include "engine/physics/physics_ids.h"

namespace eng {

/// A layer mask with every layer set.
inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

struct RayHit {
  ColliderId collider;  ///< The collider hit.
  Vec2 point;           ///< Hit point, world units.
  Vec2 normal;          ///< Surface normal at the hit, unit length.
  float distance = 0;   ///< From the ray's origin, world units.
};

/// An axis-aligned box in world units.
struct Bounds {
  Vec2 min;  ///< Lower-left corner.
  Vec2 max;  ///< Upper-right corner.

  constexpr Vec2 center() const { return (min + max) * 0.5f; }
  constexpr Vec2 size() const { return max - min; }
  constexpr bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

}  // namespace eng
