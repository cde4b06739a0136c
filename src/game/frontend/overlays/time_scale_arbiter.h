#pragma once
// The one owner of the global time scale. Nothing else in the game sets
// eng::time()'s scale: screens and effects each ask for a scale under a key of
// their own, and the arbiter applies the smallest scale anyone asks for (1 when
// nobody asks). A pause (0) over the hourglass (0.25..1) therefore stands
// still, and when the pause closes the hourglass's slow motion is back; closing
// one screen can never unfreeze another that is still open.
//
// An effect asks while it runs and lets go when it ends (and, at the latest,
// when its owner goes):
//
//   timeScales().request("hourglass", std::max(speed / maxSpeed, 0.25f));  // every step
//   ...
//   timeScales().release("hourglass");                                      // effect over
//
// A screen does not ask itself: it derives from Overlay (overlay.h), says the
// scale it wants, and the overlay stack asks and lets go for it as the screen
// opens and closes. Every map and menu load starts again from nobody asking.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace game {

class TimeScaleArbiter {
 public:
  /// Sets or replaces what `key` asks for: 0 stands still, 1 is normal speed.
  /// A negative scale reads as 0, one that is not a number as 1.
  void request(std::string_view key, float scale);
  /// Drops what `key` asked for (nothing when it asked for nothing).
  void release(std::string_view key);
  /// What `key` asks for now, or a negative number when it asks for nothing.
  float requested(std::string_view key) const;
  /// Drops every request: the game runs at 1 again.
  void clear();
  /// The scale applied: the smallest one asked for, 1 without requests.
  float scale() const;

 private:
  /// Hands the scale to the engine's clocks (when an engine runs).
  void apply() const;
  std::vector<std::pair<std::string, float>> requests_;
};

/// The game's one arbiter.
TimeScaleArbiter& timeScales();

}  // namespace game
