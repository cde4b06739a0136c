#pragma once
// The map (scene) and difficulty names the game compares exactly.
#include <array>
#include <string>

namespace game {

inline constexpr std::array<const char*, 4> kMapNames{"House", "Lab", "Plane", "Casino"};
inline constexpr std::array<const char*, 4> kDifficulties{"Easy", "Normal", "Hard", "Nightmare"};
inline constexpr const char* kMainMenuScene = "MainMenu";
/// What a first launch (or a reset menu) picks: the first map, "Normal".
inline constexpr const char* kDefaultMap = kMapNames[0];
inline constexpr const char* kDefaultDifficulty = kDifficulties[1];

/// Tags the game finds and tests things by. Strings, not literals, so a
/// compare in a hot path builds nothing.
namespace tags {
inline const std::string kPlayer = "Player";
inline const std::string kEnemy = "Enemy";
inline const std::string kExploadableWall = "Exploadable Wall";
inline const std::string kExplosion = "Explosion";
}  // namespace tags

inline bool isMapName(const std::string& name) {
  for (const char* m : kMapNames)
    if (name == m) return true;
  return false;
}

inline bool isDifficulty(const std::string& name) {
  for (const char* d : kDifficulties)
    if (name == d) return true;
  return false;
}

// "House, Lab, Plane, Casino": for messages naming the choices.
template <std::size_t N>
std::string listNames(const std::array<const char*, N>& names) {
  std::string text;
  for (const char* n : names) text += (text.empty() ? "" : ", ") + std::string(n);
  return text;
}

}  // namespace game
