#pragma once
// The 2D lighting of one frame as the renderer takes it: an ambient level over
// the whole world plus point and cone lights added on top. The lit picture is
// the world's colours multiplied by that light, so white light at intensity 1
// shows sprites as drawn and light above 1 brightens them (up to twice).
// A light that walls stop carries the outline of where it still reaches.
#include <climits>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct Light2DDraw {
  Vec2 position;           ///< Centre of the light, world units.
  float radius = 1;        ///< Reach of the light, world units; nothing is lit beyond it.
  Color color;             ///< Light colour; alpha scales the intensity.
  float intensity = 1;     ///< Brightness at the centre; 1 shows lit sprites as drawn.
  float innerAngle = 360;  ///< Full cone angle at full brightness, degrees; 360 = point light.
  float outerAngle = 360;  ///< Full cone angle where the light has faded out, degrees.
  float direction = 0;     ///< Cone axis, degrees counter-clockwise, 0 = up.
  float falloff = 1;       ///< Exponent of the fade from centre to radius: 1 linear, higher tighter.
  /// Where the light reaches past the walls: points in world units, counter-clockwise round
  /// position, inside the square of half-width radius. Empty lights the whole square.
  std::vector<Vec2> reach;
};

struct LightingState {
  bool enabled = false;             ///< Off draws the world exactly as its sprites are coloured.
  Color ambientColor;               ///< Light everywhere before the lights add theirs.
  float ambientIntensity = 1;       ///< Multiplies the ambient colour; 0 = dark, 1 = as drawn.
  std::vector<Light2DDraw> lights;  ///< Added on top of the ambient light.
  int unlitFromLayer = INT_MAX;     ///< Sorting layers at or above this index skip the lighting.
};

}  // namespace eng
