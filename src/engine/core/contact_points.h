#pragma once
// The points where two colliders touch: at most two in 2D, held in place so
// reporting a contact allocates nothing. Physics fills them; components read
// them from their contact events.
#include <array>
#include <cstddef>

#include "engine/core/math.h"

namespace eng {

/// Reads like a small vector.
class ContactPoints {
 public:
  static constexpr int kMax = 2;
  /// Adds a point; beyond kMax points are ignored.
  void push_back(Vec2 p) {
    if (count_ < kMax) points_[count_++] = p;
  }
  bool empty() const { return count_ == 0; }
  std::size_t size() const { return static_cast<std::size_t>(count_); }
  Vec2 front() const { return points_[0]; }
  Vec2 operator[](std::size_t i) const { return points_[i]; }
  const Vec2* begin() const { return points_.data(); }
  const Vec2* end() const { return points_.data() + count_; }

 private:
  std::array<Vec2, kMax> points_{};
  int count_ = 0;
};

}  // namespace eng
