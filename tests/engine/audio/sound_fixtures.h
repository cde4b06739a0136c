#pragma once
// Tiny sound files written by the tests into a fresh temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace eng::test {

class TempDir {
 public:
  TempDir() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    path_ = std::filesystem::temp_directory_path() / ("grubbles_audio_" + std::string(info->test_suite_name()) + "_" +
                                                      info->name() + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~TempDir() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

inline void put16(std::string& out, std::uint32_t v) {
  out += char(v & 0xFF);
  out += char((v >> 8) & 0xFF);
}
inline void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xFFFF);
  put16(out, v >> 16);
}

inline void writeFile(const std::filesystem::path& file, const std::string& bytes) {
  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

struct WavFormat {
  std::uint32_t rate = 22050;
  std::uint32_t channels = 1;
  std::uint32_t bits = 8;
  bool extraChunk = false;  // an odd-sized LIST chunk before the data, as editors write
  long loopFrame = -1;      // >= 0: a sampler chunk after the data with one loop from this frame
};

// A silent PCM WAV of the given length (rounded down to whole frames).
inline std::string wavBytes(double seconds, WavFormat f = {}) {
  std::uint32_t block = f.channels * f.bits / 8;
  std::uint32_t frames = std::uint32_t(seconds * f.rate + 1e-9);
  std::string body = "WAVE";
  body += "fmt ";
  put32(body, 16);
  put16(body, 1);
  put16(body, f.channels);
  put32(body, f.rate);
  put32(body, f.rate * block);
  put16(body, block);
  put16(body, f.bits);
  if (f.extraChunk) {
    body += "LIST";
    put32(body, 5);
    body += std::string("INFOx") + '\0';  // 5 bytes plus the pad byte
  }
  body += "data";
  put32(body, frames * block);
  body += std::string(frames * block, f.bits == 8 ? char(0x80) : '\0');
  if (f.loopFrame >= 0) {
    if ((frames * block) & 1) body += '\0';  // chunks start on an even byte
    body += "smpl";
    put32(body, 60);
    for (int i = 0; i < 7; ++i) put32(body, 0);  // maker, product, period, note, fraction, SMPTE
    put32(body, 1);                              // one loop
    put32(body, 0);                              // no sampler data
    put32(body, 0);                              // cue id
    put32(body, 0);                              // forward
    put32(body, std::uint32_t(f.loopFrame));
    put32(body, frames ? frames - 1 : 0);
    put32(body, 0);
    put32(body, 0);
  }
  std::string out = "RIFF";
  put32(out, std::uint32_t(body.size()));
  return out + body;
}

inline std::filesystem::path writeWav(const std::filesystem::path& file, double seconds, WavFormat f = {}) {
  writeFile(file, wavBytes(seconds, f));
  return file;
}

// One Ogg page: header, a segment table for `payload`, and the payload.
inline std::string oggPage(std::uint64_t granule, std::uint32_t serial, std::uint32_t sequence,
                           const std::string& payload) {
  std::string page = "OggS";
  page += '\0';
  page += char(sequence == 0 ? 2 : 0);
  put32(page, std::uint32_t(granule));
  put32(page, std::uint32_t(granule >> 32));
  put32(page, serial);
  put32(page, sequence);
  put32(page, 0);  // checksum, which the length reader does not check
  std::string table;
  std::size_t left = payload.size();
  while (left >= 255) {
    table += char(255);
    left -= 255;
  }
  table += char(left);
  page += char(table.size());
  return page + table + payload;
}

inline std::string vorbisIdentification(std::uint32_t rate) {
  std::string id = "\x01vorbis";
  put32(id, 0);   // version
  id += char(2);  // channels
  put32(id, rate);
  put32(id, 0);
  put32(id, 128000);
  put32(id, 0);
  id += char(0xB8);  // block sizes
  id += char(1);     // framing bit
  return id;
}

// A minimal Ogg Vorbis stream: enough for its length to be read, not to be decoded.
inline std::filesystem::path writeOgg(const std::filesystem::path& file, double seconds, std::uint32_t rate = 44100) {
  writeFile(file, oggPage(0, 7, 0, vorbisIdentification(rate)) +
                      oggPage(std::uint64_t(seconds * rate + 0.5), 7, 1, std::string(100, 'x')));
  return file;
}

}  // namespace eng::test
