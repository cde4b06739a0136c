#pragma once
// A screen shown over play, such as the pause screen or the game-over screen
// (menus and minigame panels are screens of the same kind). An overlay is open exactly while
// its component is live (its entity switched on): switching the entity on
// pushes it on the overlay stack, switching it off (or destroying it, or
// leaving the scene) takes it off, wherever it sits in the stack. The stack
// hands the scale it wants to the time-scale arbiter and tells the player
// whether play stands still.
//
//   class PauseScreen : public Overlay {
//     std::optional<float> wantedTimeScale() const override { return 0.0f; }
//     void overlayEntered() override { ... }  // pushed: show the first panel
//   };
//   overlays().push(pauseScreen);  // or switch its entity on
//   overlays().pop();              // or switch it off
//
// A subclass that overrides onActivate or onDeactivate calls this class's first.
#include <optional>

#include "engine/scene/component.h"

namespace game {

class OverlayStack;

class Overlay : public eng::Component {
 public:
  /// The time scale play runs at while this overlay is open (0 stands still);
  /// none leaves the time alone (the game over lets the world run on behind it).
  virtual std::optional<float> wantedTimeScale() const { return 0.0f; }
  /// While open, the player reads no input and does not move.
  virtual bool stopsGame() const { return true; }
  /// On the overlay stack now.
  bool isOpen() const { return open_; }

  void onActivate() override;
  void onDeactivate() override;

 protected:
  /// Just pushed on the stack (its entity is on).
  virtual void overlayEntered() {}
  /// Just taken off the stack (its entity is off or going).
  virtual void overlayExited() {}

 private:
  friend class OverlayStack;
  bool open_ = false;
};

}  // namespace game
