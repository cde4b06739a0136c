#pragma once
// Save keys of the House's boss fight, in the run's save file.
namespace game::keys {
/// The sleeping boss was disturbed: the fight has begun.
inline constexpr const char* kBigGrubWokenUp = "BigGrubWokenUp";
/// The big boss was beaten.
inline constexpr const char* kBigGrubDead = "BigGrubDead";
/// Another boss's fight is running (written by the other bosses, only read here).
inline constexpr const char* kBossAlive = "bossAlive";
}  // namespace game::keys
