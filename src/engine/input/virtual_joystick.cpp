#include "engine/input/virtual_joystick.h"

#include <algorithm>

namespace eng {

namespace {

Vec2 clampToUnitCircle(Vec2 v) { return v.lengthSquared() > 1 ? v.normalized() : v; }

}  // namespace

void VirtualJoystick::setBase(Vec2 centre, float radius) {
  centre_ = centre;
  // A zero radius would divide by zero; one pixel is the smallest usable stick.
  radius_ = std::max(radius, 1.0f);
}

void VirtualJoystick::setCaptureArea(Rect area) { area_ = area; }

bool VirtualJoystick::touchBegan(std::int64_t id, Vec2 pixels) {
  // An area never set up (zero size) captures nothing, not the corner pixel.
  if (touch_ || area_.w <= 0 || area_.h <= 0 || !area_.contains(pixels)) return false;
  touch_ = id;
  forced_ = false;
  follow(pixels);
  return true;
}

bool VirtualJoystick::touchMoved(std::int64_t id, Vec2 pixels) {
  if (touch_ != id) return false;
  follow(pixels);
  return true;
}

bool VirtualJoystick::touchEnded(std::int64_t id) {
  if (touch_ != id) return false;
  release();
  return true;
}

void VirtualJoystick::setDeflection(float x, float y) {
  deflection_ = clampToUnitCircle({x, y});
  forced_ = true;
}

void VirtualJoystick::release() {
  touch_.reset();
  forced_ = false;
  deflection_ = {};
}

void VirtualJoystick::follow(Vec2 pixels) {
  Vec2 offset = (pixels - centre_) / radius_;
  deflection_ = clampToUnitCircle({offset.x, -offset.y});
}

}  // namespace eng
