#pragma once
// Small 2D math for the whole game. Positions are in world units, up on the
// screen is +y, and rotations are degrees counter-clockwise with 0 facing up.
#include <algorithm>
#include <cmath>

namespace eng {

struct Vec2 {
  float x = 0;
  float y = 0;

  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  constexpr Vec2& operator+=(Vec2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vec2& operator-=(Vec2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vec2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr bool operator==(const Vec2&) const = default;

  float length() const { return std::sqrt(x * x + y * y); }
  constexpr float lengthSquared() const { return x * x + y * y; }
  // A zero vector stays zero: a NaN would poison positions and physics.
  Vec2 normalized() const {
    float len = length();
    return len > 1e-9f ? Vec2{x / len, y / len} : Vec2{};
  }
};

constexpr Vec2 operator*(float s, Vec2 v) { return v * s; }
constexpr float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float distance(Vec2 a, Vec2 b) { return (a - b).length(); }
// False when either coordinate is NaN or infinite.
inline bool isFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

struct Vec3 {
  float x = 0;
  float y = 0;
  float z = 0;
};

struct Rect {
  float x = 0;  ///< Left edge.
  float y = 0;  ///< Bottom edge in world space, top edge in screen space.
  float w = 0;
  float h = 0;
  constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

// True when the box spanning a and b, grown by pad on every side, lies wholly
// outside r: such a line or particle can be left undrawn.
constexpr bool boxOutside(Vec2 a, Vec2 b, float pad, const Rect& r) {
  return std::max(a.x, b.x) + pad < r.x || std::min(a.x, b.x) - pad > r.x + r.w || std::max(a.y, b.y) + pad < r.y ||
         std::min(a.y, b.y) - pad > r.y + r.h;
}

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr bool operator==(const Color&) const = default;
};

inline constexpr float kRadToDeg = 57.29578f;
inline constexpr float kDegToRad = 1.0f / 57.29578f;

// Facing angle of a direction, 0 = up: atan2(y, x) in degrees minus 90.
inline float facingAngle(Vec2 dir) { return std::atan2(dir.y, dir.x) * kRadToDeg - 90.0f; }

// The up vector turned by a rotation in degrees.
inline Vec2 facingDirection(float degrees) {
  float r = degrees * kDegToRad;
  return {-std::sin(r), std::cos(r)};
}

inline Vec2 rotate(Vec2 v, float degrees) {
  float r = degrees * kDegToRad, c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace eng
