#pragma once
// Our own seeded noise source, so a recipe renders the same bytes on every
// machine and every run.
#include <cstdint>

namespace synth {

// SplitMix64: tiny, fast and well mixed even for neighbouring seeds.
class Prng {
 public:
  explicit Prng(uint64_t seed) : state_(seed) {}
  uint64_t next() {
    uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Uniform in [-1, 1).
  double bipolar() { return static_cast<double>(next() >> 11) * 0x1.0p-52 - 1.0; }

 private:
  uint64_t state_;
};

// Mixes several numbers into one seed (recipe seed, layer, note, ...).
inline uint64_t mixSeed(uint64_t a, uint64_t b) {
  return Prng(a * 0x100000001B3ull ^ (b + 0x9E3779B97F4A7C15ull)).next();
}

}  // namespace synth
