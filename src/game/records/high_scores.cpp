/*
 * Ranks results and moves score tables between memory and the player file, where each number has
 * its own key built by highScoreKey. Loading checks every stored value and saving writes every
 * place, and both go through field to pair an array name with a struct member.
 */
#include "game/records/high_scores.h"

#include <limits>

#include "engine/core/log.h"
#include "engine/storage/saves_service.h"
#include "game/flow/save_files.h"
#include "game/records/record_values.h"

namespace game::records {

namespace {

// The case numbers must follow the order of kHighScoreArrays, or values would be stored under
// another column's name.
int& field(HighScore& s, std::size_t array) {
  switch (array) {
    case 0: return s.round;
    case 1: return s.kills;
    case 2: return s.points;
    default: return s.time;
  }
}

}  // namespace

bool beats(const HighScore& result, const HighScore& stored) {
  if (result.round != stored.round) return result.round > stored.round;
  if (result.kills != stored.kills) return result.kills > stored.kills;
  if (result.points != stored.points) return result.points > stored.points;
  // Time is the one column where less is better: 300 seconds beats 320. Equal times give false, so
  // the earlier result keeps its place.
  return result.time < stored.time;
}

int insertHighScore(HighScoreTable& table, const HighScore& result) {
  for (int i = 0; i < kHighScorePlaces; ++i) {
    if (!beats(result, table[i])) continue;
    // Copying from the bottom up keeps each place from being overwritten before it has moved. For
    // i = 1, index 3 goes to 4, then 2 to 3, then 1 to 2.
    for (int j = kHighScorePlaces - 1; j > i; --j) table[j] = table[j - 1];
    table[i] = result;
    return i + 1;
  }
  return 0;
}

std::string highScoreKey(const char* array, int index, const std::string& map, const std::string& difficulty) {
  return std::string(array) + std::to_string(index) + map + difficulty;
}

HighScoreTable loadHighScores(const std::string& map, const std::string& difficulty) {
  constexpr int kMost = std::numeric_limits<int>::max();
  HighScoreTable table{};
  for (int i = 0; i < kHighScorePlaces; ++i) {
    HighScore place;
    bool usable = true;
    for (std::size_t a = 0; a < kHighScoreArrays.size(); ++a) {
      const std::string key = highScoreKey(kHighScoreArrays[a], i, map, difficulty);
      // A missing value keeps its zero and does not count as damage.
      if (!eng::saves().keyExists(key, kPlayerDataFile)) continue;
      if (!holdsCount(key, 0, kMost)) {
        usable = false;
        break;
      }
      field(place, a) = readCount(key, 0, 0, kMost);
    }
    if (usable) {
      table[i] = place;
    } else {
      eng::logWarning(kPlayerDataFile + std::string(": high-score place ") + std::to_string(i + 1) + " of " + map +
                      " " + difficulty + " is damaged; it reads as empty");
    }
  }
  return table;
}

void saveHighScores(const HighScoreTable& table, const std::string& map, const std::string& difficulty) {
  auto& store = eng::saves();
  auto batch = store.batch();
  for (int i = 0; i < kHighScorePlaces; ++i) {
    HighScore place = table[i];
    for (std::size_t a = 0; a < kHighScoreArrays.size(); ++a)
      store.put(highScoreKey(kHighScoreArrays[a], i, map, difficulty), field(place, a), kPlayerDataFile);
  }
}

}  // namespace game::records
