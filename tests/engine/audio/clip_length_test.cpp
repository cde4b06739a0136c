/*
 * Writes small WAV and Ogg files into a temporary folder and checks the length, loop start or
 * error the reader gets from them. Expected lengths follow from frame counts the fixtures encode,
 * so a tolerance of 1e-9 is enough. Cases in a loop reuse one file name, each write replacing the
 * last.
 */
#include "engine/audio/clip_length.h"

#include <gtest/gtest.h>

#include "engine/core/content_error.h"
#include "sound_fixtures.h"

namespace eng {
namespace {

using test::oggPage;
using test::put32;
using test::vorbisIdentification;

TEST(ClipLength, ReadsWavLengthFromTheHeader) {
  test::TempDir dir;
  struct Case {
    const char* what;
    double seconds;
    test::WavFormat format;
  };
  // The odd chunk holds 5 bytes plus a pad byte; a reader that skips just 5 looks for the data
  // chunk one byte early.
  const Case cases[] = {
      {"8-bit mono", 0.1, {22050, 1, 8}},
      {"16-bit stereo", 0.25, {44100, 2, 16}},
      {"odd chunk before data", 0.5, {8000, 1, 16, true}},
      {"empty", 0.0, {22050, 1, 8}},
  };
  for (const Case& c : cases) {
    auto file = test::writeWav(dir.path() / "clip.wav", c.seconds, c.format);
    EXPECT_NEAR(readClipLength(file), c.seconds, 1e-9) << c.what;
  }
}

TEST(ClipLength, ReadsTheLoopStartOfTheSamplerChunk) {
  test::TempDir dir;
  struct Case {
    long loopFrame;
    double loopStart;
  };
  // -1 writes no sampler chunk. Half a second at 22050 Hz is 11025 frames, so 11024 is the last
  // frame a loop can start on.
  for (Case c : {Case{-1, 0.0}, Case{0, 0.0}, Case{2205, 0.1}, Case{11024, 11024 / 22050.0}}) {
    auto file = test::writeWav(dir.path() / "track.wav", 0.5, {22050, 1, 8, false, c.loopFrame});
    ClipInfo info = readClipInfo(file);
    EXPECT_NEAR(info.length, 0.5, 1e-9) << c.loopFrame;
    EXPECT_NEAR(info.loopStart, c.loopStart, 1e-9) << c.loopFrame;
  }
}

TEST(ClipLength, CountsOnlyTheWavDataThatIsThere) {
  test::TempDir dir;
  // Cut off half the samples, as a recorder that died mid-file leaves it.
  std::string bytes = test::wavBytes(0.2, {10000, 1, 8});
  // The header still promises 2000 one-byte frames, but 1000 remain: 1000 / 10000 Hz = 0.1 s.
  test::writeFile(dir.path() / "cut.wav", bytes.substr(0, bytes.size() - 1000));
  EXPECT_NEAR(readClipLength(dir.path() / "cut.wav"), 0.1, 1e-9);
}

TEST(ClipLength, ReadsOggVorbisLengthFromTheLastPage) {
  test::TempDir dir;
  const std::uint32_t serial = 0x1234;
  // Big enough that the last page lies beyond the first read of the file.
  std::string bytes = oggPage(0, serial, 0, vorbisIdentification(44100)) +
                      oggPage(~std::uint64_t(0), serial, 1, std::string(40000, 'a')) +
                      oggPage(30000, serial, 2, std::string(60000, 'b')) +
                      oggPage(66150, serial, 3, std::string(3000, 'c'));
  test::writeFile(dir.path() / "song.ogg", bytes);
  // 66150 / 44100 = 1.5 s. The all-ones granule marks a page where no packet ends, so it is no
  // length.
  EXPECT_NEAR(readClipLength(dir.path() / "song.ogg"), 1.5, 1e-9);
}

TEST(ClipLength, RejectsMissingAndForeignFilesByName) {
  test::TempDir dir;
  std::string noData = "RIFF";
  put32(noData, 4);
  noData += "WAVE";
  test::writeFile(dir.path() / "nodata.wav", noData);
  test::writeFile(dir.path() / "text.wav", "this is not a sound");
  test::writeFile(dir.path() / "opus.ogg", oggPage(0, 1, 0, "OpusHead" + std::string(11, '\0')));
  // 28 bytes of page header and segment table leave 12 of the 30 identification bytes, ending just
  // before the sample rate.
  test::writeFile(dir.path() / "headonly.ogg", oggPage(0, 1, 0, vorbisIdentification(22050)).substr(0, 40));
  // 0.1 s is 2205 frames, numbered 0 to 2204, so this loop starts one frame too late.
  test::writeWav(dir.path() / "looppast.wav", 0.1, {22050, 1, 8, false, 2205});

  struct Case {
    const char* file;
    const char* reason;
  };
  const Case cases[] = {
      {"missing.wav", "not found"}, {"nodata.wav", "no data chunk"}, {"text.wav", "not a WAV or Ogg"},
      {"opus.ogg", "not Vorbis"},   {"headonly.ogg", "truncated"},   {"looppast.wav", "past the end"},
  };
  for (const Case& c : cases) {
    auto file = dir.path() / c.file;
    try {
      readClipLength(file);
      ADD_FAILURE() << c.file << " was accepted";
    } catch (const ContentError& e) {
      EXPECT_EQ(e.file(), file.string());
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
  }
}

}  // namespace
}  // namespace eng
