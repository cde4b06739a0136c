#pragma once
// Cracked walls: barriers (tagged "Exploadable Wall", with a solid collider)
// that only an explosion opens, whatever set it off. The blast calls
// removeWall() on each wall it touches; the wall leaves debris, its name goes
// into the saved list of its ExplodableWallManager, and the path graph over
// it is tested again so Grubbles walk through the gap. A continued run
// removes the listed walls at start, quietly.
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"
#include "game/common/damage_target.h"

namespace game {

class ExploadableWallScript : public eng::Component, public RemovableWall {
  GRUBBLES_COMPONENT_BODY(ExploadableWallScript)
  /// Template of the debris played where the wall stood.
  std::string exploadingWallParticles = "WallDebris";

  /// Blown up: debris, saved list, path graph; a second call does nothing.
  void removeWall() override;
  /// Removes the wall with no effect (restoring a continued run).
  void remove();

  void onCreate() override;

 private:
  bool removed_ = false;
};

/// The direct parent of a map's cracked walls; keeps the names of the walls
/// blown up in this run in the run save.
class ExplodableWallManager : public eng::Component {
  GRUBBLES_COMPONENT_BODY(ExplodableWallManager)
  /// The manager's direct children, gathered at start.
  std::vector<eng::EntityRef> activeDoorsList;
  /// Entity names of the walls blown up in this run (saved).
  std::vector<std::string> removedDoorsList;

  /// Appends the direct children of `parent` to `list`.
  static void addDoorsToList(const eng::Entity& parent, std::vector<eng::EntityRef>& list);

  void onStart() override;
};

}  // namespace game
