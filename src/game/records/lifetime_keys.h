#pragma once
// The six lifetime counters under their keys in "PlayerData.es3".
#include "game/records/records_view.h"

namespace game::records {

inline constexpr const char* kTotalGrubblesKilledKey = "totalGrubblesKilled";
inline constexpr const char* kHighestRoundKey = "highestRound";
inline constexpr const char* kTotalGamesPlayedKey = "totalGamesPlayed";
inline constexpr const char* kTotalAmountDamageDealtKey = "totalAmountDamageDealt";
inline constexpr const char* kSecondsKey = "seconds";
inline constexpr const char* kTotalPointsKey = "totalPoints";

/// Reads the six; each missing, mistyped or impossible value (a negative
/// count, a round below 1) reads as its default.
LifetimeStats readLifetimeStats();
/// Writes the six.
void writeLifetimeStats(const LifetimeStats& stats);

}  // namespace game::records
