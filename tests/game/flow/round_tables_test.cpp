// The growth tables: round sizes, spawn intervals and Grubble health by
// difficulty, as the players of each difficulty meet them.
#include "game/flow/round_tables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::rounds {
namespace {

// The expected sizes and intervals below hold for this base number only.
constexpr float kZombieNumber = 24;

// The round reaches the size only through the multiplier. Both results are dereferenced unchecked,
// so the difficulty must be one the tables know.
int sizeOf(const std::string& difficulty, int round) {
  return *roundSize(difficulty, kZombieNumber, *spawnMultiplier(difficulty, round));
}

TEST(RoundTables, RoundSizesByDifficulty) {
  const std::vector<int> rounds{1, 2, 3, 4, 5, 10, 15, 20, 30};
  struct Row {
    std::string difficulty;
    std::vector<int> sizes;
  };
  // Each size belongs to the round at the same index above, so the lists must stay equally long.
  // Hard and Nightmare share their numbers.
  const std::vector<Row> rows{
      {"Easy", {4, 9, 11, 16, 11, 21, 30, 40, 59}},  // round 5 dips below round 4
      {"Normal", {6, 10, 12, 17, 17, 31, 46, 60, 89}},
      {"Hard", {8, 11, 13, 18, 28, 52, 76, 100, 148}},
      {"Nightmare", {8, 11, 13, 18, 28, 52, 76, 100, 148}},
  };
  for (const Row& row : rows)
    for (std::size_t i = 0; i < rounds.size(); ++i)
      EXPECT_EQ(sizeOf(row.difficulty, rounds[i]), row.sizes[i]) << row.difficulty << " round " << rounds[i];
}

TEST(RoundTables, AnUnknownDifficultyGivesNoNumbers) {
  // Names match by exact case: "normal" is as unknown as "Insane". Added health has no empty
  // result, so it comes back unchanged.
  for (const std::string d : {"", "normal", "Insane"}) {
    EXPECT_FALSE(spawnMultiplier(d, 1)) << d;
    EXPECT_FALSE(roundSize(d, kZombieNumber, 0.5f)) << d;
    EXPECT_FALSE(spawnWindow(d, 1)) << d;
    EXPECT_EQ(adjustedAddHp(d, 3, 1.5f), 1.5f) << d;
  }
}

TEST(RoundTables, HealthGrowsRoundByRound) {
  struct Row {
    std::string difficulty;
    std::vector<float> health;  // rounds 1, 2, 5, 10, 15, 20, 30
  };
  const std::vector<int> rounds{1, 2, 5, 10, 15, 20, 30};
  // Normal gains 0.75 a round at first: 2.75 + 9 * 0.75 = 9.5 in round 10. By round 15 it has
  // 14.08, above the 13.25 of a straight line.
  const std::vector<Row> rows{
      {"Easy", {2.0f, 2.5f, 4.0f, 6.5f, 8.45f, 10.37f, 15.94f}},
      {"Normal", {2.75f, 3.5f, 5.75f, 9.5f, 14.08f, 21.45f, 52.46f}},
      {"Hard", {3.75f, 5.0f, 8.75f, 14.6f, 21.99f, 33.88f, 83.9f}},
      {"Nightmare", {3.75f, 5.0f, 8.75f, 14.6f, 21.99f, 33.88f, 83.9f}},
  };
  for (const Row& row : rows) {
    // One step per round's set-up, the first at round 1.
    float addHp = 0;
    std::size_t next = 0;
    // Each step builds on the health added so far, so every round must be run in order, even those
    // not checked.
    for (int r = 1; r <= 30; ++r) {
      addHp = adjustedAddHp(row.difficulty, r, addHp);
      // The checked rounds must ascend, or a later entry would be passed over without a failure.
      if (next < rounds.size() && rounds[next] == r) {
        // The table is rounded to two decimals, which can be off by 0.005; the tolerance sits just
        // above that.
        EXPECT_NEAR(spawnWindow(row.difficulty, r)->inithp + addHp, row.health[next], 0.006f)
            << row.difficulty << " round " << r;
        ++next;
      }
    }
  }
}

TEST(RoundTables, SpawnIntervalsSpreadARoundAndStopAtSixSeconds) {
  struct Case {
    std::string difficulty;
    int round;
    float interval;
  };
  // The interval is the window divided by the round size: Hard round 1 spreads 8 Grubbles over 31
  // s, one every 3.875 s.
  for (const Case& c : std::vector<Case>{{"Normal", 1, 6.0f},
                                         {"Normal", 2, 4.7f},
                                         {"Normal", 10, 3.06f},
                                         {"Normal", 20, 2.58f},
                                         {"Hard", 1, 3.875f},
                                         {"Hard", 10, 1.63f}}) {
    const float window = spawnWindow(c.difficulty, c.round)->maxSpawnTime;
    EXPECT_NEAR(spawnInterval(window, sizeOf(c.difficulty, c.round)), c.interval, 0.006f)
        << c.difficulty << " round " << c.round;
  }
  // "Easy" waits the full six seconds up to round 13, but for round 4, whose
  // 16 Grubbles come every 87 / 16 s.
  EXPECT_EQ(spawnInterval(spawnWindow("Easy", 4)->maxSpawnTime, sizeOf("Easy", 4)), 87.0f / 16);
  for (int r = 1; r <= 14; ++r) {
    if (r == 4) continue;
    const float interval = spawnInterval(spawnWindow("Easy", r)->maxSpawnTime, sizeOf("Easy", r));
    // Round 14 is the first after round 4 to fall below the cap.
    if (r <= 13) EXPECT_EQ(interval, kMaxSpawnInterval) << "Easy round " << r;
    else EXPECT_LT(interval, kMaxSpawnInterval);
  }
  EXPECT_EQ(spawnInterval(40, 0), kMaxSpawnInterval) << "an empty round never divides by zero";
}

}  // namespace
}  // namespace game::rounds
