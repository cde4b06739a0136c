#pragma once
// Playing time of a sound file, read from its headers without decoding the
// audio, so headless runs know when a voice ends without an audio device.
#include <filesystem>

namespace eng {

// Seconds of audio in a WAV (RIFF) or Ogg Vorbis file, chosen by the file's
// contents rather than its extension. Throws ContentError naming the file when
// it is missing, truncated or of another format.
double readClipLength(const std::filesystem::path& file);

}  // namespace eng
