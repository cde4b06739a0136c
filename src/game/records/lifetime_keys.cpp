#include "game/records/lifetime_keys.h"

#include <limits>

#include "engine/storage/saves_service.h"
#include "game/flow/save_files.h"
#include "game/records/record_values.h"

namespace game::records {

LifetimeStats readLifetimeStats() {
  constexpr int kMost = std::numeric_limits<int>::max();
  LifetimeStats s;
  s.totalGrubblesKilled = readCount(kTotalGrubblesKilledKey, 0, 0, kMost);
  s.highestRound = readCount(kHighestRoundKey, 1, 1, kMost);
  s.totalGamesPlayed = readCount(kTotalGamesPlayedKey, 0, 0, kMost);
  s.totalAmountDamageDealt = readAmount(kTotalAmountDamageDealtKey, 0.0f, 0.0f, std::numeric_limits<float>::max());
  s.seconds = readCount(kSecondsKey, 0, 0, kMost);
  s.totalPoints = readCount(kTotalPointsKey, 0, 0, kMost);
  return s;
}

void writeLifetimeStats(const LifetimeStats& s) {
  auto& store = eng::saves();
  auto batch = store.batch();
  store.put(kTotalGrubblesKilledKey, s.totalGrubblesKilled, kPlayerDataFile);
  store.put(kHighestRoundKey, s.highestRound, kPlayerDataFile);
  store.put(kTotalGamesPlayedKey, s.totalGamesPlayed, kPlayerDataFile);
  store.put(kTotalAmountDamageDealtKey, s.totalAmountDamageDealt, kPlayerDataFile);
  store.put(kSecondsKey, s.seconds, kPlayerDataFile);
  store.put(kTotalPointsKey, s.totalPoints, kPlayerDataFile);
}

}  // namespace game::records
