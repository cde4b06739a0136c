#pragma once
// The save files and the run's single keys, spelled once.
namespace game {

inline constexpr const char* kPlayerDataFile = "PlayerData.es3";
inline constexpr const char* kRunSaveFile = "SaveData.es3";
/// Entity name of each map's auto-save manager.
inline constexpr const char* kAutoSaveManagerName = "AutoSaveManager";

namespace keys {
inline constexpr const char* kActiveSave = "activeSave";
inline constexpr const char* kGameTimer = "gameTimer";
inline constexpr const char* kLoadSave = "loadSave";
inline constexpr const char* kMapName = "mapName";
inline constexpr const char* kDifficulty = "difficulty";
inline constexpr const char* kRound = "round";
/// Grubbles killed in the game saved.
inline constexpr const char* kGrubKilled = "grubKilled";
inline constexpr const char* kPlayerLvl = "playerLvl";
inline constexpr const char* kPlayerXp = "playerXp";
inline constexpr const char* kPlayerSkillPoints = "playerSkillPoints";
inline constexpr const char* kPlayerDamagePoints = "playerDamagePoints";
inline constexpr const char* kPlayerPointGainPoints = "playerPointGainPoints";
inline constexpr const char* kPlayerSpeedPoints = "playerSpeedPoints";
inline constexpr const char* kPlayerLuckPoints = "playerLuckPoints";
inline constexpr const char* kPlayerUnlockedTraps = "playerUnlockedTraps";
}  // namespace keys

}  // namespace game
