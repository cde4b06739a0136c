// The five-place score table: its ranking, its keys in the player file and
// what a damaged file reads as.
#include "game/records/high_scores.h"

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "game/common/play_time_text.h"
#include "game_fixture.h"

namespace game::testing {
namespace {

using records::HighScore;
using records::HighScoreTable;

// The fields are round, kills, points and seconds, compared in that order. In the unequal pairs
// the later fields favour the other side: 13 rounds with no kills beats 12 rounds with 900, so a
// comparison that weighs a later field too early fails. A full tie is not a win.
TEST(HighScoreRanking, RoundThenKillsThenPointsThenLessTime) {
  struct Case {
    const char* what;
    HighScore stored, result;
    bool beats;
  };
  const Case cases[] = {
      {"a higher round", {12, 900, 90000, 10}, {13, 0, 0, 99999}, true},
      {"a lower round", {12, 0, 0, 99999}, {11, 900, 90000, 10}, false},
      {"same round, more kills", {12, 50, 9000, 10}, {12, 51, 0, 99999}, true},
      {"same round, fewer kills", {12, 50, 0, 99999}, {12, 49, 9000, 10}, false},
      {"same kills, more points", {12, 50, 3000, 10}, {12, 50, 3001, 99999}, true},
      {"same kills, fewer points", {12, 50, 3000, 99999}, {12, 50, 2999, 10}, false},
      {"same points, less time", {12, 50, 3000, 1000}, {12, 50, 3000, 900}, true},
      {"same points, more time", {12, 50, 3000, 900}, {12, 50, 3000, 1000}, false},
      {"a full tie goes below", {12, 50, 3000, 900}, {12, 50, 3000, 900}, false},
      {"round 1 beats an empty place", {}, {1, 0, 0, 5}, true},
  };
  // The new result is the first argument and the stored score the second; swapped, the full tie
  // would still pass but the other rows would fail.
  for (const Case& c : cases) EXPECT_EQ(records::beats(c.result, c.stored), c.beats) << c.what;
}

// The returned place counts from 1, and 0 means the result did not get in.
TEST(HighScoreRanking, AResultTakesTheFirstPlaceItBeatsAndPushesTheRestDown) {
  const HighScoreTable full{{{20, 1, 1, 1}, {15, 1, 1, 1}, {12, 50, 3000, 1000}, {8, 1, 1, 1}, {5, 1, 1, 1}}};

  HighScoreTable table = full;
  EXPECT_EQ(records::insertHighScore(table, {12, 50, 3000, 900}), 3);
  const HighScoreTable expected{
      {{20, 1, 1, 1}, {15, 1, 1, 1}, {12, 50, 3000, 900}, {12, 50, 3000, 1000}, {8, 1, 1, 1}}};
  EXPECT_EQ(table, expected) << "the old third moves to fourth, the old fifth drops out";

  // The tie does not beat the third score, but it does beat round 8 behind it, so it lands fourth.
  table = full;
  EXPECT_EQ(records::insertHighScore(table, {12, 50, 3000, 1000}), 4) << "a tie goes below the stored game";

  table = full;
  // Round 4 loses to the round 5 in last place, whatever its kills and points.
  EXPECT_EQ(records::insertHighScore(table, {4, 999, 99999, 1}), 0);
  EXPECT_EQ(table, full) << "worse than all five: nothing changes";

  // The first result beats an empty place. Its twin only ties with it, so it moves on and takes
  // the next empty place.
  HighScoreTable empty{};
  EXPECT_EQ(records::insertHighScore(empty, {1, 0, 0, 30}), 1);
  EXPECT_EQ(records::insertHighScore(empty, {1, 0, 0, 30}), 2);
}

// The parts are joined without separators, and the number is an index from 0, so 4 is the fifth
// place. Changing the spelling would cut players off from the scores they have saved.
TEST(HighScoreKeys, SpelledArrayPlaceMapDifficulty) {
  EXPECT_EQ(records::highScoreKey("hs_roundArray", 0, "House", "Normal"), "hs_roundArray0HouseNormal");
  EXPECT_EQ(records::highScoreKey("hs_thisRoundTotalKilledGrubArray", 4, "Casino", "Nightmare"),
            "hs_thisRoundTotalKilledGrubArray4CasinoNightmare");
  EXPECT_EQ(records::highScoreKey("hs_timeArray", 2, "Lab", "Easy"), "hs_timeArray2LabEasy");
}

// 3725 seconds are 1 hour (3600), 2 minutes (120) and 5 seconds.
TEST(HighScoreTime, HoursMinutesSecondsTwoDigitsEach) {
  EXPECT_EQ(playTimeText(3725), "01:02:05");
  EXPECT_EQ(playTimeText(0), "00:00:00");
  EXPECT_EQ(playTimeText(59), "00:00:59");
  EXPECT_EQ(playTimeText(36000 + 3599), "10:59:59");
}

using HighScoreFileTest = GameFixture;

TEST_F(HighScoreFileTest, EachMapAndDifficultyKeepsItsOwnTable) {
  // Only two places are given; the other three stay empty and have to come back equal after
  // loading.
  const HighScoreTable house{{{9, 80, 5000, 600}, {3, 10, 400, 120}}};
  records::saveHighScores(house, "House", "Normal");
  // The default of -1 cannot be mistaken for a saved score, so a missing key shows up as a
  // failure.
  EXPECT_EQ(engine().saves->getInt("hs_pointsArray0HouseNormal", "PlayerData.es3", -1), 5000);
  EXPECT_EQ(engine().saves->getInt("hs_timeArray1HouseNormal", "PlayerData.es3", -1), 120);
  EXPECT_EQ(records::loadHighScores("House", "Normal"), house);
  EXPECT_EQ(records::loadHighScores("House", "Hard"), HighScoreTable{});
  EXPECT_EQ(records::loadHighScores("Lab", "Normal"), HighScoreTable{});
}

// One bad value costs its whole place, not just the one field, and the places around it keep their
// position instead of moving up.
TEST_F(HighScoreFileTest, ADamagedPlaceReadsAsEmptyAndTheOthersStand) {
  records::saveHighScores({{{9, 80, 5000, 600}, {7, 60, 4000, 500}, {5, 40, 3000, 400}}}, "House", "Normal");
  auto& store = *engine().saves;
  // These keys carry the index, so 0 damages the first place and 2 the third.
  store.put("hs_thisRoundTotalKilledGrubArray0HouseNormal", std::string("lots"), "PlayerData.es3");
  store.put("hs_timeArray2HouseNormal", -30, "PlayerData.es3");
  const HighScoreTable table = records::loadHighScores("House", "Normal");
  EXPECT_EQ(table[0], HighScore{}) << "a value of the wrong type empties its place";
  EXPECT_EQ(table[1], (HighScore{7, 60, 4000, 500}));
  EXPECT_EQ(table[2], HighScore{}) << "a negative time empties its place";
}

}  // namespace
}  // namespace game::testing
