#pragma once
// In each map: applies the stored graphics settings to the map's
// PostProcessVolume when the map starts: bloom on when "Bloom" is "Enabled"
// (a map's default is "Disabled"), and the colour grading's brightness from
// "brightness" (default 0; a value that is no number or outside 0..10 reads
// as 0), and the player's UI scale and screen-shake strength.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class QualitySettings : public eng::Component {
  GRUBBLES_COMPONENT_BODY(QualitySettings)
  /// The PostProcessVolume entity; when unset, the main camera's.
  eng::EntityRef volume;

  void setBloom(bool active);

  void onStart() override;
};

}  // namespace game
