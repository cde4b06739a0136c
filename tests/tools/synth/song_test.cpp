// Songs: the step grid, ties, chords and track sequencing, and the rendered
// length that makes the loop exact.
#include "song.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kHeader = R"(
tempo 120
steps 4
instrument lead
  layer square
    env attack 0.001 release 0.05
instrument drum
  pan -1
  layer noise
    env attack 0 decay 0.05 sustain 0
)";

synth::Song songOf(const std::string& body) { return synth::parseSong("t.song", std::string(kHeader) + body); }

TEST(SongParse, TiesChordsHitsAndRests) {
  synth::Song song = songOf("pattern a  # a comment\n  C4 - - . | E4+G#4 x\n  X -\ntrack t lead a\n");
  ASSERT_EQ(song.notes.size(), 4u);
  EXPECT_EQ(song.steps, 8);
  const auto& n = song.notes;
  EXPECT_EQ(n[0].step, 0);
  EXPECT_EQ(n[0].length, 3);
  EXPECT_EQ(n[0].pitches, std::vector<int>{60});
  EXPECT_EQ(n[1].step, 4);
  EXPECT_EQ(n[1].pitches, (std::vector<int>{64, 68}));  // '#' inside a word is a sharp
  EXPECT_EQ(n[2].step, 5);
  EXPECT_LT(n[2].velocity, n[3].velocity);  // x is a soft hit, X a full one
  EXPECT_EQ(n[3].step, 6);
  EXPECT_EQ(n[3].length, 2);  // ties carry on across rows
}

TEST(SongParse, TracksChainPatternsRepeatsRestsAndTranspositions) {
  synth::Song song =
      songOf("pattern a\n  C4 .\npattern b\n  x x x\ntrack t lead a*2 rest*2\n  b-12\ntrack u drum b*3\n");
  EXPECT_EQ(song.steps, 9);
  std::vector<int> leadSteps, leadPitches, drumSteps;
  for (const auto& note : song.notes) {
    if (note.instrument == 0) {
      leadSteps.push_back(note.step);
      leadPitches.push_back(note.pitches[0]);
    } else {
      drumSteps.push_back(note.step);
    }
  }
  EXPECT_EQ(leadSteps, (std::vector<int>{0, 2, 6, 7, 8}));
  EXPECT_EQ(leadPitches, (std::vector<int>{60, 60, 48, 48, 48}));
  std::sort(drumSteps.begin(), drumSteps.end());
  EXPECT_EQ(drumSteps, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(SongRender, OnePassLongWithTailsFoldedIn) {
  // 16 steps at 120 bpm = 2 s. The last note rings past the end; its tail
  // must come back in at the start instead of lengthening the clip.
  synth::Song song = songOf("pattern a\n  . . . . . . . . . . . . . . . C5\ntrack t lead a\n");
  synth::Audio audio = synth::renderSong(song);
  ASSERT_EQ(audio.channels.size(), 2u);
  EXPECT_EQ(audio.frames(), 88200u);
  double startEnergy = 0;
  for (size_t i = 0; i < 1000; ++i) startEnergy += std::fabs(audio.channels[0][i]);
  EXPECT_GT(startEnergy, 1.0);
}

TEST(SongRender, ALoopStartKeepsTheIntroCleanAndFoldsTheTailsIntoTheLoop) {
  // 32 steps at 120 bpm = 4 s, the loop from step 16 (2 s). The last note
  // rings past the end: its tail must come back at the loop start, and the
  // intro, whose first note waits a step, must start in silence.
  synth::Song song = songOf(
      "loopstart 16\npattern b\n  . . . . . . . . . . . . . . . C5\n"
      "pattern c\n  . C4 . . . . . . . . . . . . . .\ntrack t lead c b\n");
  EXPECT_EQ(song.loopStep, 16);
  synth::Audio audio = synth::renderSong(song);
  EXPECT_EQ(audio.frames(), 176400u);
  EXPECT_EQ(audio.loopStart, 88200u);
  auto energy = [&](size_t from) {
    double sum = 0;
    for (size_t i = from; i < from + 1000; ++i) sum += std::fabs(audio.channels[0][i]);
    return sum;
  };
  EXPECT_LT(energy(0), 1e-6) << "the tail was laid over the intro";
  EXPECT_GT(energy(audio.loopStart), 1.0) << "the tail is missing from the loop start";
}

TEST(SongRender, PanLeftKeepsTheRightSideQuiet) {
  synth::Audio audio = synth::renderSong(songOf("pattern a\n  X . . . . . . .\ntrack t drum a\n"));
  double left = 0, right = 0;
  for (size_t i = 0; i < audio.frames(); ++i) {
    left += std::fabs(audio.channels[0][i]);
    right += std::fabs(audio.channels[1][i]);
  }
  EXPECT_GT(left, 100.0);
  EXPECT_LT(right, left * 1e-3);
}

TEST(SongRender, SameSongSameSamples) {
  synth::Song song = songOf("pattern a\n  C4 E4 G4 - x\npattern b\n  X x\ntrack t lead a\ntrack d drum b b rest\n");
  EXPECT_EQ(synth::renderSong(song).channels, synth::renderSong(song).channels);
}

}  // namespace
