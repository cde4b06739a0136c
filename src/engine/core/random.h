#pragma once
// The game's random generator. The engine holds two, both seeded from --seed
// so a headless run repeats frame for frame: the gameplay stream and the
// presentation stream (see Engine). No other source of randomness is used.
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

/// The presentation stream's seed for a run seeded with `seed`: a fixed
/// scramble, so the two streams never run in step for any seed.
std::uint64_t presentationSeed(std::uint64_t seed);

}  // namespace eng
