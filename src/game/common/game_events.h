#pragma once
// Events the game's subsystems publish on eng::engine().events. Publishers
// do not know who listens: statistics and achievements, the trap registry,
// presentation. Each event is a plain value, valid only during its dispatch.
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
  eng::Vec2 position;        ///< Centre of the blast, world units.
  bool playerMade = false;   ///< From the player's rocket, grenade, barrel or mine.
  bool redGrub = false;      ///< From an exploding red Grubble.
};

/// The player was credited points for a hit or a kill (after the multipliers);
/// the statistics count them towards the lifetime total.
struct PointsEarned {
  int points = 0;
};

/// Achievement numbers this part of the game awards.
namespace achievement {
/// Killed by one's own explosion.
inline constexpr int kBlownUpByOwnExplosion = 16;
/// A red Grubble's blast opened a cracked wall.
inline constexpr int kRedGrubOpenedWall = 23;
}  // namespace achievement

}  // namespace game
