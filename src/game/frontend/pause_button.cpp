/*
 * Checks each frame whether the button should show, and passes a tap on to the current player. It
 * holds no pause state of its own; the player's stopped() decides both.
 */
#include "game/frontend/pause_button.h"

#include "engine/app/engine.h"
#include "engine/scene/entity.h"
#include "game/frontend/overlays/overlay_stack.h"
#include "game/player/player_script.h"

namespace game {

void PauseButton::describe(eng::ClassBuilder& c) {
  c.field("button", &PauseButton::button).operation("pressed", &PauseButton::pressed);
}
GRUBBLES_COMPONENT(PauseButton)

void PauseButton::onFrame() {
  eng::Entity* b = button.get();
  if (!b) return;
  PlayerScript* player = PlayerScript::current();
  const bool show = eng::engine().touchControlsWanted() && player && !player->stopped();
  // The entity is switched only when its state differs from the wanted one, not every frame.
  if (b->activeSelf() != show) b->setActive(show);
}

void PauseButton::pressed() {
  PlayerScript* player = PlayerScript::current();
  if (player && !player->stopped()) player->setPaused(true);
}

}  // namespace game
