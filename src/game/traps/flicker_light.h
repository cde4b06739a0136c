#pragma once
// A light that flickers: every frame its Light2D takes an intensity drawn
// between minIntensity and maxIntensity from the presentation stream, so a
// flame's flicker never changes play.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace game {

class FlickerLight : public eng::Component {
  GRUBBLES_COMPONENT_BODY(FlickerLight)
  /// Intensity range of the flicker.
  float minIntensity = 0.6f;
  float maxIntensity = 1.2f;

  void onFrame() override;
};

}  // namespace game
