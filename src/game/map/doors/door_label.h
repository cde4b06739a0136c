#pragma once
// Where a door's price or key text stands while the player is at the door:
// upright, just clear of the door's solid box, above or below it on the side
// away from the player. A player at a door in an east-west wall stands north
// or south of it, so the text goes to the far side of the wall; at a door in
// a north-south wall the player stands beside it, and the text goes past the
// end the player is farther from. Either way it never covers the player.
#include "engine/core/math.h"

namespace game {

/// Which side of a door the label takes; kept while the player hovers about
/// the door's middle, so the text does not flicker from side to side.
class DoorLabelSide {
 public:
  /// The player's height (world units) has changed: flips the side once the
  /// player is clearly above or below the door's centre `doorY`.
  void follow(float playerY, float doorY);
  bool below() const { return below_; }

 private:
  bool below_ = false;
};

/// The label's centre (world units) for a door whose solid box is `door`
/// and a label of `textHeight` world units, on side `below` (else above).
eng::Vec2 doorLabelPosition(const eng::Rect& door, float textHeight, bool below);

}  // namespace game
