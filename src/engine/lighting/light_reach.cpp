#include "engine/lighting/light_reach.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

// Rays pass this far (radians) either side of each wall corner: one stops at
// the wall, the other goes on past it, and the shadow's edge lies between.
constexpr float kCornerNudge = 1e-4f;
constexpr float kInfinity = std::numeric_limits<float>::infinity();

// A wall face the light can see, clipped to the light's square: x (or y) is
// `at`, the other coordinate runs from lo to hi.
struct Face {
  bool vertical = false;
  float at = 0, lo = 0, hi = 0;
  int box = 0;
};

// Distance along dir from origin to the edge of the square of half-width r.
float squareExit(Vec2 dir, float r) {
  float tx = std::abs(dir.x) > 1e-9f ? r / std::abs(dir.x) : kInfinity;
  float ty = std::abs(dir.y) > 1e-9f ? r / std::abs(dir.y) : kInfinity;
  return std::min(tx, ty);
}

// Distance along dir from origin to where the ray leaves box b (the origin is outside it).
float boxExit(Vec2 origin, Vec2 dir, const Bounds& b) {
  float tx = dir.x > 0 ? (b.max.x - origin.x) / dir.x : dir.x < 0 ? (b.min.x - origin.x) / dir.x : kInfinity;
  float ty = dir.y > 0 ? (b.max.y - origin.y) / dir.y : dir.y < 0 ? (b.min.y - origin.y) / dir.y : kInfinity;
  return std::min(tx, ty);
}

}  // namespace

void computeLightReach(Vec2 origin, float radius, std::span<const Bounds> walls, const LightReachSettings& settings,
                       std::vector<Vec2>& outline) {
  outline.clear();
  const float r = radius;
  const Vec2 low = origin - Vec2{r, r}, high = origin + Vec2{r, r};

  // Only the faces turned towards the light can stop it: a ray into a box
  // crosses one of them first.
  std::vector<Face> faces;
  for (int i = 0; i < static_cast<int>(walls.size()); ++i) {
    const Bounds& b = walls[static_cast<std::size_t>(i)];
    if (b.contains(origin)) continue;
    auto addVertical = [&](float x) {
      float lo = std::max(b.min.y, low.y), hi = std::min(b.max.y, high.y);
      if (x >= low.x && x <= high.x && lo < hi) faces.push_back({true, x, lo, hi, i});
    };
    auto addHorizontal = [&](float y) {
      float lo = std::max(b.min.x, low.x), hi = std::min(b.max.x, high.x);
      if (y >= low.y && y <= high.y && lo < hi) faces.push_back({false, y, lo, hi, i});
    };
    if (origin.x < b.min.x) addVertical(b.min.x);
    if (origin.x > b.max.x) addVertical(b.max.x);
    if (origin.y < b.min.y) addHorizontal(b.min.y);
    if (origin.y > b.max.y) addHorizontal(b.max.y);
  }
  if (faces.empty()) {
    outline = {{high.x, low.y}, high, {low.x, high.y}, low};
    return;
  }

  std::vector<float> angles;
  angles.reserve(faces.size() * 4 + 4);
  for (Vec2 corner : {Vec2{r, -r}, Vec2{r, r}, Vec2{-r, r}, Vec2{-r, -r}}) angles.push_back(std::atan2(corner.y, corner.x));
  for (const Face& f : faces) {
    // The lit strip inside a wall ends where the face's ends, moved into the
    // wall by the depth, are: a ray towards each holds that corner.
    const Bounds& b = walls[static_cast<std::size_t>(f.box)];
    float inward = 0;
    if (settings.wallDepth > 0) {
      float from = f.vertical ? origin.x : origin.y;
      float far = f.vertical ? (from < f.at ? b.max.x : b.min.x) : (from < f.at ? b.max.y : b.min.y);
      inward = std::clamp(far - f.at, -settings.wallDepth, settings.wallDepth);
    }
    for (float end : {f.lo, f.hi}) {
      Vec2 p = f.vertical ? Vec2{f.at, end} : Vec2{end, f.at};
      float a = std::atan2(p.y - origin.y, p.x - origin.x);
      angles.push_back(a - kCornerNudge);
      angles.push_back(a + kCornerNudge);
      if (inward != 0) {
        Vec2 deep = p + (f.vertical ? Vec2{inward, 0} : Vec2{0, inward});
        angles.push_back(std::atan2(deep.y - origin.y, deep.x - origin.x));
      }
    }
  }
  std::sort(angles.begin(), angles.end());

  outline.reserve(angles.size());
  for (float a : angles) {
    const Vec2 dir{std::cos(a), std::sin(a)};
    float reach = squareExit(dir, r);
    int hitBox = -1;
    float hitAlong = 0;
    for (const Face& f : faces) {
      float along = f.vertical ? dir.x : dir.y;
      if (along == 0) continue;
      float t = (f.at - (f.vertical ? origin.x : origin.y)) / along;
      if (t <= 0 || t >= reach) continue;
      float cross = f.vertical ? origin.y + t * dir.y : origin.x + t * dir.x;
      if (cross < f.lo || cross > f.hi) continue;
      reach = t;
      hitBox = f.box;
      hitAlong = std::abs(along);
    }
    if (hitBox >= 0 && settings.wallDepth > 0) {
      float into = boxExit(origin, dir, walls[static_cast<std::size_t>(hitBox)]);
      // The same depth measured square to the face keeps a lit face's edge straight.
      reach = std::min({reach + settings.wallDepth / hitAlong, into, squareExit(dir, r)});
    }
    outline.push_back(origin + dir * reach);
  }
}

}  // namespace eng
