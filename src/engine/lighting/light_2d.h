#pragma once
// A light at its entity: a point light, or a cone along the entity's facing
// (a flashlight on a child of the player). It shines while the component is
// enabled and its entity active, and only in a map with a GlobalLight2D.
// Walls (the map light's shadow layers) stop it unless castsShadows is off.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class Light2D : public Component {
  GRUBBLES_COMPONENT_BODY(Light2D)
  /// Light colour; alpha scales the intensity.
  Color color;
  /// Brightness at the centre; 1 shows lit sprites as drawn, up to 2 brightens them.
  float intensity = 1;
  /// Reach of the light, world units (not scaled with the entity).
  float radius = 3;
  /// Full cone angle at full brightness, degrees; 360 = all round.
  float innerAngle = 360;
  /// Full cone angle where the light has faded out, degrees; 360 = a point light.
  float outerAngle = 360;
  /// Exponent of the fade from centre to radius: 1 linear, higher keeps the light nearer the centre.
  float falloff = 1;
  /// Off lets the light pass through walls (a glow that should show over them).
  bool castsShadows = true;

  void setIntensity(float value) { intensity = value; }
  void setColor(Color value) { color = value; }
};

}  // namespace eng
