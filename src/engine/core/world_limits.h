#pragma once
// The sane range of places, turns, sizes and speeds. Values from saves, maps,
// templates and the console are checked against it before they reach the
// physics engine, whose own assertions would end the game on a NaN, an
// infinity or a coordinate so large that adding to it overflows.
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/math.h"

namespace eng {

/// World units from the origin on either axis; a map is a few dozen across.
inline constexpr float kWorldBound = 10000.0f;
/// Degrees either way.
inline constexpr float kMaxRotation = 1.0e6f;
/// Scale factor either way on each axis.
inline constexpr float kMaxScale = 1000.0f;
/// World units per second on either axis.
inline constexpr float kMaxSpeed = 1000.0f;

namespace detail {
inline bool within(float v, float bound) { return std::isfinite(v) && std::fabs(v) <= bound; }
inline std::string outside(const char* what, float bound) {
  char text[96];
  std::snprintf(text, sizeof text, "%s must be a finite number within %g", what, bound);
  return text;
}
}  // namespace detail

// Each gives an empty string for a sane value, else why it is refused; the
// caller adds which file, object or command it came from.
inline std::string positionProblem(Vec2 p) {
  return detail::within(p.x, kWorldBound) && detail::within(p.y, kWorldBound)
             ? ""
             : detail::outside("a position", kWorldBound);
}
inline std::string rotationProblem(float degrees) {
  return detail::within(degrees, kMaxRotation) ? "" : detail::outside("a rotation", kMaxRotation);
}
inline std::string scaleProblem(Vec2 s) {
  return detail::within(s.x, kMaxScale) && detail::within(s.y, kMaxScale) ? "" : detail::outside("a scale", kMaxScale);
}
inline std::string velocityProblem(Vec2 v) {
  return detail::within(v.x, kMaxSpeed) && detail::within(v.y, kMaxSpeed) ? ""
                                                                          : detail::outside("a velocity", kMaxSpeed);
}

}  // namespace eng
