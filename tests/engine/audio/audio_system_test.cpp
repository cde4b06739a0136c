/*
 * Drives an AudioSystem by hand: the tests play short generated clips on a source, call update
 * with a chosen time step and count the steps until the source falls silent. An expected count is
 * thus the clip's length divided by the step, rounded up. The fixture opens the system, loads its
 * two clips and creates the source anew for each test, in that order. Later tests turn to clamped
 * settings, ids that are no longer valid, and finding loaded clips by name.
 */
#include "engine/audio/audio_system.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/content_error.h"
#include "sound_fixtures.h"

namespace eng {
namespace {

// At this step the 0.1 s clip lasts 6 frames and the 0.05 s clip 3, the two counts most tests rely
// on.
constexpr float kFrame = 1.0f / 60;

class AudioSystemTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The tests expect false from open(true), and clips can still be loaded and played afterwards.
    ASSERT_FALSE(audio.open(true));
    tenth = audio.loadClip(test::writeWav(dir.path() / "tenth.wav", 0.1));
    twentieth = audio.loadClip(test::writeWav(dir.path() / "twentieth.wav", 0.05, {44100, 2, 16}));
    source = audio.createSource();
  }

  void frames(int count, float dt = kFrame) {
    for (int i = 0; i < count; ++i) audio.update(dt);
  }

  // Frames until the source stops, up to a limit.
  int framesUntilSilent(SourceId s, float dt = kFrame) {
    int n = 0;
    // The limit turns a source that never ends into a count of 1000 and a failed comparison
    // instead of a hang. A source that is already silent gives 0.
    while (audio.isPlaying(s) && n < 1000) {
      audio.update(dt);
      ++n;
    }
    return n;
  }

  // Declared before audio, so the folder is there first and is removed only after the audio system
  // has gone.
  test::TempDir dir;
  AudioSystem audio;
  ClipId tenth{}, twentieth{};
  SourceId source{};
};

TEST_F(AudioSystemTest, HeadlessVoiceEndsOnTheFrameItsClipDoes) {
  EXPECT_FLOAT_EQ(audio.clipLength(tenth), 0.1f);
  struct Case {
    float dt;
    int frames;  // the first frame at or past 0.1 s
  };
  // With steps of 0.03 s, three reach 0.09 and the fourth 0.12, hence 4; eight steps of 0.0125 s
  // land on 0.1 exactly and the clip ends there, not a step later.
  for (Case c : {Case{kFrame, 6}, Case{0.03f, 4}, Case{0.1f, 1}, Case{0.5f, 1}, Case{0.0125f, 8}}) {
    audio.play(source, tenth);
    EXPECT_TRUE(audio.isPlaying(source));
    EXPECT_EQ(framesUntilSilent(source, c.dt), c.frames) << "dt " << c.dt;
  }
}

TEST_F(AudioSystemTest, APitchedOneShotIsShorterOrLongerByItsPitch) {
  struct Case {
    float pitch;
    int frames;  // the first frame at or past 0.1 s / pitch
  };
  // 0.5 and 2 are the limits; a NaN plays at the clip's own pitch.
  for (Case c : {Case{1, 6}, Case{2, 3}, Case{0.5f, 12}, Case{4, 3}, Case{0.1f, 12}, Case{NAN, 6}, Case{1.25f, 5}}) {
    // Pitch divides the length: 1.25 makes 0.1 s into 0.08 s, which is 4.8 frames and so ends on
    // the fifth. A pitch of 4 is held to 2 and gives 3 frames.
    audio.playOneShot(source, tenth, 1, c.pitch);
    EXPECT_EQ(framesUntilSilent(source), c.frames) << "pitch " << c.pitch;
  }
}

TEST_F(AudioSystemTest, LoopingClipKeepsPlayingUntilStopped) {
  audio.play(source, tenth, true);
  // Ten seconds, a hundred times the clip's length.
  frames(600);
  EXPECT_TRUE(audio.isPlaying(source));
  audio.stop(source);
  EXPECT_FALSE(audio.isPlaying(source));
}

TEST_F(AudioSystemTest, PlayRestartsTheMainClip) {
  audio.play(source, tenth);
  // One frame short of the end: a clip that was not restarted would fall silent after 1 more
  // frame, not 6.
  frames(5);
  audio.play(source, tenth);
  EXPECT_EQ(framesUntilSilent(source), 6);
  // Switching from a loop to a single play ends the loop too.
  audio.play(source, tenth, true);
  frames(20);
  audio.play(source, twentieth);
  // If the loop setting survived the switch, the count would run to its limit instead of 3.
  EXPECT_EQ(framesUntilSilent(source), 3);
}

TEST_F(AudioSystemTest, PauseKeepsTheRemainingTime) {
  audio.play(source, tenth);
  // Half of the clip's 6 frames. The 100 paused frames must not count, so 3 are left at the end.
  frames(3);
  audio.pause(source);
  frames(100);
  EXPECT_TRUE(audio.isPlaying(source)) << "a paused source is not finished";
  EXPECT_TRUE(audio.isPaused(source));
  audio.resume(source);
  EXPECT_FALSE(audio.isPaused(source));
  EXPECT_EQ(framesUntilSilent(source), 3);
}

TEST_F(AudioSystemTest, PauseAllHoldsEverySourceAndLeavesTheirOwnPause) {
  SourceId other = audio.createSource();
  audio.play(source, tenth);
  audio.play(other, tenth);
  // Paused by itself before everything is paused, so that resumeAll has a pause of its own to
  // leave in place.
  audio.pause(source);
  audio.pauseAll();
  frames(100);
  EXPECT_TRUE(audio.isPlaying(other));
  audio.resumeAll();
  EXPECT_TRUE(audio.isPaused(source));
  // The full 6 frames: none of the 100 updates during the general pause used up any of the clip.
  EXPECT_EQ(framesUntilSilent(other), 6);
  EXPECT_TRUE(audio.isPlaying(source));
}

