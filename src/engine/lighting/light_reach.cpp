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

using Face = LightReachBuffers::Face;
using Ray = LightReachBuffers::Ray;

// The ray at `angle` towards `towards` (a point away from the origin), turned
// by `turn` (0 or ±kCornerNudge, whose cosine is 1 in floats); the direction
// comes from the point, not from sine and cosine.
Ray rayTowards(Vec2 towards, float angle, float turn) {
  const float length = std::sqrt(towards.x * towards.x + towards.y * towards.y);
  if (!(length > 0)) return {angle + turn, {std::cos(angle + turn), std::sin(angle + turn)}};
  const Vec2 d{towards.x / length, towards.y / length};
  return {angle + turn, {d.x - d.y * turn, d.y + d.x * turn}};
}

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
  LightReachBuffers buffers;
  computeLightReach(origin, radius, walls, settings, outline, buffers);
}

void computeLightReach(Vec2 origin, float radius, std::span<const Bounds> walls, const LightReachSettings& settings,
                       std::vector<Vec2>& outline, LightReachBuffers& buffers) {
  outline.clear();
  const float r = radius;
  const Vec2 low = origin - Vec2{r, r}, high = origin + Vec2{r, r};

  // Only the faces turned towards the light can stop it: a ray into a box
  // crosses one of them first.
  std::vector<Face>& faces = buffers.faces;
  faces.clear();
  for (int i = 0; i < static_cast<int>(walls.size()); ++i) {
    const Bounds& b = walls[static_cast<std::size_t>(i)];
    if (b.contains(origin)) continue;
    auto addVertical = [&](float x) {
      float lo = std::max(b.min.y, low.y), hi = std::min(b.max.y, high.y);
      if (x >= low.x && x <= high.x && lo < hi) faces.push_back({true, x, lo, hi, std::abs(x - origin.x), i});
    };
    auto addHorizontal = [&](float y) {
      float lo = std::max(b.min.x, low.x), hi = std::min(b.max.x, high.x);
      if (y >= low.y && y <= high.y && lo < hi) faces.push_back({false, y, lo, hi, std::abs(y - origin.y), i});
    };
    if (origin.x < b.min.x) addVertical(b.min.x);
    if (origin.x > b.max.x) addVertical(b.max.x);
    if (origin.y < b.min.y) addHorizontal(b.min.y);
    if (origin.y > b.max.y) addHorizontal(b.max.y);
  }
  if (faces.empty()) {
    outline.assign({{high.x, low.y}, high, {low.x, high.y}, low});
    return;
  }
  // Nearest faces first: a ray's hit is never nearer than its face's
  // distance, so each ray stops looking once the faces lie beyond its reach.
  // Ties keep the order the faces were found in.
  std::sort(faces.begin(), faces.end(), [](const Face& a, const Face& b) {
    if (a.distance != b.distance) return a.distance < b.distance;
    if (a.box != b.box) return a.box < b.box;
    return a.vertical && !b.vertical;
  });

  std::vector<Ray>& rays = buffers.rays;
  rays.clear();
  for (Vec2 corner : {Vec2{r, -r}, Vec2{r, r}, Vec2{-r, r}, Vec2{-r, -r}})
    rays.push_back(rayTowards(corner, std::atan2(corner.y, corner.x), 0));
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
      const Vec2 towards = p - origin;
      const float a = std::atan2(towards.y, towards.x);
      rays.push_back(rayTowards(towards, a, -kCornerNudge));
      rays.push_back(rayTowards(towards, a, kCornerNudge));
      if (inward != 0) {
        const Vec2 deep = p + (f.vertical ? Vec2{inward, 0} : Vec2{0, inward}) - origin;
        rays.push_back(rayTowards(deep, std::atan2(deep.y, deep.x), 0));
      }
    }
  }
  std::sort(rays.begin(), rays.end(), [](const Ray& a, const Ray& b) { return a.angle < b.angle; });

  outline.reserve(rays.size());
  for (const Ray& ray : rays) {
    const Vec2 dir = ray.dir;
    float reach = squareExit(dir, r);
    int hitBox = -1;
    float hitAlong = 0;
    for (const Face& f : faces) {
      if (f.distance >= reach) break;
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
