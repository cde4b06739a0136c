#include "oscillator.h"

#include <cmath>
#include <numbers>

namespace synth {
namespace {

// Smooths a unit jump at phase 0 of a wave whose phase advances `dt` per sample.
double polyBlep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

double wrap(double phase) { return phase - std::floor(phase); }

}  // namespace

double Oscillator::next(double hz, double phaseShift) {
  double dt = std::fabs(hz) / kSampleRate;
  double p = phaseShift == 0.0 ? phase_ : wrap(phase_ + phaseShift);
  double out = 0.0;
  switch (wave_) {
    case Wave::Sine: out = std::sin(2.0 * std::numbers::pi * p); break;
    case Wave::Saw: out = 2.0 * p - 1.0 - polyBlep(p, dt); break;
    case Wave::Square:
      out = (p < duty_ ? 1.0 : -1.0) + polyBlep(p, dt) - polyBlep(wrap(p - duty_ + 1.0), dt);
      // Keep the average at zero whatever the pulse width.
      out += 1.0 - 2.0 * duty_;
      break;
    case Wave::Triangle: out = 4.0 * std::fabs(p - 0.5) - 1.0; break;
    case Wave::Noise:
      if (hz <= 0.0) return noise_.bipolar();
      out = held_;
      break;
  }
  double advanced = phase_ + dt;
  if (advanced >= 1.0) {
    advanced -= std::floor(advanced);
    if (wave_ == Wave::Noise) held_ = noise_.bipolar();
  }
  phase_ = advanced;
  return out;
}

}  // namespace synth
