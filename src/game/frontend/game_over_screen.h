#pragma once
// The game-over screen: the overlay the player's death switches on. It ends
// the run (the HUD and the touch sticks go, the music stops, the player's
// lasting data is written, the run can no longer be saved and its save file
// is deleted, so the menu offers no continue) and publishes GameOver, on
// which the statistics, high scores, achievements and the game-over advert
// act. Its two buttons retry the map (a fresh run) or return to the menu.
// The world goes on behind it: it asks for no time scale.
#include <optional>
#include <vector>

#include "engine/core/event_bus.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"
#include "game/frontend/overlays/overlay.h"

namespace game {

class GameOverScreen : public Overlay {
  GRUBBLES_COMPONENT_BODY(GameOverScreen)
  /// The HUD canvases, hidden while the screen shows.
  std::vector<eng::EntityRef> hudElements;
  /// The line with this game's result, hidden when the game set a record.
  eng::EntityRef thisRoundObj;
  /// The new-record sign, shown when the game entered the high-score table.
  eng::EntityRef newRecord;
  /// The map's music (a Music); found by class when unset.
  eng::EntityRef music;
  /// The rows of the score list (place 1 first); they show the table themselves.
  std::vector<eng::EntityRef> statObjList;
  /// The player's on-screen sticks, hidden with the run; the player's own when unset.
  eng::EntityRef moveJoystick;
  eng::EntityRef shootJoystick;

  /// The main-menu button.
  void mainMenuButton();
  /// The retry button: the same map and difficulty, a fresh run.
  void retryButton();
  /// The game over steps have run (once per screen).
  bool ended() const { return ended_; }

  std::optional<float> wantedTimeScale() const override { return std::nullopt; }

 protected:
  void overlayEntered() override;

 private:
  void endRun();
  eng::EventBus::Subscription placed_;
  bool ended_ = false;
};

}  // namespace game
