/*
 * Builds display-ready values for the menus by combining the achievement table, score tables and
 * lifetime counters with their saved state. Results are fresh copies, so a screen must ask again
 * to see later changes.
 */
#include "game/records/records_view.h"

#include <cstdio>

#include "game/common/play_time_text.h"
#include "game/records/achievement_table.h"
#include "game/records/lifetime_keys.h"

namespace game::records {

std::vector<AchievementEntry> achievementList() {
  std::vector<AchievementEntry> list;
  for (const AchievementRow& row : achievementTable())
    list.push_back({row.id, row.title, row.description, isUnlocked(row)});
  return list;
}

std::array<HighScoreRow, kHighScorePlaces> highScoreRows(const std::string& map, const std::string& difficulty) {
  const HighScoreTable table = loadHighScores(map, difficulty);
  std::array<HighScoreRow, kHighScorePlaces> rows;
  for (int i = 0; i < kHighScorePlaces; ++i) rows[i] = {i + 1, table[i], playTimeText(table[i].time)};
  return rows;
}

LifetimeStats lifetimeStats() { return readLifetimeStats(); }

std::string damageText(float damage) {
  char text[48];
  // Past seven digits %g switches to an exponent: 1234567 prints in full, 12345678 as
  // 1.234568e+07.
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(damage));
  return text;
}

}  // namespace game::records
