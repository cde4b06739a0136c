#pragma once
// One voice of a sound: an oscillator shaped by pitch, envelope, filter and
// distortion. An effect is a few layers mixed; a music instrument is a few
// layers played at each note's pitch.
#include <cstdint>
#include <optional>
#include <vector>

#include "curve.h"
#include "envelope.h"
#include "filter.h"
#include "oscillator.h"

namespace synth {

// One trigger of a layer; `repeat` and `sequence` make several.
struct Strike {
  double offset = 0;     // seconds after the layer's start
  double semitones = 0;  // added to the layer's pitch
  double gain = 1;       // linear
};

struct Layer {
  int line = 0;  // recipe line of the `layer` keyword, for messages
  Wave wave = Wave::Sine;
  double start = 0;            // seconds after the effect or note starts
  double gain = 1;             // linear
  std::optional<Curve> pitch;  // Hz; unset = the note's pitch (noise: white)
  double transpose = 0;        // semitones
  std::optional<Curve> bend;   // semitones over time, added to the pitch
  double vibratoRate = 0;      // Hz
  double vibratoDepth = 0;     // semitones
  double duty = 0.5;           // square wave: part of the cycle spent high
  double fmRatio = 0;          // sine modulator frequency / pitch; 0 = off
  Curve fmIndex;               // modulation depth in radians
  int unison = 1;              // detuned copies of the oscillator
  double unisonCents = 0;      // spread of those copies
  Envelope envelope;
  FilterMode filterMode = FilterMode::None;
  Curve cutoff;          // Hz
  double q = 0.707;      // filter resonance
  double drive = 1;      // soft saturation, 1 = clean
  int crushBits = 0;     // 0 = no bit reduction
  double crushRate = 0;  // Hz the signal is resampled at; 0 = off
  std::vector<Strike> strikes{Strike{}};
};

// What plays a layer: a note's pitch, length and loudness.
struct Trigger {
  double hz = 0;        // the note's pitch; 0 = none (effects)
  double gate = -1;     // seconds the key is held; < 0 = the envelope's own
  double velocity = 1;  // linear
  uint64_t seed = 1;    // noise seed
};

// Seconds from the trigger until the layer is silent.
double layerEnd(const Layer& layer, const Trigger& trigger);

// Adds the layer into `out`, the trigger falling on sample `offset`; what
// would fall past the end of `out` is dropped.
void renderLayer(const Layer& layer, const Trigger& trigger, std::vector<float>& out, size_t offset);

}  // namespace synth
