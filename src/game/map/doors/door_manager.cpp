/*
 * Remembers opened doors by entity name and opens them again when a continued run starts.
 * removeDoor reports each door through doorRemoved; onStart later matches the saved names against
 * the tagged descendants.
 */
#include "game/map/doors/door_manager.h"

#include "engine/core/content_error.h"
#include "engine/scene/entity.h"
#include "game/map/doors/door.h"

namespace game {

namespace {
const std::string kDoorTag = "Door";
}

void DoorManager::describe(eng::ClassBuilder& c) {
  c.field("activeDoorsList", &DoorManager::activeDoorsList)
      .field("removedDoorsList", &DoorManager::removedDoorsList)
      .saved({"removedDoorsList"});
}
GRUBBLES_COMPONENT(DoorManager)

void DoorManager::addDoorsToList(const eng::Entity& parent, std::vector<eng::EntityRef>& list) {
  for (eng::Entity* child : parent.children()) {
    if (child->compareTag(kDoorTag)) list.emplace_back(child);
    addDoorsToList(*child, list);
  }
}

// Stops the load on a tagged entity without a Door, which onStart would otherwise pass over
// silently.
void DoorManager::onCreate() {
  // A continued run opens its saved doors through their Door components.
  std::vector<eng::EntityRef> tagged;
  addDoorsToList(entity(), tagged);
  for (const eng::EntityRef& r : tagged)
    if (eng::Entity* e = r.get(); e && !e->get<Door>())
      throw eng::ContentError(e->name() + ": DoorManager",
                              "tagged \"Door\" under the door manager but carries no Door or KeyDoor");
}

void DoorManager::doorRemoved(const eng::Entity& door) { removedDoorsList.push_back(door.name()); }

void DoorManager::onStart() {
  activeDoorsList.clear();
  addDoorsToList(entity(), activeDoorsList);
  // removeLoadedDoor adds nothing to removedDoorsList. Calling removeDoor here would append to the
  // vector being walked and invalidate the loop's iterators.
  for (const std::string& name : removedDoorsList) {
    for (const eng::EntityRef& r : activeDoorsList) {
      eng::Entity* e = r.get();
      if (!e || e->name() != name) continue;
      // Only the first door of that name; a name with no door is skipped.
      if (auto* door = e->get<Door>(); door && !door->removed) door->removeLoadedDoor();
      break;
    }
  }
}

}  // namespace game
