#pragma once
// The map's registry of built traps (one per map, on the entity tagged
// "TrapManager"). Traps list themselves when they start; they leave it by
// the TrapRemoved event however they go, and a destroyed entity counts as
// gone whatever told it. The map's explosive barrels are traps too: the
// registry lists those it finds when it starts, and placing one lists it.
#include <vector>

#include "engine/core/event_bus.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class TrapManager : public eng::Component {
  GRUBBLES_COMPONENT_BODY(TrapManager)
  /// Every built trap's entity, in the order they were built.
  std::vector<eng::EntityRef> trapList;

  /// The map's registry, or null outside a map.
  static TrapManager* Instance();

  /// Lists a trap (once).
  void addTrap(eng::Entity* trap);
  void removeTrap(eng::Entity* trap);
  /// Traps listed now.
  int count();
  /// The listed traps that are still there.
  const std::vector<eng::EntityRef>& traps();

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void prune();
  eng::EventBus::Subscription removed_;
};

}  // namespace game
