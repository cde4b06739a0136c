#pragma once
// Where an on-screen stick belongs: while its entity is active and touch
// controls are in use, the engine draws that stick of Input (the move stick
// on the left half, the shoot stick on the right). A scene without one, such
// as the main menu, shows no sticks; the player's touch controls carry both.
#include <string>

#include "engine/input/virtual_joystick.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class TouchStick : public Component {
  GRUBBLES_COMPONENT_BODY(TouchStick)
  /// "move" or "shoot"; anything else is refused when the entity is built.
  std::string stick = "move";

  void onCreate() override;
  /// The stick of Input this component shows.
  const VirtualJoystick& joystick() const;
};

class Renderer;
class World;

/// Draws the sticks of the active TouchSticks, when touch controls are in use.
void drawTouchSticks(World& world, Renderer& renderer);

}  // namespace eng
