/*
 * Adds a layer's strikes into a sample buffer. renderLayer() places each strike and derives its
 * seed, then renderStrike() builds fresh oscillators, filter and crusher for it, so no state
 * passes between strikes and overlapping ones simply sum. Every sample runs from the voices
 * through saturation, crushing and filtering to gain and envelope. layerEnd() shares the gate
 * rule, so its length agrees with what is rendered.
 */
#include "layer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace synth {
namespace {

// Pitch, cutoff and modulation depth change slowly; working them out every
// few samples keeps long songs quick to render.
constexpr size_t kControlBlock = 16;

// A gate of 0 is a real key length; only negative values fall back to the envelope's own.
double gateOf(const Layer& layer, const Trigger& trigger) {
  return trigger.gate >= 0 ? trigger.gate : layer.envelope.effectGate();
}

double saturate(double x, double drive) {
  if (drive <= 1.0) return x;
  // Dividing by tanh(drive) keeps an input of 1 at 1 whatever the drive, while quieter input is
  // raised.
  return std::tanh(x * drive) / std::tanh(drive);
}

class Crusher {
 public:
  // 8 bits give 128 steps on each side of zero. A rate of 11025 gives a step of 0.25, so process()
  // takes a new value every fourth sample and holds it in between.
  explicit Crusher(const Layer& layer)
      : levels_(layer.crushBits > 0 ? std::ldexp(1.0, layer.crushBits - 1) : 0),
        step_(layer.crushRate > 0 ? layer.crushRate / kSampleRate : 1.0) {}

  double process(double x) {
    phase_ += step_;
    if (phase_ >= 1.0) {
      phase_ -= std::floor(phase_);
      held_ = levels_ > 0 ? std::round(x * levels_) / levels_ : x;
    }
    return held_;
  }

 private:
  double levels_;
  double step_;
  double phase_ = 1.0;  // takes the very first sample
  double held_ = 0;
};

void renderStrike(const Layer& layer, const Trigger& trigger, const Strike& strike, uint64_t seed,
                  std::vector<float>& out, size_t first) {
  const double gate = gateOf(layer, trigger);
  const size_t count = static_cast<size_t>(std::ceil((gate + layer.envelope.release) * kSampleRate));
  const size_t last = std::min(out.size(), first + count);
  if (first >= last) return;

  std::vector<Oscillator> voices;
  std::vector<double> detune;  // pitch ratio of each unison copy
  for (int v = 0; v < layer.unison; ++v) {
    // Spreads the starting phases so the copies don't all peak together at the onset.
    double startPhase = layer.unison > 1 ? std::fmod(v * 0.618034, 1.0) : 0.0;
    voices.emplace_back(layer.wave, layer.duty, mixSeed(seed, static_cast<uint64_t>(v)), startPhase);
    // Three copies over 20 cents sit at -10, 0 and +10; a single copy skips the division by zero.
    double cents = layer.unison > 1 ? (v / (layer.unison - 1.0) - 0.5) * layer.unisonCents : 0.0;
    detune.push_back(std::exp2(cents / 1200.0));
  }
  Oscillator modulator(Wave::Sine, 0.5, seed);
  Filter filter(layer.filterMode);
  Crusher crusher(layer);
  const bool noteless = layer.wave == Wave::Noise && !layer.pitch;
  const double gain = layer.gain * strike.gain * trigger.velocity / std::sqrt(static_cast<double>(layer.unison));

  double hz = 0, fmIndex = 0;
  for (size_t i = first; i < last; ++i) {
    const size_t n = i - first;
    const double t = static_cast<double>(n) / kSampleRate;
    // n starts at 0, so the pitch is set and the filter tuned before the first sample uses them.
    if (n % kControlBlock == 0) {
      double base = layer.pitch ? layer.pitch->at(t) : trigger.hz;
      double semis = layer.transpose + strike.semitones + (layer.bend ? layer.bend->at(t) : 0.0);
      hz = noteless ? 0.0 : base * std::exp2(semis / 12.0);
      if (layer.filterMode != FilterMode::None) filter.tune(layer.cutoff.at(t), layer.q);
      fmIndex = layer.fmRatio > 0 ? layer.fmIndex.at(t) : 0.0;
    }
    double f = hz;
    if (layer.vibratoDepth > 0) {
      f *= std::exp2(layer.vibratoDepth / 12.0 * std::sin(2.0 * std::numbers::pi * layer.vibratoRate * t));
    }
    double shift = fmIndex > 0 ? fmIndex * modulator.next(f * layer.fmRatio) / (2.0 * std::numbers::pi) : 0.0;
    double sample = 0;
    for (size_t v = 0; v < voices.size(); ++v) sample += voices[v].next(f * detune[v], shift);
    sample = crusher.process(saturate(sample, layer.drive));
    sample = filter.process(sample);
    out[i] += static_cast<float>(sample * gain * layer.envelope.level(t, gate));
  }
}

}  // namespace

double layerEnd(const Layer& layer, const Trigger& trigger) {
  // Needs at least one strike, and the last must have the largest offset.
  return layer.start + layer.strikes.back().offset + gateOf(layer, trigger) + layer.envelope.release;
}

void renderLayer(const Layer& layer, const Trigger& trigger, std::vector<float>& out, size_t offset) {
  for (size_t s = 0; s < layer.strikes.size(); ++s) {
    const Strike& strike = layer.strikes[s];
    size_t first = offset + static_cast<size_t>(std::llround((layer.start + strike.offset) * kSampleRate));
    renderStrike(layer, trigger, strike, mixSeed(trigger.seed, s), out, first);
  }
}

}  // namespace synth
