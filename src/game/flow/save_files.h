#pragma once
// The save files, spelled once (their keys are in save_keys.h).
namespace game {

inline constexpr const char* kPlayerDataFile = "PlayerData.es3";
inline constexpr const char* kRunSaveFile = "SaveData.es3";
/// Entity name of each map's auto-save manager.
inline constexpr const char* kAutoSaveManagerName = "AutoSaveManager";

}  // namespace game
