#pragma once
// The five raw waveforms. Square and saw are band-limited at their jumps
// (polyBLEP) so high notes do not alias into a whistle; noise with a pitch
// is sample-and-hold noise, the crunchy kind of old sound chips.
#include <cstdint>

#include "prng.h"

namespace synth {

enum class Wave { Sine, Square, Saw, Triangle, Noise };

constexpr double kSampleRate = 44100.0;

class Oscillator {
 public:
  Oscillator(Wave wave, double duty, uint64_t seed, double startPhase = 0.0)
      : wave_(wave), duty_(duty), phase_(startPhase), noise_(seed), held_(noise_.bipolar()) {}

  // One sample at `hz` (0 for noise = white noise), with `phaseShift` in
  // cycles added for phase modulation.
  double next(double hz, double phaseShift = 0.0);

 private:
  Wave wave_;
  double duty_;
  double phase_;  // cycles, 0..1
  Prng noise_;
  double held_;  // current sample-and-hold noise value
};

}  // namespace synth
