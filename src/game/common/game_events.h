#pragma once
// Events the game's subsystems publish on eng::engine().events. Publishers
// do not know who listens: statistics and achievements, the trap registry,
// presentation. Each event is a plain value, valid only during its dispatch.
#include <string>

#include "engine/core/math.h"

namespace eng {
class Entity;
}

namespace game {

/// An achievement (1 to 30) was earned; the statistics keep and save it.
struct AchievementEarned {
  int id = 0;
};

/// A trap (an explosive barrel, a built trap) left play; its registry drops it.
struct TrapRemoved {
  eng::Entity* trap = nullptr;
};

/// An explosion went off.
struct ExplosionWentOff {
  eng::Vec2 position;       ///< Centre of the blast, world units.
  bool playerMade = false;  ///< From the player's rocket, grenade, barrel or mine.
  bool redGrub = false;     ///< From an exploding red Grubble.
};

/// An enemy took a hit (after its critical roll). The player is paid
/// `hitWorth`; presentation shows the damage number.
struct EnemyHit {
  eng::Entity* enemy = nullptr;
  float damage = 0;  ///< Damage dealt, the critical doubling included.
  bool critical = false;
  int hitWorth = 0;    ///< Points the hit pays (0 pays nothing).
  eng::Vec2 numberAt;  ///< Where the damage number shows, world units.
};

/// An enemy died (once per enemy). The player is paid points and experience,
/// the registry drops it, statistics and achievements count the kill.
struct EnemyKilled {
  eng::Entity* enemy = nullptr;
  eng::Vec2 position;  ///< Where it died, world units.
  int deathWorth = 0;  ///< Points the kill pays.
  int xpWorth = 0;     ///< Experience the kill pays.
  int round = 1;       ///< Round in which the enemy was spawned.
};

/// An enemy left play without dying (removed for boss mode, split in two):
/// the registry drops it; nothing is paid or counted.
struct EnemyRemoved {
  eng::Entity* enemy = nullptr;
};

/// A killed enemy's drop roll came up: a power-up appears here.
struct PowerUpDropped {
  eng::Vec2 position;  ///< World units.
};

/// A new round began (not the first of a run): the search boxes close, the
/// statistics raise the highest round and look at the round achievements.
struct RoundStarted {
  int round = 1;
  std::string difficulty;  ///< Difficulty of the run ("Easy" to "Nightmare").
};

/// The player was credited points for a hit or a kill (after the multipliers);
/// the statistics count them towards the lifetime total.
struct PointsEarned {
  int points = 0;
};

/// The player's last heart went and the game-over screen opened: the run is
/// over and can no longer be saved or continued. The statistics count the game
/// and try it in the high-score table of the map and difficulty in play
/// (publishing HighScorePlaced when it enters), achievements unlock, and the
/// game-over advert shows. Published once per run.
struct GameOver {
  int round = 1;    ///< Round reached.
  int kills = 0;    ///< Grubbles killed in this game.
  int points = 0;   ///< The player's points at the end.
  int seconds = 0;  ///< Whole seconds of the play timer.
};

/// The game just over entered the high-score table of its map and difficulty
/// at this place (1 to 5); the game-over screen shows the new-record sign.
struct HighScorePlaced {
  int place = 0;
};

/// Achievement numbers this part of the game awards.
namespace achievement {
/// Killed by one's own explosion.
inline constexpr int kBlownUpByOwnExplosion = 16;
/// A red Grubble's blast opened a cracked wall.
inline constexpr int kRedGrubOpenedWall = 23;
/// The House's big boss beaten.
inline constexpr int kHouseMapCompleted = 7;
/// The damage upgrade of a weapon reached its fifth level.
inline constexpr int kFullyUpgradedWeapon = 21;
/// Every trap kind unlocked through blueprints.
inline constexpr int kFoundAllTheTraps = 22;
}  // namespace achievement

}  // namespace game
