/*
 * Registers the fog component and its colour, cloud size, drift and density under their field
 * names.
 */
#include "engine/lighting/fog_2d.h"

namespace eng {

void Fog2D::describe(ClassBuilder& c) {
  c.field("color", &Fog2D::color)
      .field("size", &Fog2D::size)
      .field("speedX", &Fog2D::speedX)
      .field("speedY", &Fog2D::speedY)
      .field("density", &Fog2D::density);
}
GRUBBLES_COMPONENT(Fog2D)

}  // namespace eng
