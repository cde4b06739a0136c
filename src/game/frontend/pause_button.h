#pragma once
// The on-screen pause button of the touch controls, on the HUD. Its button
// shows while the touch controls are in use and play runs, and a tap pauses
// the game as the "Pause" press does.
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class PauseButton : public eng::Component {
  GRUBBLES_COMPONENT_BODY(PauseButton)
  /// The button entity (a UIButton whose click calls PauseButton.pressed on this entity).
  eng::EntityRef button;

  /// Pauses the game (nothing while it is paused already).
  void pressed();

  void onFrame() override;
};

}  // namespace game
