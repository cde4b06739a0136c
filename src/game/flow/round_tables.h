#pragma once
// How rounds grow with the difficulty: the round size, the spawn window and
// the Grubbles' health. Pure arithmetic in single-precision floats, shared by
// the round manager and the spawner. A difficulty outside the four leaves
// every value as it was (the callers keep their old numbers).
#include <optional>
#include <string>

namespace game::rounds {

/// Round-size factor of a round, or none for an unknown difficulty.
std::optional<float> spawnMultiplier(const std::string& difficulty, int round);
/// Grubbles that are always in a round on top of the factor's share.
std::optional<int> baseGrubs(const std::string& difficulty);
/// base + trunc(zombieNumber x factor); none for an unknown difficulty.
std::optional<int> roundSize(const std::string& difficulty, float zombieNumber, float multiplier);

/// Seconds over which a round's Grubbles are spread, and their base health.
struct SpawnWindow {
  float maxSpawnTime = 0;
  float inithp = 0;
};
std::optional<SpawnWindow> spawnWindow(const std::string& difficulty, int round);
/// Seconds between two spawns: the window over the round size, never more than 6.
float spawnInterval(float maxSpawnTime, int grubToSpawn);
/// Longest wait between two spawns, seconds.
inline constexpr float kMaxSpawnInterval = 6.0f;

/// One step of the health growth for `round`; unchanged for an unknown difficulty.
float adjustedAddHp(const std::string& difficulty, int round, float addHp);

}  // namespace game::rounds
