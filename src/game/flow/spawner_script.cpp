/*
 * Releases Grubbles by comparing the play timer with the time of the last spawn each frame. Once
 * the interval has passed and the round allows it, spawn() draws a kind and an active point, hands
 * both to the enemy registry with the health, and takes one off the round's remaining count.
 * setSpawnInfo reads the round manager's difficulty, round and grubToSpawn, so these must be set
 * before it runs.
 */
#include "game/flow/spawner_script.h"

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/core/random_service.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"
#include "game/common/draws.h"
#include "game/flow/enemy_controller.h"
#include "game/flow/round_manager.h"
#include "game/flow/round_tables.h"
#include "game/flow/spawn_points.h"
#include "game/player/player_script.h"

namespace game {

namespace {
/// A regular spawn is special when the draw is at least this.
constexpr int kSpecialFrom = 80;
/// Special kinds drawn: 1 (red) to 6 (fast); 0 and 7 never.
constexpr int kFirstSpecialKind = 1, kSpecialKindsEnd = 7;
}  // namespace

void SpawnerScript::describe(eng::ClassBuilder& c) {
  c.field("roundManager", &SpawnerScript::roundManager)
      .field("enemyController", &SpawnerScript::enemyController)
      .field("spawnPointManager", &SpawnerScript::spawnPointManager)
      .field("spawnOnlySpecial", &SpawnerScript::spawnOnlySpecial)
      .field("timer", &SpawnerScript::timer)
      .field("spawnTime", &SpawnerScript::spawnTime)
      .field("maxSpawnTime", &SpawnerScript::maxSpawnTime)
      .field("inithp", &SpawnerScript::inithp)
      .field("addHp", &SpawnerScript::addHp)
      .field("loadingSave", &SpawnerScript::loadingSave)
      .field("maxEnemies", &SpawnerScript::maxEnemies)
      .saved({"spawnOnlySpecial", "timer", "spawnTime", "maxSpawnTime", "addHp", "loadingSave"})
      .operation("setSpawnInfo", &SpawnerScript::setSpawnInfo)
      .operation("adjustHp", &SpawnerScript::adjustHp)
      .operation("spawn", &SpawnerScript::spawn);
}
GRUBBLES_COMPONENT(SpawnerScript)

RoundManager* SpawnerScript::rounds() const {
  // Looked up again on each call, so an entity that goes away later gives null, which callers test
  // for.
  eng::Entity* e = roundManager.get();
  return e ? e->get<RoundManager>() : nullptr;
}
EnemyController* SpawnerScript::registry() const {
  eng::Entity* e = enemyController.get();
  return e ? e->get<EnemyController>() : nullptr;
}
SpawnPointManager* SpawnerScript::points() const {
  eng::Entity* e = spawnPointManager.get();
  return e ? e->get<SpawnPointManager>() : nullptr;
}

void SpawnerScript::onCreate() {
  if (!rounds()) throw eng::ContentError(entity().name(), "SpawnerScript.roundManager links no RoundManager");
  if (!registry()) throw eng::ContentError(entity().name(), "SpawnerScript.enemyController links no EnemyController");
  if (!points()) throw eng::ContentError(entity().name(), "SpawnerScript.spawnPointManager links no SpawnPointManager");
  if (maxEnemies < 1)
    throw eng::ContentError(entity().name(),
                            "SpawnerScript.maxEnemies must be 1 or more, not " + std::to_string(maxEnemies));
  // A NaN would make the wait test in onFrame false every frame, and so end the wait between
  // spawns.
  for (float v : {timer, spawnTime, maxSpawnTime, inithp, addHp})
    if (!std::isfinite(v))
      throw eng::ContentError(entity().name(), "SpawnerScript: a timing or health value is not finite");
}

void SpawnerScript::onStart() {
  // A restored run arrives with the flag already true and keeps its saved timing. Setting up again
  // would restart the wait and apply another health step.
  if (!loadingSave) setSpawnInfo();
  loadingSave = true;
}

void SpawnerScript::setSpawnInfo() {
  RoundManager* r = rounds();
  if (!r) return;
  // Without a window for this round, the previous maxSpawnTime and inithp stay in force.
  if (auto window = rounds::spawnWindow(r->difficulty, r->round)) {
    maxSpawnTime = window->maxSpawnTime;
    inithp = window->inithp;
  }
  // Must follow the window lookup, since the interval is worked out from maxSpawnTime.
  spawnTime = rounds::spawnInterval(maxSpawnTime, r->grubToSpawn);
  timer = playTimer();
  adjustHp();
}

void SpawnerScript::adjustHp() {
  // Feeds addHp back in, so every call builds on the last result; calling it twice in a round
  // takes two steps.
  if (RoundManager* r = rounds()) addHp = rounds::adjustedAddHp(r->difficulty, r->round, addHp);
}

void SpawnerScript::onFrame() {
  // The elapsed time must exceed the interval: with timer 10 and spawnTime 2, nothing happens at
  // 12, only after it.
  if (spawnTime >= playTimer() - timer) return;
  RoundManager* r = rounds();
  EnemyController* reg = registry();
  if (!r || !reg) return;
  // Held back (cap, boss mode) the timer stays, so the spawn comes the first frame it may.
  if (r->grubLeftToSpawn > 0 && reg->count() < maxEnemies && !r->bossMode) {
    spawn();
    // Restarts from now, so a long hold is followed by one spawn and not a burst. It also restarts
    // when spawn() found no active point, so the next try comes an interval later.
    timer = playTimer();
  }
}

// Does not test the remaining count, the enemy cap or boss mode; onFrame does that before calling.
void SpawnerScript::spawn() {
  SpawnPointManager* pm = points();
  RoundManager* r = rounds();
  EnemyController* reg = registry();
  if (!pm || !r || !reg) return;
  // A point destroyed with its room counts as closed.
  pm->forgetGonePoints();
  const auto& active = pm->getActiveSpawnPointsList();
  if (active.empty()) {
    if (!warnedNoPoints_)
      eng::logWarning("SpawnerScript \"" + entity().name() +
                      "\": no active spawn point, no Grubble spawns until one opens");
    warnedNoPoints_ = true;
    return;
  }
  warnedNoPoints_ = false;
  int kind = 0;
  if (percentDraw() >= kSpecialFrom || spawnOnlySpecial)
    kind = eng::random().range(kFirstSpecialKind, kSpecialKindsEnd);
  // The upper end is excluded, so three active points give an index from 0 to 2.
  const eng::EntityRef& chosen = active[std::size_t(eng::random().range(0, static_cast<int>(active.size())))];
  // Needs no null test, as forgetGonePoints has just dropped every entry without an entity or a
  // SpawnPoint.
  eng::Entity* at = chosen.get();
  auto* point = at->get<SpawnPoint>();
  point->playParticles();
  reg->spawnGrub(kind, inithp + addHp, at->position(), point->floor, r->round);
  r->reduceGrubLeftToSpawn(1);
}

}  // namespace game
