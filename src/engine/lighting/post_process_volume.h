#pragma once
// The screen effects of a map: bloom and colour grading. The first enabled
// volume on an active entity applies; the hourglass power-up desaturates
// through it and the brightness preference lands in it.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class PostProcessVolume : public Component {
  GRUBBLES_COMPONENT_BODY(PostProcessVolume)
  bool bloom = false;
  /// Brightness (0..1) above which colours glow.
  float bloomThreshold = 0.8f;
  /// Strength of the glow.
  float bloomIntensity = 1;
  /// -100 = grey, 0 = as drawn, 100 = twice as colourful.
  float saturation = 0;
  /// Percent brighter (negative darker); 0 = as drawn.
  float brightness = 0;
  /// -100 = flat grey, 0 = as drawn, 100 = twice the contrast.
  float contrast = 0;
  /// 0..1: red and blue fringes towards the screen edges.
  float chromaticAberration = 0;

  void setBloom(bool on) { bloom = on; }
  void setSaturation(float value) { saturation = value; }
  void setBrightness(float value) { brightness = value; }
  void setChromaticAberration(float value) { chromaticAberration = value; }
};

}  // namespace eng
