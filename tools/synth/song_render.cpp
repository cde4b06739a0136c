#include <algorithm>
#include <cmath>
#include <numbers>

#include "effects.h"
#include "mastering.h"
#include "song.h"

namespace synth {
namespace {

// Seconds the echo and reverb keep ringing after the last note.
constexpr double kReverbTail = 2.5;

double noteStart(const Song& song, int step) {
  double late = step % 2 == 1 ? song.swing * song.stepSeconds() : 0.0;
  return step * song.stepSeconds() + late;
}

double noteGate(const Song& song, const SongNote& note) {
  return note.length * song.stepSeconds() * song.instruments[note.instrument].legato;
}

size_t framesOf(double seconds) { return static_cast<size_t>(std::llround(seconds * kSampleRate)); }

// Plays every note of one instrument into `bus`.
void renderInstrument(const Song& song, size_t index, std::vector<float>& bus) {
  const Instrument& inst = song.instruments[index];
  for (size_t n = 0; n < song.notes.size(); ++n) {
    const SongNote& note = song.notes[n];
    if (note.instrument != index) continue;
    for (size_t p = 0; p < note.pitches.size(); ++p) {
      for (size_t l = 0; l < inst.layers.size(); ++l) {
        uint64_t seed = mixSeed(mixSeed(mixSeed(song.seed, index), n * 16 + p), l);
        Trigger trigger{noteFrequency(note.pitches[p]), noteGate(song, note), note.velocity * inst.volume, seed};
        renderLayer(inst.layers[l], trigger, bus, framesOf(noteStart(song, note.step)));
      }
    }
  }
}

}  // namespace

Audio renderSong(const Song& song) {
  double end = song.seconds();
  for (const SongNote& note : song.notes) {
    Trigger trigger{0, noteGate(song, note), 1, 0};
    for (const Layer& layer : song.instruments[note.instrument].layers) {
      end = std::max(end, noteStart(song, note.step) + layerEnd(layer, trigger));
    }
  }
  const double beat = 60.0 / song.tempo;
  const double echoRepeats = song.delayFeedback > 0 ? std::log(0.003) / std::log(song.delayFeedback) : 1.0;
  end += std::max(kReverbTail, song.delayBeats * beat * std::min(echoRepeats + 1, 30.0));

  const size_t frames = framesOf(end);
  Audio mix;
  mix.channels.assign(2, std::vector<float>(frames, 0.0f));
  std::vector<float> echoSend(frames, 0.0f), reverbSend(frames, 0.0f), bus(frames);
  for (size_t i = 0; i < song.instruments.size(); ++i) {
    const Instrument& inst = song.instruments[i];
    std::fill(bus.begin(), bus.end(), 0.0f);
    renderInstrument(song, i, bus);
    // Constant-power panning: a sound keeps its loudness wherever it sits.
    const double angle = (inst.pan + 1.0) * 0.25 * std::numbers::pi;
    const float left = static_cast<float>(std::cos(angle)), right = static_cast<float>(std::sin(angle));
    const float echo = static_cast<float>(inst.echo), reverb = static_cast<float>(inst.reverb);
    for (size_t f = 0; f < frames; ++f) {
      mix.channels[0][f] += bus[f] * left;
      mix.channels[1][f] += bus[f] * right;
      echoSend[f] += bus[f] * echo;
      reverbSend[f] += bus[f] * reverb;
    }
  }
  addPingPongEcho(mix, echoSend, framesOf(song.delayBeats * beat), song.delayFeedback);
  addReverb(mix, reverbSend, song.reverbSize, song.reverbDamping);

  mix.loopStart = framesOf(song.loopStartSeconds());
  foldTail(mix, mix.loopStart, framesOf(song.seconds()));
  // A song that loops whole is mastered as a circle. One with an intro starts
  // from silence, so its first frames must not inherit the filter state of
  // its end; it is mastered from the start like an effect.
  master(mix, song.peak, song.boost, mix.loopStart == 0);
  return mix;
}

}  // namespace synth
