#pragma once
// Music recipes (.song): instruments built from layers, patterns of notes on
// a step grid, and tracks that play patterns one after another. All tracks
// run side by side and have the same length, so the song loops cleanly.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "audio.h"
#include "layer.h"

namespace synth {

struct Instrument {
  std::string name;
  std::vector<Layer> layers;
  double volume = 1;  // linear
  double pan = 0;     // -1 = left, 0 = centre, 1 = right
  double echo = 0;    // send level into the song's echo
  double reverb = 0;  // send level into the song's reverb
  double legato = 1;  // part of each note's length the key is held
};

// One note or chord of a track, on the song's step grid.
struct SongNote {
  size_t instrument = 0;
  int step = 0;              // first step
  int length = 1;            // steps
  std::vector<int> pitches;  // MIDI notes sounding together
  double velocity = 1;       // linear
};

struct Song {
  double tempo = 120;           // beats per minute
  int stepsPerBeat = 4;         // grid resolution
  double swing = 0;             // off-beat steps come late by this part of a step
  uint64_t seed = 1;            // noise seed
  double peak = 0.891;          // linear level of the loudest sample (-1 dBFS)
  double boost = 1;             // linear push into the limiter
  double delayBeats = 0.75;     // echo time
  double delayFeedback = 0.35;  // level of each echo relative to the one before
  double reverbSize = 0.7;      // 0 = small room .. 1 = hall
  double reverbDamping = 0.4;   // 0 = bright .. 1 = dark tail
  int bar = 0;                  // steps every pattern must be a multiple of; 0 = any
  int loopStep = 0;             // step a looping play goes back to; the steps before it are an intro
  std::vector<Instrument> instruments;
  std::vector<SongNote> notes;
  int steps = 0;  // length of every track

  double stepSeconds() const { return 60.0 / tempo / stepsPerBeat; }
  double seconds() const { return steps * stepSeconds(); }
  double loopStartSeconds() const { return loopStep * stepSeconds(); }
};

Song parseSong(const std::string& file, std::string_view text);
// Stereo; one pass of the song, with the tails laid over the loop start (the
// start of the song unless it has an intro).
Audio renderSong(const Song& song);

}  // namespace synth
