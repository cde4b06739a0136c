#pragma once
// An on-screen stick for phones. A touch that begins inside the capture area
// (one half of the screen) holds the stick until it lifts; the knob follows it
// within the base circle. Everything is in screen pixels, y down, except the
// deflection, which has y up like the game world.
#include <cstdint>
#include <optional>

#include "engine/core/math.h"

namespace eng {

class VirtualJoystick {
 public:
  // Centre of the base and how far the knob travels (pixels).
  void setBase(Vec2 centre, float radius);
  // Where a touch has to begin to take the stick (pixels; y is the top edge).
  void setCaptureArea(Rect area);

  Vec2 centre() const { return centre_; }
  float radius() const { return radius_; }
  Rect captureArea() const { return area_; }

  // Touch routing; each returns whether this stick took or holds the touch.
  bool touchBegan(std::int64_t id, Vec2 pixels);
  bool touchMoved(std::int64_t id, Vec2 pixels);
  bool touchEnded(std::int64_t id);

  // Pushes the stick without a touch (the console); clamped to the unit circle.
  void setDeflection(float x, float y);
  // Lets go of the touch or the forced push: the stick returns to the middle.
  void release();

  float horizontal() const { return deflection_.x; }
  float vertical() const { return deflection_.y; }
  // Deflection in the unit circle, y up.
  Vec2 direction() const { return deflection_; }
  // Where to draw the knob (pixels).
  Vec2 knobPosition() const { return centre_ + Vec2{deflection_.x, -deflection_.y} * radius_; }
  // A touch holds the stick or the console pushes it.
  bool active() const { return touch_.has_value() || forced_; }

 private:
  void follow(Vec2 pixels);

  Vec2 centre_;
  float radius_ = 1;
  Rect area_;
  std::optional<std::int64_t> touch_;
  bool forced_ = false;
  Vec2 deflection_;
};

}  // namespace eng
