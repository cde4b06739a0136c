#pragma once
// Releases a round's Grubbles one at a time: an interval that spreads them
// over the round's spawn window (never more than 6 s apart), a kind per
// Grubble (one in five special outside special rounds), a random active
// spawn point, and a health that grows every round. At most 50 enemies live
// at once (maxEnemies); a spawn held back by that cap happens in the first
// frame after a death. Times are play-timer seconds.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class RoundManager;
class EnemyController;
class SpawnPointManager;

class SpawnerScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(SpawnerScript)
  /// The design's cap on live enemies.
  static constexpr int kMaxEnemies = 50;

  /// Most live enemies; spawning waits while this many are alive. The game
  /// keeps the design's cap; a benchmark may lift it to load the simulation.
  int maxEnemies = kMaxEnemies;

  /// Entities carrying the round manager, the enemy registry and the spawn points.
  eng::EntityRef roundManager;
  eng::EntityRef enemyController;
  eng::EntityRef spawnPointManager;
  /// This round spawns special kinds (1 to 6) only.
  bool spawnOnlySpecial = false;
  /// Play timer of the last spawn, or of the round's set-up.
  float timer = 0;
  /// Seconds between two spawns.
  float spawnTime = 0;
  /// Seconds over which the round's Grubbles are spread.
  float maxSpawnTime = 0;
  /// Base health of this round's Grubbles; health added on top, growing every round.
  float inithp = 2.0f;
  float addHp = 0;
  /// Already started (saved, so a continued run skips the first set-up).
  bool loadingSave = false;

  /// Timing and health for the round manager's current round.
  void setSpawnInfo();
  /// One step of the health growth for the current round.
  void adjustHp();
  /// Releases one Grubble now (nothing without an active spawn point).
  void spawn();

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  RoundManager* rounds() const;
  EnemyController* registry() const;
  SpawnPointManager* points() const;
  /// A spawn found no active point; warned once until one exists.
  bool warnedNoPoints_ = false;
};

}  // namespace game
