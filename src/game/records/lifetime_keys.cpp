/*
 * Copies the lifetime counters between a LifetimeStats value and their separate save keys. Each
 * member is paired with its key by name in both functions, so a new counter needs a line in each;
 * one added only to the writer would come back as the struct's default.
 */
#include "game/records/lifetime_keys.h"

#include "engine/storage/saves_service.h"
#include "game/flow/save_keys.h"

namespace game::records {

LifetimeStats readLifetimeStats() {
  LifetimeStats s;
  s.totalGrubblesKilled = saveKeys::read(saveKeys::kTotalGrubblesKilled);
  s.highestRound = saveKeys::read(saveKeys::kHighestRound);
  s.totalGamesPlayed = saveKeys::read(saveKeys::kTotalGamesPlayed);
  s.totalAmountDamageDealt = saveKeys::read(saveKeys::kTotalAmountDamageDealt);
  s.seconds = saveKeys::read(saveKeys::kSeconds);
  s.totalPoints = saveKeys::read(saveKeys::kTotalPoints);
  return s;
}

void writeLifetimeStats(const LifetimeStats& s) {
  // Held until the function returns, so the batch spans all the writes.
  auto batch = eng::saves().batch();
  saveKeys::write(saveKeys::kTotalGrubblesKilled, s.totalGrubblesKilled);
  saveKeys::write(saveKeys::kHighestRound, s.highestRound);
  saveKeys::write(saveKeys::kTotalGamesPlayed, s.totalGamesPlayed);
  saveKeys::write(saveKeys::kTotalAmountDamageDealt, s.totalAmountDamageDealt);
  saveKeys::write(saveKeys::kSeconds, s.seconds);
  saveKeys::write(saveKeys::kTotalPoints, s.totalPoints);
}

}  // namespace game::records
