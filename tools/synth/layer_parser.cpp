/*
 * Turns recipe lines into a Layer. readLayerStart() creates it with its waveform, then
 * readLayerLine() takes one line at a time, picks a branch by the first word and overwrites the
 * matching fields. Whatever no line mentions keeps its default from Layer. Value ranges are given
 * at each read, and the renderer leans on some of them, such as a unison count of at least 1.
 */
#include "layer_parser.h"

#include <cmath>
#include <string>

namespace synth {
namespace {

// Parts may come in any order, and a repeated part keeps its last value. Parts left out stay as
// they were, so a second env line adjusts the first.
void readEnvelope(Envelope& env, Cursor& in) {
  if (in.done()) in.fail("'env' needs at least one of attack, decay, sustain, hold, release");
  while (!in.done()) {
    std::string part = in.word("an envelope part");
    if (part == "attack") {
      env.attack = in.number("attack", 0, 60);
    } else if (part == "decay") {
      env.decay = in.number("decay", 0, 60);
    } else if (part == "sustain") {
      env.sustain = in.number("sustain", 0, 1);
    } else if (part == "hold") {
      env.hold = in.number("hold", 0, 600);
    } else if (part == "release") {
      env.release = in.number("release", 0, 60);
    } else {
      in.fail("unknown envelope part '" + part + "' (attack, decay, sustain, hold, release)");
    }
  }
}

void readFilter(Layer& layer, Cursor& in) {
  std::string mode = in.word("a filter kind");
  if (mode == "lowpass") {
    layer.filterMode = FilterMode::LowPass;
  } else if (mode == "highpass") {
    layer.filterMode = FilterMode::HighPass;
  } else if (mode == "bandpass") {
    layer.filterMode = FilterMode::BandPass;
  } else {
    in.fail("unknown filter '" + mode + "' (lowpass, highpass, bandpass)");
  }
  layer.cutoff = readFrequencyCurve(in, "cutoff");
  // q is looked for only after the whole cutoff curve; without it the layer's current resonance
  // stays.
  if (in.accept("q")) layer.q = in.number("q", 0.3, 30);
}

// Replaces all strikes, so when a layer has both repeat and sequence lines, the later one wins.
void readRepeat(Layer& layer, Cursor& in) {
  int count = in.integer("repeat count", 1, 256);
  double interval = in.number("repeat interval", 0.001, 60);
  double step = 0, fade = 1;
  while (!in.done()) {
    if (in.accept("step")) {
      step = in.number("step", -48, 48);
    } else if (in.accept("fade")) {
      fade = in.decibels("fade", -60, 12);
    } else {
      in.fail("unknown repeat option '" + std::string(in.peek()) + "' (step, fade)");
    }
  }
  layer.strikes.clear();
  // Count 3, interval 0.1, step 2 and a linear fade of 0.5 give offsets 0, 0.1, 0.2, semitones 0,
  // 2, 4 and gains 1, 0.5, 0.25.
  for (int i = 0; i < count; ++i) layer.strikes.push_back({i * interval, i * step, std::pow(fade, i)});
}

void readSequence(Layer& layer, Cursor& in) {
  double interval = in.number("sequence interval", 0.001, 60);
  if (in.done()) in.fail("'sequence' needs semitone steps after the interval");
  layer.strikes.clear();
  // Interval 0.1 with steps 0 4 7 plays them at 0, 0.1 and 0.2 seconds. Offsets rise with i, which
  // keeps the last strike the latest, as layerEnd() expects.
  for (int i = 0; !in.done(); ++i) layer.strikes.push_back({i * interval, in.number("semitones", -48, 48), 1});
}

}  // namespace

Layer readLayerStart(const Line& line) {
  Cursor in(line);
  std::string wave = in.word("a waveform");
  Layer layer;
  layer.line = line.number;
  if (wave == "sine") {
    layer.wave = Wave::Sine;
  } else if (wave == "square") {
    layer.wave = Wave::Square;
  } else if (wave == "saw") {
    layer.wave = Wave::Saw;
  } else if (wave == "triangle") {
    layer.wave = Wave::Triangle;
  } else if (wave == "noise") {
    layer.wave = Wave::Noise;
  } else {
    in.fail("unknown waveform '" + wave + "' (sine, square, saw, triangle, noise)");
  }
  in.expectEnd();
  return layer;
}

bool readLayerLine(Layer& layer, const Line& line) {
  const std::string& key = line.words[0];
  Cursor in(line);
  if (key == "start") {
    layer.start = in.number("start", 0, 600);
  } else if (key == "gain") {
    layer.gain = in.decibels("gain", -90, 24);
  } else if (key == "pitch") {
    // A pitch set here overrides the trigger's, and makes noise pitched instead of white.
    layer.pitch = readFrequencyCurve(in, "pitch");
  } else if (key == "transpose") {
    layer.transpose = in.number("transpose", -48, 48);
  } else if (key == "bend") {
    layer.bend = readNumberCurve(in, "bend", -48, 48);
  } else if (key == "vibrato") {
    layer.vibratoRate = in.number("vibrato rate", 0.01, 100);
    layer.vibratoDepth = in.number("vibrato depth", 0, 24);
  } else if (key == "duty") {
    layer.duty = in.number("duty", 0.02, 0.98);
  } else if (key == "fm") {
    layer.fmRatio = in.number("fm ratio", 0.01, 32);
    layer.fmIndex = readNumberCurve(in, "fm index", 0, 100);
  } else if (key == "unison") {
    layer.unison = in.integer("unison count", 1, 8);
    layer.unisonCents = in.number("unison spread", 0, 200);
  } else if (key == "env") {
    readEnvelope(layer.envelope, in);
  } else if (key == "filter") {
    readFilter(layer, in);
  } else if (key == "drive") {
    layer.drive = in.number("drive", 1, 100);
  } else if (key == "crush") {
    layer.crushBits = in.integer("crush bits", 1, 16);
    // Without a rate, crushRate stays as it was; at its default of 0 only the bit depth is
    // reduced.
    if (!in.done()) layer.crushRate = in.number("crush rate", 100, kSampleRate);
  } else if (key == "repeat") {
    readRepeat(layer, in);
  } else if (key == "sequence") {
    readSequence(layer, in);
  } else {
    // The layer is still unchanged here, so the caller can treat the line as something else.
    return false;
  }
  in.expectEnd();
  return true;
}

}  // namespace synth
