#pragma once
// The light everywhere in a map (one per map): night in the House is a low
// intensity. A map without one is drawn unlit, as its sprites are coloured.
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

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
  /// Physics layers whose solid colliders stop the lights (their boxes cast the shadows).
  std::vector<std::string> shadowLayers{"Walls"};
  /// How far light enters a wall it falls on, world units, so the lit face shows.
  float wallLightDepth = 0.12f;

  void setIntensity(float value) { intensity = value; }
  /// Index of unlitFromLayer, INT_MAX when it is empty or unknown (with a warning).
  int unlitLayerIndex() const;
  /// Physics layer mask of shadowLayers (an unknown name warns once and is left out).
  std::uint32_t shadowLayerMask() const;

 private:
  mutable std::string cachedName_;
  mutable int cachedIndex_ = INT_MAX;
  mutable std::vector<std::string> cachedShadowLayers_;
  mutable std::uint32_t cachedShadowMask_ = 0;
};

}  // namespace eng
