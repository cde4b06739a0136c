/*
 * Turns a difficulty name and a round number into round size, spawn timing and health growth. Each
 * lookup by name goes through levelOf and then reads one row of growthOf, so a new difficulty
 * needs a case in both. An unknown name gives nullopt, or the input unchanged in adjustedAddHp.
 * Nothing here keeps state between calls.
 */
#include "game/flow/round_tables.h"

#include <algorithm>

namespace game::rounds {

namespace {
enum class Level { Easy, Normal, Hard };

std::optional<Level> levelOf(const std::string& difficulty) {
  if (difficulty == "Easy") return Level::Easy;
  if (difficulty == "Normal") return Level::Normal;
  // "Nightmare" plays the "Hard" numbers.
  if (difficulty == "Hard" || difficulty == "Nightmare") return Level::Hard;
  return std::nullopt;
}

struct Growth {
  float firstFactor;  ///< Round 1.
  float perRound;     ///< From round 5: this x round.
  int base;
  float windowPerRound, windowBase, inithp;
  int slowAfter;  ///< Rounds below this add addStep; later ones multiply by addFactor.
  float addStep, addFactor;
};

// The rows are static, so the returned references stay valid after the call.
const Growth& growthOf(Level l) {
  static const Growth kEasy{0.1f, 0.08f, 2, 8, 55, 1.5f, 13, 0.5f, 1.05f};
  static const Growth kNormal{0.15f, 0.12f, 3, 6, 35, 2.0f, 11, 0.75f, 1.1f};
  static const Growth kHard{0.2f, 0.2f, 4, 6, 25, 2.5f, 9, 1.25f, 1.1f};
  switch (l) {
    case Level::Easy: return kEasy;
    case Level::Normal: return kNormal;
    case Level::Hard: return kHard;
  }
  // The switch covers every Level; this line gives the function a result on the path after it too.
  return kNormal;
}
}  // namespace

std::optional<float> spawnMultiplier(const std::string& difficulty, int round) {
  auto l = levelOf(difficulty);
  if (!l) return std::nullopt;
  const Growth& g = growthOf(*l);
  // Rounds 2 to 4 share fixed factors across all difficulties. From round 5 the factor is linear:
  // Hard gives 0.2 x 5 = 1.0 in round 5 and 2.0 in round 10.
  switch (round) {
    case 1: return g.firstFactor;
    case 2: return 0.3f;
    case 3: return 0.4f;
    case 4: return 0.6f;
    default: return g.perRound * static_cast<float>(round);
  }
}

std::optional<int> baseGrubs(const std::string& difficulty) {
  auto l = levelOf(difficulty);
  if (!l) return std::nullopt;
  return growthOf(*l).base;
}

std::optional<int> roundSize(const std::string& difficulty, float zombieNumber, float multiplier) {
  auto base = baseGrubs(difficulty);
  if (!base) return std::nullopt;
  // Truncated towards zero, in single precision like the rest of the sum.
  const float share = zombieNumber * multiplier;
  return *base + static_cast<int>(share);
}

std::optional<SpawnWindow> spawnWindow(const std::string& difficulty, int round) {
  auto l = levelOf(difficulty);
  if (!l) return std::nullopt;
  const Growth& g = growthOf(*l);
  return SpawnWindow{g.windowPerRound * static_cast<float>(round) + g.windowBase, g.inithp};
}

float spawnInterval(float maxSpawnTime, int grubToSpawn) {
  // A round of no Grubbles (or a broken count) waits the longest interval.
  if (grubToSpawn <= 0) return kMaxSpawnInterval;
  // Normal round 1 has a window of 6 x 1 + 35 = 41 s for 6 Grubbles, about 6.8 s each, capped to
  // 6. Round 5 has 65 s for 17, about 3.8 s.
  return std::min(maxSpawnTime / static_cast<float>(grubToSpawn), kMaxSpawnInterval);
}

float adjustedAddHp(const std::string& difficulty, int round, float addHp) {
  auto l = levelOf(difficulty);
  if (!l) return addHp;
  const Growth& g = growthOf(*l);
  // The threshold round itself already multiplies: on Normal an addHp of 5 becomes 5.75 in round
  // 10 but 5.5 in round 11.
  return round < g.slowAfter ? addHp + g.addStep : addHp * g.addFactor;
}

}  // namespace game::rounds
