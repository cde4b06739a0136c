#pragma once
// What the menu screens read of the lasting records, straight from
// "PlayerData.es3" (so they need no statistics manager in the scene):
// the achievements with their texts and whether each is earned, the score
// list of a map and difficulty, and the lifetime counters.
#include <array>
#include <string>
#include <vector>

#include "game/records/high_scores.h"

namespace game::records {

/// One achievement as the achievements screen shows it.
struct AchievementEntry {
  int id = 0;  ///< 1 to 30.
  std::string title;
  std::string description;
  bool unlocked = false;
};

/// All thirty, in the order of their numbers.
std::vector<AchievementEntry> achievementList();

/// One row of a score list.
struct HighScoreRow {
  int place = 0;  ///< 1 to 5.
  HighScore score;
  std::string timeText;  ///< The time as "01:02:05".
};

/// The five places of a map and difficulty, best first (empty ones hold zeros).
std::array<HighScoreRow, kHighScorePlaces> highScoreRows(const std::string& map, const std::string& difficulty);

/// The lifetime counters, as the general statistics page shows them.
struct LifetimeStats {
  int totalGrubblesKilled = 0;
  int highestRound = 1;
  int totalGamesPlayed = 0;
  float totalAmountDamageDealt = 0;  ///< Damage points, critical hits included.
  int seconds = 0;                   ///< Seconds played over all games.
  int totalPoints = 0;
};
LifetimeStats lifetimeStats();

/// The damage total as the statistics page writes it (up to 7 significant digits).
std::string damageText(float damage);

}  // namespace game::records
