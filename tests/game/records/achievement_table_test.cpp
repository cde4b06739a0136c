// Every achievement's condition, one row each, and the table's texts.
#include "game/records/achievement_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace game::records {
namespace {

using C = AchievementCheck;

// The values fill RecordMoment by position, so their order has to match its fields; swapping two
// int fields there would still compile and quietly pass kills as games.
RecordMoment at(C check, int grubKilled, int games, long long points, int round, const char* difficulty) {
  return {check, grubKilled, games, points, round, difficulty};
}

// Each pair sits on the two sides of one condition: achievement 2 fails at 99 kills and holds at
// 100. Where the number is not the point, something else differs: 28 fails at round 20 on Normal
// and holds at the same round on Easy, and 30 fails even at round 40 on Hard.
TEST(AchievementConditions, EachRowAtTheEdgeOfItsCondition) {
  struct Case {
    int id;
    RecordMoment justShort, justMet;
  };
  // Awarded achievements are earned only by the game's own announcement.
  const Case cases[] = {
      {1, at(C::Kill, 0, 5, 0, 1, "Normal"), at(C::GameOver, 0, 1, 0, 1, "Normal")},
      {2, at(C::Kill, 99, 0, 0, 1, "Normal"), at(C::Kill, 100, 0, 0, 1, "Normal")},
      {3, at(C::Kill, 999, 0, 0, 1, "Normal"), at(C::Kill, 1000, 0, 0, 1, "Normal")},
      {4, at(C::Kill, 9999, 0, 0, 1, "Normal"), at(C::Kill, 10000, 0, 0, 1, "Normal")},
      {5, at(C::Kill, 99999, 0, 0, 1, "Normal"), at(C::Kill, 100000, 0, 0, 1, "Normal")},
      {6, at(C::GameOver, 0, 49, 0, 1, "Normal"), at(C::GameOver, 0, 50, 0, 1, "Normal")},
      {10, at(C::RoundBegins, 0, 0, 0, 9, "Normal"), at(C::RoundBegins, 0, 0, 0, 10, "Normal")},
      {11, at(C::RoundBegins, 0, 0, 0, 19, "Normal"), at(C::RoundBegins, 0, 0, 0, 20, "Normal")},
      {12, at(C::RoundBegins, 0, 0, 0, 29, "Normal"), at(C::RoundBegins, 0, 0, 0, 30, "Normal")},
      {24, at(C::PointGain, 0, 0, 9999, 1, "Normal"), at(C::PointGain, 0, 0, 10000, 1, "Normal")},
      {25, at(C::PointGain, 0, 0, 99999, 1, "Normal"), at(C::PointGain, 0, 0, 100000, 1, "Normal")},
      {26, at(C::PointGain, 0, 0, 999999, 1, "Normal"), at(C::PointGain, 0, 0, 1000000, 1, "Normal")},
      {28, at(C::RoundBegins, 0, 0, 0, 20, "Normal"), at(C::RoundBegins, 0, 0, 0, 20, "Easy")},
      {29, at(C::RoundBegins, 0, 0, 0, 19, "Hard"), at(C::RoundBegins, 0, 0, 0, 20, "Hard")},
      {30, at(C::RoundBegins, 0, 0, 0, 40, "Hard"), at(C::RoundBegins, 0, 0, 0, 20, "Nightmare")},
  };
  // Collects the ids that have a case, so the loop below can find the rows that have none.
  std::set<int> covered;
  for (const Case& c : cases) {
    const AchievementRow* row = achievementRow(c.id);
    // Stops here on an unknown id, because the lines below dereference the row.
    ASSERT_NE(row, nullptr);
    EXPECT_FALSE(conditionMet(*row, c.justShort)) << row->key;
    EXPECT_TRUE(conditionMet(*row, c.justMet)) << row->key;
    covered.insert(c.id);
  }
  // Keeps the cases complete: a new row with a condition of its own fails here until it gets a
  // case.
  for (const AchievementRow& row : achievementTable()) {
    if (covered.count(row.id)) continue;
    EXPECT_EQ(row.check, C::Awarded) << row.key << " has a condition no case looks at";
    // Values far past every threshold above must still not earn an awarded row, whichever check is
    // running.
    for (C check : {C::GameOver, C::Kill, C::PointGain, C::RoundBegins})
      EXPECT_FALSE(conditionMet(row, at(check, 1000000, 1000, 10000000, 100, "Nightmare"))) << row.key;
  }
}

// Each met condition adds 1 to the sum. At round 20 on Normal that is 10 and 11; 12 needs round
// 30, and 28 to 30 need another difficulty.
TEST(AchievementConditions, NoRoundAchievementForTwentyRoundsAtNormal) {
  int earned = 0;
  for (const AchievementRow& row : achievementTable())
    earned += conditionMet(row, at(C::RoundBegins, 0, 0, 0, 20, "Normal"));
  EXPECT_EQ(earned, 2) << "only rounds 10 and 20 reached";
}

// Ids run from 1 to 30, so 0 and 31 are the nearest misses and give null. The set drops repeated
// keys, so a size of 30 means that no two rows share one.
TEST(AchievementTable, ThirtyRowsWithTheirKeysAndTexts) {
  EXPECT_EQ(achievementTable().size(), 30u);
  EXPECT_EQ(achievementRow(0), nullptr);
  EXPECT_EQ(achievementRow(31), nullptr);
  std::set<std::string> keys;
  for (const AchievementRow& row : achievementTable()) keys.insert(row.key);
  EXPECT_EQ(keys.size(), 30u) << "every key is its own";
  EXPECT_STREQ(achievementRow(6)->key, "warmUp");
  EXPECT_STREQ(achievementRow(12)->popup, "Round 30 Reached!");
  EXPECT_STREQ(achievementRow(19)->title, "Reached Max Player Level");
  EXPECT_STREQ(achievementRow(19)->popup, "Max Level!");
  EXPECT_STREQ(achievementRow(30)->key, "okaythatwashard");
  EXPECT_STREQ(achievementRow(30)->popup, "Okay, that was hard...");
}

}  // namespace
}  // namespace game::records
