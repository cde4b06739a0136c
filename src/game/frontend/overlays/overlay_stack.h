#pragma once
// The screens open over play, in the order they opened (the last one on top).
// Overlays join and leave it as their entities switch on and off (overlay.h).
// The stack asks the time-scale arbiter for the smallest scale its overlays
// want, under one key, and lets go when none wants one; the player asks it
// whether play stands still.
//
// Presses: one press of a button is acted on once. Whoever acts on a press
// takes it with takePress, and later askers in the same frame see nothing, so
// one Escape cannot close one screen and open another, and one press of the
// trap-menu key cannot close the menu and open it again. In the frame an
// overlay opened or closed, no one gets a press at all. While an overlay is
// open, only the top one is given presses that the overlays ask for.
#include <string>
#include <string_view>
#include <vector>

namespace game {

class Overlay;

class OverlayStack {
 public:
  /// Opens `overlay`: switches its entity on, which puts it on top.
  void push(Overlay& overlay);
  /// Closes the top overlay (nothing when none is open).
  void pop();
  /// Closes `overlay` wherever it sits: switches its entity off.
  void close(Overlay& overlay);

  Overlay* top() const { return open_.empty() ? nullptr : open_.back(); }
  bool empty() const { return open_.empty(); }
  int size() const { return static_cast<int>(open_.size()); }
  /// An open overlay stops play (the player reads no input and stands still).
  bool gameStopped() const;

  /// True once for a press of `button` that went down this frame: the first
  /// caller takes it. False for everyone in a frame an overlay opened or closed.
  bool takePress(std::string_view button);
  /// The same for an overlay: only the top one may take a press.
  bool takePress(std::string_view button, const Overlay& asker);
  /// The gamepad's B, which steps back out of the top overlay as Escape does
  /// with the keys; taken once, by the top overlay only, like a press.
  bool takeBack(const Overlay& asker);

  /// Asks the arbiter again after an open overlay changed the scale it wants.
  void refreshTimeScale();
  /// Forgets the frames of the last change and the presses taken: a new run
  /// of the application counts its frames from 0 again.
  void forgetFrames();

  /// Key under which the stack asks the arbiter for its overlays' scale.
  static constexpr const char* kTimeScaleKey = "overlays";

 private:
  friend class Overlay;
  void entered(Overlay& overlay);
  void left(Overlay& overlay);
  void changed();
  long frame() const;
  /// Marks `button`'s press of this frame taken; false when it already was or an overlay changed.
  bool take(std::string_view button);
  static constexpr const char* kBackPress = "gamepad b";

  std::vector<Overlay*> open_;
  /// Frame count of the last open or close.
  long changedFrame_ = -1;
  /// Frame count for which `taken_` lists the presses already acted on.
  long takenFrame_ = -1;
  std::vector<std::string> taken_;
};

/// The game's one overlay stack.
OverlayStack& overlays();

}  // namespace game
