#pragma once
// Reading the score tables' values back from "PlayerData.es3", keys built
// from a map and a difficulty that the game's key table does not list one by
// one. A value that is
// missing reads as its default quietly; one of the wrong type, or outside the
// range a count can take (a negative kill count, a round of 0), reads as the
// default too, with one warning naming the key, so a damaged or hand-edited
// file never feeds the counters or the score lists nonsense.
#include <string>

namespace game::records {

/// An int under `key` in the player file, kept only if within [min, max].
int readCount(const std::string& key, int def, int min, int max);
/// Whether the player file holds a usable int under `key` (present, an int, within [min, max]).
bool holdsCount(const std::string& key, int min, int max);

}  // namespace game::records
