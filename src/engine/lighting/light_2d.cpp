/*
 * Registers the light component with its colour, shape, fade and shadow fields, plus setIntensity
 * and setColor as operations that can be invoked by name.
 */
#include "engine/lighting/light_2d.h"

namespace eng {

void Light2D::describe(ClassBuilder& c) {
  c.field("color", &Light2D::color)
      .field("intensity", &Light2D::intensity)
      .field("radius", &Light2D::radius)
      .field("innerAngle", &Light2D::innerAngle)
      .field("outerAngle", &Light2D::outerAngle)
      .field("falloff", &Light2D::falloff)
      .field("castsShadows", &Light2D::castsShadows)
      .operation("setIntensity", &Light2D::setIntensity)
      .operation("setColor", &Light2D::setColor);
}
GRUBBLES_COMPONENT(Light2D)

}  // namespace eng
