#include "engine/audio/clip_length.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/content_error.h"

namespace eng {
namespace {

// Ogg pages are at most 27 + 255 + 255 * 255 bytes, so the last one lies
// within this many bytes of the end.
constexpr std::size_t kOggTail = 65307;

std::uint32_t le16(const unsigned char* p) { return p[0] | (p[1] << 8); }
std::uint32_t le32(const unsigned char* p) {
  return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint64_t le64(const unsigned char* p) { return le32(p) | (std::uint64_t(le32(p + 4)) << 32); }

std::vector<unsigned char> readBytes(std::ifstream& in, std::uint64_t offset, std::size_t count) {
  std::vector<unsigned char> bytes(count);
  in.seekg(std::streamoff(offset));
  in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(count));
  bytes.resize(std::size_t(std::max<std::streamsize>(in.gcount(), 0)));
  in.clear();
  return bytes;
}

// The sampler chunk: 36 bytes of header (the loop count at 28), then 24 bytes
// per loop with its first frame at 8.
constexpr std::uint64_t kSmplHeader = 36;
constexpr std::uint64_t kSmplLoop = 24;

ClipInfo wavInfo(const std::string& name, std::ifstream& in, std::uint64_t fileSize) {
  std::uint32_t format = 0, rate = 0, blockAlign = 0, factFrames = 0;
  bool haveFmt = false, haveFact = false, haveData = false, haveLoop = false;
  std::uint64_t dataBytes = 0, loopFrame = 0;
  // Every chunk is read: the sampler chunk usually follows the data.
  for (std::uint64_t pos = 12; pos + 8 <= fileSize;) {
    auto header = readBytes(in, pos, 8);
    std::uint64_t size = le32(header.data() + 4);
    std::uint64_t body = pos + 8;
    if (std::memcmp(header.data(), "fmt ", 4) == 0 && size >= 16) {
      auto fmt = readBytes(in, body, 16);
      if (fmt.size() < 16) break;
      format = le16(fmt.data());
      rate = le32(fmt.data() + 4);
      blockAlign = le16(fmt.data() + 12);
      haveFmt = true;
    } else if (std::memcmp(header.data(), "fact", 4) == 0 && size >= 4) {
      auto fact = readBytes(in, body, 4);
      if (fact.size() < 4) break;
      factFrames = le32(fact.data());
      haveFact = true;
    } else if (std::memcmp(header.data(), "smpl", 4) == 0 && size >= kSmplHeader + kSmplLoop && !haveLoop) {
      auto smpl = readBytes(in, body, std::size_t(kSmplHeader + kSmplLoop));
      if (smpl.size() < kSmplHeader + kSmplLoop) break;
      if (le32(smpl.data() + 28) > 0) {
        loopFrame = le32(smpl.data() + kSmplHeader + 8);
        haveLoop = true;
      }
    } else if (std::memcmp(header.data(), "data", 4) == 0 && !haveData) {
      if (!haveFmt || rate == 0) throw ContentError(name, "WAV data comes before a valid fmt chunk");
      // Recorders that stream often leave the size unset; count what is there.
      dataBytes = std::min(size, fileSize - body);
      haveData = true;
    }
    pos = body + size + (size & 1);  // chunks are padded to an even size
  }
  if (!haveData) throw ContentError(name, "WAV file has no data chunk");
  // PCM, IEEE float, A-law, mu-law and extensible store fixed-size frames;
  // compressed encodings say their frame count in the fact chunk.
  bool fixedFrames = format == 1 || format == 3 || format == 6 || format == 7 || format == 0xFFFE;
  double frames = 0;
  if (fixedFrames && blockAlign > 0) {
    // Whole frames only: a trailing partial frame holds no sample.
    const std::uint64_t wholeFrames = dataBytes / blockAlign;
    frames = double(wholeFrames);
  } else if (haveFact) {
    frames = double(factFrames);
  } else {
    throw ContentError(name, "WAV encoding " + std::to_string(format) + " has no known length");
  }
  if (haveLoop && double(loopFrame) >= frames)
    throw ContentError(name,
                       "the loop starts at frame " + std::to_string(loopFrame) + ", at or past the end of the audio");
  return {frames / rate, double(loopFrame) / rate};
}

double oggLength(const std::string& name, std::ifstream& in, std::uint64_t fileSize) {
  // The first page carries the Vorbis identification header: packet type 1,
  // "vorbis", version, channels, then the sample rate.
  auto first = readBytes(in, 0, 27 + 255 + 30);
  if (first.size() < 28) throw ContentError(name, "Ogg file is truncated");
  std::size_t segments = first[26];
  std::size_t packet = 27 + segments;
  if (first.size() < packet + 16) throw ContentError(name, "Ogg file is truncated");
  if (std::memcmp(first.data() + packet, "\x01vorbis", 7) != 0)
    throw ContentError(name, "Ogg file is not Vorbis audio");
  std::uint32_t serial = le32(first.data() + 14);
  std::uint32_t rate = le32(first.data() + packet + 12);
  if (rate == 0) throw ContentError(name, "Ogg Vorbis sample rate is 0");

  // The last page of the stream holds the total sample count as its granule position.
  std::uint64_t tailStart = fileSize > kOggTail ? fileSize - kOggTail : 0;
  auto tail = readBytes(in, tailStart, std::size_t(fileSize - tailStart));
  for (std::size_t i = tail.size() >= 27 ? tail.size() - 27 + 1 : 0; i-- > 0;) {
    const unsigned char* page = tail.data() + i;
    if (std::memcmp(page, "OggS", 4) != 0 || page[4] != 0 || le32(page + 14) != serial) continue;
    std::uint64_t granule = le64(page + 6);
    if (granule == ~std::uint64_t(0)) continue;  // a page on which no packet ends
    return double(granule) / rate;
  }
  throw ContentError(name, "Ogg file has no final page");
}

}  // namespace

ClipInfo readClipInfo(const std::filesystem::path& file) {
  std::string name = file.string();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(file, ec)) throw ContentError(name, "sound file not found");
  std::uint64_t fileSize = std::filesystem::file_size(file, ec);
  std::ifstream in(file, std::ios::binary);
  if (ec || !in) throw ContentError(name, "sound file cannot be read");

  auto magic = readBytes(in, 0, 12);
  if (magic.size() == 12 && std::memcmp(magic.data(), "RIFF", 4) == 0 && std::memcmp(magic.data() + 8, "WAVE", 4) == 0)
    return wavInfo(name, in, fileSize);
  if (magic.size() >= 4 && std::memcmp(magic.data(), "OggS", 4) == 0) return {oggLength(name, in, fileSize), 0};
  throw ContentError(name, "not a WAV or Ogg Vorbis file");
}

double readClipLength(const std::filesystem::path& file) { return readClipInfo(file).length; }

}  // namespace eng
