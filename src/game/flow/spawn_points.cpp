/*
 * Checks spawn points when they are created and moves them, one group at a time, from a waiting
 * list to the active list. The start opens group 0; later calls to addActiveSpawnPoints open
 * further groups by their id. A moved reference leaves the waiting list, so opening a group again
 * cannot enter it twice. Code that draws from the active list calls forgetGonePoints first,
 * because entities can go away while they are still listed.
 */
#include "game/flow/spawn_points.h"

#include <algorithm>

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/effects/particle_system.h"
#include "engine/scene/entity.h"

namespace game {

void SpawnPoint::describe(eng::ClassBuilder& c) {
  c.field("spawnPointID", &SpawnPoint::spawnPointID)
      .field("floor", &SpawnPoint::floor)
      .field("remove", &SpawnPoint::remove)
      .field("dust", &SpawnPoint::dust)
      .operation("playParticles", &SpawnPoint::playParticles);
}
GRUBBLES_COMPONENT(SpawnPoint)

void SpawnPoint::onCreate() {
  // Tested before the general negative check so that a group left out gets its own message. A
  // written -1 is indistinguishable from a missing one and is reported the same way.
  if (spawnPointID == kNoGroup)
    throw eng::ContentError(entity().name(),
                            "SpawnPoint.spawnPointID is missing: every spawn point names its group (0 for the "
                            "starting area)");
  if (spawnPointID < 0)
    throw eng::ContentError(entity().name(),
                            "SpawnPoint.spawnPointID must be 0 or more, not " + std::to_string(spawnPointID));
  if (floor < kLowestFloor || floor > kHighestFloor)
    throw eng::ContentError(entity().name(), "SpawnPoint.floor must be -1..4, not " + std::to_string(floor));
}

void SpawnPoint::playParticles() {
  if (eng::Entity* d = dust.get())
    if (auto* ps = d->get<eng::ParticleSystem>()) ps->play();
}

void SpawnPointManager::describe(eng::ClassBuilder& c) {
  c.field("spawnPoints", &SpawnPointManager::spawnPoints)
      .field("activeSpawnPoints", &SpawnPointManager::activeSpawnPoints)
      .operation("addActiveSpawnPoints", &SpawnPointManager::addActiveSpawnPoints)
      .operation("activeCount", &SpawnPointManager::activeCount);
}
GRUBBLES_COMPONENT(SpawnPointManager)

void SpawnPointManager::onCreate() {
  for (std::size_t i = 0; i < spawnPoints.size(); ++i) {
    eng::Entity* p = spawnPoints[i].get();
    if (!p)
      throw eng::ContentError(entity().name(),
                              "SpawnPointManager.spawnPoints[" + std::to_string(i) + "] links no entity");
    if (!p->get<SpawnPoint>())
      throw eng::ContentError(entity().name(), "SpawnPointManager.spawnPoints[" + std::to_string(i) + "] (\"" +
                                                   p->name() + "\") carries no SpawnPoint");
  }
}

void SpawnPointManager::onStart() { addActiveSpawnPoints(0); }

void SpawnPointManager::addActiveSpawnPoints(int id) {
  auto inGroup = [id](const eng::EntityRef& r) {
    // A reference whose entity is gone matches no group, so it stays in the waiting list.
    const eng::Entity* e = r.get();
    const SpawnPoint* p = e ? e->get<SpawnPoint>() : nullptr;
    return p && p->spawnPointID == id;
  };
  // stable_partition keeps both sides in their order: the rest stays, the group moves.
  auto moved =
      std::stable_partition(spawnPoints.begin(), spawnPoints.end(), [&](const auto& r) { return !inGroup(r); });
  // Tells a group opened earlier, which is no cause for a warning, from one that has no points at
  // all.
  const bool opened = std::any_of(activeSpawnPoints.begin(), activeSpawnPoints.end(), inGroup);
  if (moved == spawnPoints.end() && !opened &&
      std::find(warnedEmptyGroups_.begin(), warnedEmptyGroups_.end(), id) == warnedEmptyGroups_.end()) {
    warnedEmptyGroups_.push_back(id);
    eng::logWarning("SpawnPointManager \"" + entity().name() + "\": spawn-point group " + std::to_string(id) +
                    " has no points; opening it adds none");
  }
  // Copies the group before the erase cuts it off. With waiting groups 0, 2, 0, 3 and id 0, the
  // partition gives 2, 3, 0, 0; the last two are appended here and 2, 3 remain.
  activeSpawnPoints.insert(activeSpawnPoints.end(), moved, spawnPoints.end());
  spawnPoints.erase(moved, spawnPoints.end());
}

void SpawnPointManager::forgetGonePoints() {
  auto gone = [](const eng::EntityRef& r) {
    const eng::Entity* e = r.get();
    return !e || !e->get<SpawnPoint>();
  };
  // Keeps the remaining points in the order they were opened, but shifts their indexes, so an
  // index taken earlier must not be reused.
  activeSpawnPoints.erase(std::remove_if(activeSpawnPoints.begin(), activeSpawnPoints.end(), gone),
                          activeSpawnPoints.end());
}

}  // namespace game
