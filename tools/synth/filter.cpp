/*
 * Filters one sample at a time: tune() turns cutoff and resonance into coefficients, and process()
 * applies them to two state values carried from sample to sample.
 */
#include "filter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "oscillator.h"

namespace synth {

void Filter::tune(double cutoffHz, double q) {
  // Staying below half the sample rate keeps tan() finite and positive.
  double fc = std::clamp(cutoffHz, 10.0, kSampleRate * 0.45);
  double g = std::tan(std::numbers::pi * fc / kSampleRate);
  k_ = 1.0 / q;
  a1_ = 1.0 / (1.0 + g * (g + k_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

double Filter::process(double v0) {
  if (mode_ == FilterMode::None) return v0;
  double v3 = v0 - ic2_;
  double v1 = a1_ * ic1_ + a2_ * v3;
  double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  switch (mode_) {
    case FilterMode::LowPass: return v2;
    case FilterMode::HighPass: return v0 - k_ * v1 - v2;
    case FilterMode::BandPass: return v1;
    case FilterMode::None: break;
  }
  return v0;
}

}  // namespace synth
