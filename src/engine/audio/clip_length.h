#pragma once
// Playing time and loop start of a sound file, read from its headers without
// decoding the audio, so headless runs know when a voice ends (and where a
// loop goes back to) without an audio device.
#include <filesystem>

namespace eng {

struct ClipInfo {
  double length = 0;     ///< Seconds of audio.
  double loopStart = 0;  ///< Seconds; where a looping play goes back to (0 = the whole clip loops).
};

// Length and loop start of a WAV (RIFF) or Ogg Vorbis file, chosen by the
// file's contents rather than its extension. A WAV's loop start is the start
// of the first loop of its sampler ("smpl") chunk, which our synthesiser
// writes for music with an intro; without one the whole clip loops. Throws
// ContentError naming the file when it is missing, truncated, of another
// format, or its loop starts outside the audio.
ClipInfo readClipInfo(const std::filesystem::path& file);

// Seconds of audio in the file: readClipInfo(file).length.
double readClipLength(const std::filesystem::path& file);

}  // namespace eng
