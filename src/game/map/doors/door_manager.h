#pragma once
// The common parent of a map's doors. It keeps, in the run save, the entity
// names of the doors opened in this run, and when the map starts removes
// those doors again (the first door of each saved name), so a continued run
// starts with the same rooms open and their spawn groups active.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class DoorManager : public eng::Component {
  GRUBBLES_COMPONENT_BODY(DoorManager)
  /// Every descendant tagged "Door", gathered at start (depth first, in child order).
  std::vector<eng::EntityRef> activeDoorsList;
  /// Entity names of the doors opened in this run (saved).
  std::vector<std::string> removedDoorsList;

  /// Appends every descendant of `parent` tagged "Door" to `list`, depth
  /// first, a tagged entity before its own descendants.
  static void addDoorsToList(const eng::Entity& parent, std::vector<eng::EntityRef>& list);
  /// Records an opened door.
  void doorRemoved(const eng::Entity& door);

  void onCreate() override;
  void onStart() override;
};

}  // namespace game
