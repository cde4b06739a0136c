#pragma once
// One per map: decides when the map opens whether this is a fresh run or a
// continued one, and restores the saved run before anything starts.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace game {

class LoadScript : public eng::Component {
  GRUBBLES_COMPONENT_BODY(LoadScript)
  /// A restore happened; the path-finding graphs must be rebuilt to match
  /// the restored doors and walls once the map's path-finding service runs.
  bool graphRescanPending() const { return graphRescan_; }

  void onCreate() override;
  void onStart() override;
  void onFrame() override;

 private:
  bool graphRescan_ = false;
};

/// Hides decoration that only the high-quality setting shows.
class HQObjects : public eng::Component {
  GRUBBLES_COMPONENT_BODY(HQObjects)
  void onStart() override;
};

}  // namespace game
