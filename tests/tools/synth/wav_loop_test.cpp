// The loop start the synthesiser writes into a track is the one the game's
// audio reads back and loops to.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/audio/audio_system.h"
#include "engine/audio/clip_length.h"
#include "render.h"

namespace fs = std::filesystem;

namespace {

// 32 steps at 120 bpm = 4 s of song.
constexpr const char* kSong = R"(
tempo 120
steps 4
instrument lead
  layer square
    env attack 0.001 release 0.05
pattern a
  C4 - - - . . . . E4 - - - . . . .
track t lead a a
)";

// Gives each test a folder of its own for recipes and WAV files. Paths returned by `render` are
// valid only until TearDown deletes that folder.
class WavLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test name and process id keep tests that run at the same time out of each other's files.
    dir_ = fs::temp_directory_path() /
           ("grubbles_wavloop_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + "_" +
            std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  /// Renders the song, with `extra` lines before it, to a WAV file.
  fs::path render(const std::string& name, const std::string& extra) {
    fs::path recipe = dir_ / (name + ".song"), wav = dir_ / (name + ".wav");
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // renderFile opens the recipe.
    std::ofstream(recipe) << extra << kSong;
    synth::renderFile(recipe.string(), wav.string());
    return wav;
  }
  fs::path dir_;
};

TEST_F(WavLoopTest, TheGameReadsTheLoopStartTheSynthesiserWrites) {
  struct Case {
    const char* extra;
    double loopStart;  // seconds
  };
  // A step lasts 60 / 120 / 4 = 0.125 s, so step 16 is at 2 s and step 4 at 0.5 s. Each case
  // overwrites the files of the one before.
  for (Case c : {Case{"", 0.0}, Case{"loopstart 16\n", 2.0}, Case{"loopstart 4\n", 0.5}}) {
    eng::ClipInfo info = eng::readClipInfo(render("song", c.extra));
    EXPECT_NEAR(info.length, 4.0, 1e-4) << c.extra;
    EXPECT_NEAR(info.loopStart, c.loopStart, 1e-4) << c.extra;
  }
}

TEST_F(WavLoopTest, ALoopingTrackPlaysItsIntroOnceThenRepeatsTheLoopRegion) {
  eng::AudioSystem audio;
  audio.open(true);
  eng::ClipId track = audio.loadClip(render("intro", "loopstart 16\n"));
  // The positions below assume a 2 s loop start, so the test stops here if it differs.
  ASSERT_FLOAT_EQ(audio.clipLoopStart(track), 2.0f);
  eng::SourceId source = audio.createSource();
  audio.play(source, track, true);
  audio.update(1.5f);
  EXPECT_NEAR(audio.playbackPosition(source), 1.5f, 1e-4) << "in the intro";
  audio.update(3.0f);
  EXPECT_NEAR(audio.playbackPosition(source), 2.5f, 1e-4) << "4.5 s in: past the end, back to the loop start + 0.5";
  // Fourteen more seconds in uneven steps, which is seven times round the 2 s loop region.
  for (int i = 0; i < 20; ++i) {
    audio.update(0.7f);
    EXPECT_GE(audio.playbackPosition(source), 2.0f) << "the intro came back";
    EXPECT_LE(audio.playbackPosition(source), 4.0f);
  }
  EXPECT_TRUE(audio.isPlaying(source));

  // Replays the track on the same source without looping: 3.9 s is just short of the 4 s end, and
  // 4.1 s is past it.
  audio.play(source, track, false);
  audio.update(3.9f);
  EXPECT_TRUE(audio.isPlaying(source));
  audio.update(0.2f);
  EXPECT_FALSE(audio.isPlaying(source)) << "played once, the track ends at its end";
}

}  // namespace
