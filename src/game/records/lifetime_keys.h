#pragma once
// The six lifetime counters under their keys in "PlayerData.es3" (rows of
// the game's key table, which checks them as they are read).
#include "game/records/records_view.h"

namespace game::records {

/// Reads the six; each missing, mistyped or impossible value (a negative
/// count, a round below 1) reads as its default.
LifetimeStats readLifetimeStats();
/// Writes the six.
void writeLifetimeStats(const LifetimeStats& stats);

}  // namespace game::records
