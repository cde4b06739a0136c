/*
 * Opens cracked walls hit by a blast and keeps them open in a continued run. removeWall leaves
 * debris, adds the wall's name to its manager's list and clears the doorway; on a later start the
 * manager matches those names against its direct children and calls remove on them.
 */
#include "game/map/doors/exploadable_wall.h"

#include "engine/app/engine.h"
#include "engine/core/content_error.h"
#include "engine/scene/entity.h"
#include "game/map/doors/doorway.h"

namespace game {

using eng::engine;

void ExploadableWallScript::describe(eng::ClassBuilder& c) {
  c.field("exploadingWallParticles", &ExploadableWallScript::exploadingWallParticles)
      .operation("removeWall", &ExploadableWallScript::removeWall)
      .operation("remove", &ExploadableWallScript::remove);
}
GRUBBLES_COMPONENT(ExploadableWallScript)

void ExploadableWallScript::onCreate() {
  // An empty name is allowed and means no debris.
  if (!exploadingWallParticles.empty() && !engine().templates.contains(exploadingWallParticles))
    throw eng::ContentError(objectName(entity(), "ExploadableWallScript"),
                            "no debris template named \"" + exploadingWallParticles + "\" (exploadingWallParticles)");
}

void ExploadableWallScript::removeWall() {
  // Two blasts in one frame reach the wall twice; it goes, and is listed, once.
  if (removed_) return;
  removed_ = true;
  spawnEffect(exploadingWallParticles, entity());
  // With no manager above it the wall still opens, but it is not recorded for a continued run.
  if (eng::Entity* parent = entity().parent())
    if (auto* manager = parent->getInParent<ExplodableWallManager>())
      manager->removedDoorsList.push_back(entity().name());
  clearDoorway(entity());
}

// Leaves the manager's list alone: the name is already there, and onStart is walking that list as
// it calls this.
void ExploadableWallScript::remove() {
  removed_ = true;
  world().destroy(&entity());
}

void ExplodableWallManager::describe(eng::ClassBuilder& c) {
  c.field("activeDoorsList", &ExplodableWallManager::activeDoorsList)
      .field("removedDoorsList", &ExplodableWallManager::removedDoorsList)
      .saved({"removedDoorsList"});
}
GRUBBLES_COMPONENT(ExplodableWallManager)

void ExplodableWallManager::addDoorsToList(const eng::Entity& parent, std::vector<eng::EntityRef>& list) {
  for (eng::Entity* child : parent.children()) list.emplace_back(child);
}

void ExplodableWallManager::onStart() {
  activeDoorsList.clear();
  addDoorsToList(entity(), activeDoorsList);
  for (const std::string& name : removedDoorsList)
    for (const eng::EntityRef& r : activeDoorsList) {
      eng::Entity* e = r.get();
      if (!e || e->name() != name) continue;
      if (auto* wall = e->get<ExploadableWallScript>()) wall->remove();
      // Only the first child of that name is tried, so wall names should be unique under their
      // manager.
      break;
    }
}

}  // namespace game
