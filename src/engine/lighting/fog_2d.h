#pragma once
// Drifting fog over the whole picture (under the HUD) while the component is
// enabled on an active entity. The clouds hang in the world, so they stay put
// as the camera moves, and drift with game time.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class Fog2D : public Component {
  GRUBBLES_COMPONENT_BODY(Fog2D)
  /// Fog colour; alpha scales how much it covers. The fog is not lit, so night maps want a dark one.
  Color color;
  /// Scale of the cloud pattern; 1 = clouds about two world units across.
  float size = 1;
  /// Drift to the right, world units per second.
  float speedX = 0.2f;
  /// Drift upwards, world units per second.
  float speedY = 0;
  /// Thickness of the clouds; 0 = clear, 2 = light patchy mist, 10 = dense clouds.
  float density = 2;
};

}  // namespace eng
