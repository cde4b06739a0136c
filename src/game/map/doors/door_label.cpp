#include "game/map/doors/door_label.h"

namespace game {

namespace {
/// Space between the door's box and the nearer edge of its label, world units.
constexpr float kLabelGap = 0.06f;
/// How far past the door's centre the player must be before the label changes side, world units.
constexpr float kFlipMargin = 0.04f;
}  // namespace

void DoorLabelSide::follow(float playerY, float doorY) {
  if (playerY > doorY + kFlipMargin) below_ = true;
  if (playerY < doorY - kFlipMargin) below_ = false;
}

eng::Vec2 doorLabelPosition(const eng::Rect& door, float textHeight, bool below) {
  const float clear = kLabelGap + textHeight / 2;
  return {door.x + door.w / 2, below ? door.y - clear : door.y + door.h + clear};
}

}  // namespace game
