#include "engine/core/random.h"

namespace eng {

// PCG32 (O'Neill): small, fast and identical on every platform, unlike the
// standard library's distributions.
void Random::reseed(std::uint64_t seed) {
  seed_ = seed;
  state_ = 0;
  inc_ = (seed << 1u) | 1u;
  next();
  state_ += 0x853c49e6748fea9bULL ^ seed;
  next();
}

std::uint32_t Random::next() {
  std::uint64_t old = state_;
  state_ = old * 6364136223846793005ULL + inc_;
  auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
  auto rot = static_cast<std::uint32_t>(old >> 59u);
  return (xorshifted >> rot) | (xorshifted << ((-rot) & 31u));
}

int Random::range(int a, int b) {
  if (b <= a) return a;
  auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(b) - a);
  // Rejection keeps the draw unbiased for spans that do not divide 2^32.
  std::uint32_t limit = (0u - span) % span;
  std::uint32_t r;
  do r = next();
  while (r < limit);
  return a + static_cast<int>(r % span);
}

float Random::range(float a, float b) {
  float t = static_cast<float>(next() >> 8) / static_cast<float>((1u << 24) - 1);
  return a + (b - a) * t;
}

Vec3 Random::insideUnitSphere() {
  for (;;) {
    Vec3 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    if (p.x * p.x + p.y * p.y + p.z * p.z <= 1.0f) return p;
  }
}

Vec2 Random::insideUnitCircle() {
  for (;;) {
    Vec2 p{range(-1.0f, 1.0f), range(-1.0f, 1.0f)};
    if (p.lengthSquared() <= 1.0f) return p;
  }
}

std::uint64_t presentationSeed(std::uint64_t seed) {
  // SplitMix64's finaliser: neighbouring seeds land far apart.
  std::uint64_t z = seed + 0x9e3779b97f4a7c15ULL;
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

}  // namespace eng
