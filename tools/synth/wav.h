#pragma once
// 16-bit PCM WAV files at 44100 Hz, the format the game's mixer loads.
#include <cstdint>
#include <string>
#include <vector>

#include "audio.h"

namespace synth {

// The complete file; samples are rounded to the nearest 16-bit step.
std::vector<uint8_t> encodeWav(const Audio& audio);

// Writes beside the target and renames, so a failed run never leaves a
// half-written file that the build would take as up to date.
void writeFileAtomically(const std::string& path, const std::vector<uint8_t>& bytes);

}  // namespace synth
