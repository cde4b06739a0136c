#pragma once
// 16-bit PCM WAV files at 44100 Hz, the format the game's mixer loads.
#include <cstdint>
#include <string>
#include <vector>

#include "audio.h"

namespace synth {

// The complete file; samples are rounded to the nearest 16-bit step. A clip
// with a loop start also gets a sampler ("smpl") chunk after the data with
// one endless loop from there to the last frame, which the game's audio reads
// so the intro plays once.
std::vector<uint8_t> encodeWav(const Audio& audio);

}  // namespace synth
