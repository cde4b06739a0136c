#pragma once
// The map (scene) and difficulty names the game compares exactly.
#include <array>
#include <string>

namespace game {

inline constexpr std::array<const char*, 4> kMapNames{"House", "Lab", "Plane", "Casino"};
inline constexpr std::array<const char*, 4> kDifficulties{"Easy", "Normal", "Hard", "Nightmare"};
inline constexpr const char* kMainMenuScene = "MainMenu";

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