TEST_F(AudioSystemTest, OneShotsOverlapAndTheSourcePlaysUntilTheLastEnds) {
  // Thirty hits in quick succession on one source, as a burst of shots makes.
  for (int i = 0; i < 30; ++i) {
    // Each lasts 0.05 s and the whole loop takes 0.03 s, so even the first is still sounding when
    // the last begins.
    audio.playOneShot(source, twentieth, 0.5f);
    audio.update(0.001f);
  }
  // The last one-shot started 0.001 s before the loop ended; 0.049 s remain.
  EXPECT_TRUE(audio.isPlaying(source));
  EXPECT_EQ(framesUntilSilent(source, 0.01f), 5);

  // A one-shot keeps going when the main clip is replaced, and stop ends both.
  audio.playOneShot(source, tenth);
  audio.play(source, twentieth);
  // The one-shot lasts 6 frames and the new main clip 3, so 6 shows that the replacement did not
  // cut the one-shot off.
  EXPECT_EQ(framesUntilSilent(source), 6);
  audio.playOneShot(source, tenth);
  // Looped, so that only stop can silence the source.
  audio.play(source, tenth, true);
  audio.stop(source);
  EXPECT_FALSE(audio.isPlaying(source));
}

TEST_F(AudioSystemTest, PlayingOnAPausedSourceResumesIt) {
  audio.play(source, tenth);
  audio.pause(source);
  audio.playOneShot(source, twentieth);
  EXPECT_FALSE(audio.isPaused(source));
  // The one-shot alone would end after 3 frames; 6 shows that the paused main clip went on as
  // well.
  EXPECT_EQ(framesUntilSilent(source), 6);
}

TEST_F(AudioSystemTest, SourceSettingsAreClampedAndStaleIdsIgnored) {
  audio.setVolume(source, 1.5f);
  EXPECT_FLOAT_EQ(audio.volume(source), 1.0f);
  audio.setVolume(source, 0.25f);
  EXPECT_FLOAT_EQ(audio.volume(source), 0.25f);
  audio.setSpatialBlend(source, -2.0f);
  EXPECT_FLOAT_EQ(audio.spatialBlend(source), 0.0f);
  audio.setMasterVolume(0.5f);
  EXPECT_FLOAT_EQ(audio.masterVolume(), 0.5f);

  audio.play(source, ClipId::None);
  EXPECT_FALSE(audio.isPlaying(source));
  audio.play(source, tenth);
  // Destroyed while playing. The calls after it use the old id on purpose: they must do nothing,
  // and the source must read as silent.
  audio.destroySource(source);
  audio.play(source, tenth);
  audio.update(kFrame);
  EXPECT_FALSE(audio.isPlaying(source));
  EXPECT_NE(audio.createSource(), source) << "ids are not reused";
}

TEST_F(AudioSystemTest, MissingOrBrokenFilesNameTheFile) {
  auto missing = dir.path() / "sounds" / "bang.wav";
  // Caught by hand rather than with EXPECT_THROW, because the error's file name is checked too.
  try {
    audio.loadClip(missing);
    FAIL() << "missing file loaded";
  } catch (const ContentError& e) {
    EXPECT_EQ(e.file(), missing.string());
  }
  // Begins with the marker of an Ogg file, so the extension and the first bytes look right and the
  // content must be what fails.
  test::writeFile(dir.path() / "broken.ogg", "OggS but nothing else");
  EXPECT_THROW(audio.loadClip(dir.path() / "broken.ogg"), ContentError);
  EXPECT_THROW(audio.loadDirectory(dir.path() / "nowhere"), ContentError);
}

TEST_F(AudioSystemTest, FindsClipsByStemAcrossDirectories) {
  auto generated = dir.path() / "generated";
  // Hides the fixture's source id within this test; here the name means a folder.
  auto source = dir.path() / "source";
  test::writeWav(generated / "hit.wav", 0.2);
  test::writeWav(generated / "weapons" / "shot.WAV", 0.3);
  test::writeOgg(generated / "music" / "theme.ogg", 2.5);
  test::writeFile(generated / "notes.txt", "not a sound");
  test::writeWav(source / "hit.wav", 0.4);

  // Three of the four files count: the search goes into subfolders and accepts .WAV in capitals,
  // and the text file is passed over.
  EXPECT_EQ(audio.loadDirectory(generated), 3);
  EXPECT_NEAR(audio.clipLength(audio.findClip("hit")), 0.2f, 1e-6f);
  EXPECT_EQ(audio.loadDirectory(source), 1);
  EXPECT_NEAR(audio.clipLength(audio.findClip("hit")), 0.4f, 1e-6f) << "the later directory wins";
  // Loading the second folder replaces only the names it holds, so shot from the first is still
  // found.
  EXPECT_NEAR(audio.clipLength(audio.findClip("shot")), 0.3f, 1e-6f);
  ClipId theme = audio.findClip("theme");
  EXPECT_NEAR(audio.clipLength(theme), 2.5f, 1e-6f);
  EXPECT_EQ(audio.clipName(theme), "theme");
  EXPECT_EQ(audio.findClip("notes"), ClipId::None);
  EXPECT_EQ(audio.findClip("tenth"), ClipId::None) << "loadClip alone registers no name";

  // The same file by another spelling of its path is the same clip.
  EXPECT_EQ(audio.loadClip(generated / "music" / ".." / "hit.wav"), audio.loadClip(generated / "hit.wav"));
}

}  // namespace
}  // namespace eng
