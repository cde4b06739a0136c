/*
 * Serialises audio into an in-memory WAV image, front to back in one pass. Chunk sizes are worked
 * out before any byte is written, because the RIFF header comes first and nothing is patched
 * afterwards. Every field goes through the two append helpers, so the order of calls is the file
 * layout.
 */
#include "wav.h"

#include <algorithm>
#include <cmath>

#include "oscillator.h"

namespace synth {
namespace {

// Sampler chunk body: 36 bytes of header and one 24-byte loop.
constexpr uint32_t kSmplSize = 36 + 24;

// Emits the lowest byte first, as RIFF requires, and drops bits above the requested width: 0x1234
// in 2 bytes becomes 34 12.
void put(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void putTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

}  // namespace

std::vector<uint8_t> encodeWav(const Audio& audio) {
  const uint32_t channels = static_cast<uint32_t>(audio.channels.size());
  const uint32_t rate = static_cast<uint32_t>(kSampleRate);
  const uint32_t dataBytes = static_cast<uint32_t>(audio.frames() * channels * 2);
  // Zero means no sampler chunk, so a song looping from its first frame carries no loop data in
  // the file.
  const bool loop = audio.loopStart > 0;
  const uint32_t smplBytes = loop ? 8 + kSmplSize : 0;
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes + smplBytes);
  putTag(out, "RIFF");
  // Counts everything after these first 8 bytes; a looped clip adds 68, the chunk's 8-byte header
  // plus its 60-byte body.
  put(out, 36 + dataBytes + smplBytes, 4);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put(out, 16, 4);
  put(out, 1, 2);  // PCM
  put(out, channels, 2);
  put(out, rate, 4);
  put(out, rate * channels * 2, 4);
  put(out, channels * 2, 2);
  put(out, 16, 2);
  putTag(out, "data");
  put(out, dataBytes, 4);
  // Channels are interleaved frame by frame, so each one needs at least frames() samples.
  for (size_t i = 0; i < audio.frames(); ++i) {
    for (const auto& ch : audio.channels) {
      // Clamping first keeps loud samples from wrapping in the 16-bit cast. Scaling is symmetric:
      // -1.0 gives -32767, and 0.5 gives 16384.
      long v = std::lround(std::clamp(static_cast<double>(ch[i]), -1.0, 1.0) * 32767.0);
      put(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xFFFFu, 2);
    }
  }
  if (loop) {
    putTag(out, "smpl");
    put(out, kSmplSize, 4);
    put(out, 0, 4);                                  // manufacturer
    put(out, 0, 4);                                  // product
    put(out, static_cast<uint32_t>(1e9 / rate), 4);  // nanoseconds per frame
    put(out, 60, 4);                                 // unity note (middle C)
    put(out, 0, 4);                                  // pitch fraction
    put(out, 0, 4);                                  // SMPTE format
    put(out, 0, 4);                                  // SMPTE offset
    put(out, 1, 4);                                  // one loop
    put(out, 0, 4);                                  // no sampler data
    put(out, 0, 4);                                  // cue point id
    put(out, 0, 4);                                  // forward loop
    put(out, static_cast<uint32_t>(audio.loopStart), 4);
    put(out, static_cast<uint32_t>(audio.frames() - 1), 4);  // last frame, inclusive
    put(out, 0, 4);                                          // fraction
    put(out, 0, 4);                                          // endless
  }
  return out;
}

}  // namespace synth
