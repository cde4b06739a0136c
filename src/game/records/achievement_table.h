#pragma once
// The thirty achievements, one row each: number, save key (a true flag in
// "PlayerData.es3" once earned), the texts the achievements screen and the
// unlock banner show, and when it is earned. Conditions over the records
// (kills, games, points, rounds) are checked here as the records change;
// the rest are earned where they happen in play, which publishes
// AchievementEarned with the number.
#include <optional>
#include <span>
#include <string>

namespace game::records {

/// The moment a row's condition is looked at.
enum class AchievementCheck {
  GameOver,     ///< a game ended: totalGamesPlayed >= threshold
  Kill,         ///< an enemy died: this game's kills >= threshold
  PointGain,    ///< points were credited: lifetime points >= threshold
  RoundBegins,  ///< a new round began: round >= threshold (at `difficulty` when set)
  Awarded,      ///< earned in play by whoever sees it happen (AchievementEarned)
};

struct AchievementRow {
  int id;                   ///< 1 to 30.
  const char* key;          ///< Save key and field name.
  const char* title;        ///< Shown on the achievements screen.
  const char* description;  ///< Shown on the achievements screen.
  const char* popup;        ///< Shown by the unlock banner after "Achievement unlocked: ".
  AchievementCheck check;
  int threshold = 0;
  const char* difficulty = nullptr;  ///< RoundBegins only: the one difficulty it counts at.
};

/// All thirty rows, in the order of their numbers.
std::span<const AchievementRow> achievementTable();
/// The row of `id`, or none outside 1-30.
const AchievementRow* achievementRow(int id);

/// What the records know at the moment a condition is looked at.
struct RecordMoment {
  AchievementCheck check = AchievementCheck::Awarded;
  int grubKilled = 0;         ///< This game's kills.
  int totalGamesPlayed = 0;   ///< Lifetime games, this one counted.
  long long totalPoints = 0;  ///< Lifetime points.
  int round = 0;              ///< The round just begun.
  std::string difficulty;     ///< Difficulty in play.
};

/// Whether the row is earned at this moment (never for Awarded rows, which
/// only the game's own announcement earns).
bool conditionMet(const AchievementRow& row, const RecordMoment& moment);

/// Whether the player file holds the achievement as earned (its key exists).
bool isUnlocked(const AchievementRow& row);

}  // namespace game::records
