#pragma once
// The one random generator of the game. Seeded from --seed so a headless run
// repeats frame for frame; no other source of randomness is used.
#include <cstdint>

#include "engine/core/math.h"

namespace eng {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }

  void reseed(std::uint64_t seed);
  std::uint64_t seed() const { return seed_; }

  /// Uniform integer in [a, b); returns a when b <= a.
  int range(int a, int b);
  /// Uniform float in [a, b].
  float range(float a, float b);
  /// Uniform point inside the unit sphere.
  Vec3 insideUnitSphere();
  /// Uniform point inside the unit circle.
  Vec2 insideUnitCircle();

  std::uint32_t next();

 private:
  std::uint64_t seed_ = 1;
  std::uint64_t state_ = 0;
  std::uint64_t inc_ = 0;
};

}  // namespace eng
