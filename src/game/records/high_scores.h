#pragma once
// The five-place high-score table that every map and difficulty keeps in
// "PlayerData.es3", and its ranking. Results rank by round (higher first),
// then kills (more first), then points (more first), then time (less first);
// a result equal in all four to a stored one ranks below it. Place 1 is
// index 0; an empty place holds zeros, so any game of round 1 or more beats it.
#include <array>
#include <string>

namespace game::records {

/// One game's result, or one place of a table.
struct HighScore {
  int round = 0;   ///< Round reached (0 marks an empty place).
  int kills = 0;   ///< Grubbles killed in that game.
  int points = 0;  ///< The player's points at the end.
  int time = 0;    ///< Whole seconds of the play timer.
  bool operator==(const HighScore&) const = default;
};

inline constexpr int kHighScorePlaces = 5;
using HighScoreTable = std::array<HighScore, kHighScorePlaces>;

/// The names of the table's four arrays, in the order of HighScore's fields.
inline constexpr std::array<const char*, 4> kHighScoreArrays{"hs_roundArray", "hs_thisRoundTotalKilledGrubArray",
                                                             "hs_pointsArray", "hs_timeArray"};

/// True when `result` ranks strictly above `stored`.
bool beats(const HighScore& result, const HighScore& stored);

/// Puts `result` into the first place it beats, moving the places below down
/// one (the old fifth drops out). Gives the place taken (1 to 5), or 0 when
/// it beats none and the table is unchanged.
int insertHighScore(HighScoreTable& table, const HighScore& result);

/// The key of one value: array name, place index 0-4, map, difficulty
/// ("hs_roundArray0HouseNormal").
std::string highScoreKey(const char* array, int index, const std::string& map, const std::string& difficulty);

/// The table of a map and difficulty as the player file holds it. A place
/// whose values are not all whole numbers of 0 or more reads as empty (with a
/// warning), so a damaged row never shows or outranks a real game.
HighScoreTable loadHighScores(const std::string& map, const std::string& difficulty);
/// Writes all twenty values of the table.
void saveHighScores(const HighScoreTable& table, const std::string& map, const std::string& difficulty);

}  // namespace game::records
