#pragma once
// The light everywhere in a map (one per map): night in the House is a low
// intensity. A map without one is drawn unlit, as its sprites are coloured.
#include <climits>
#include <string>

#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class GlobalLight2D : public Component {
  GRUBBLES_COMPONENT_BODY(GlobalLight2D)
  /// Colour of the ambient light.
  Color color;
  /// 0 = dark but for the lights, 1 = as drawn.
  float intensity = 1;
  /// Sorting layer from which up sprites skip the lighting (labels, markers); empty = none.
  std::string unlitFromLayer;

  void setIntensity(float value) { intensity = value; }
  /// Index of unlitFromLayer, INT_MAX when it is empty or unknown (with a warning).
  int unlitLayerIndex() const;

 private:
  mutable std::string cachedName_;
  mutable int cachedIndex_ = INT_MAX;
};

}  // namespace eng
