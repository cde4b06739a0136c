#include "engine/ui/ui_fill.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// Angle in degrees, clockwise on screen from the +x axis, in [0, 360).
float wrapDegrees(float a) {
  a = std::fmod(a, 360.0f);
  return a < 0 ? a + 360 : a;
}

float originAngle(const std::string& origin) {
  if (origin == "right") return 0;
  if (origin == "bottom") return 90;
  if (origin == "left") return 180;
  return 270;  // top
}

ImagePiece piece(Rect area, Rect px) {
  return {px, {(px.x - area.x) / area.w, (px.y - area.y) / area.h, px.w / area.w, px.h / area.h}};
}

// Where a ray from the centre at `angle` crosses the band y = v (the rect
// mapped to -1..1 both ways, y down), if it does inside the rect.
bool rayCrossing(float angle, float v, float& x) {
  float s = std::sin(angle * kDegToRad), c = std::cos(angle * kDegToRad);
  if (std::abs(s) < 1e-6f || v / s <= 0) return false;
  x = v / s * c;
  return x > -1 && x < 1;
}

void radialPieces(Rect area, float start, bool clockwise, float amount, std::vector<ImagePiece>& out) {
  const float sweep = amount * 360;
  auto filled = [&](float x, float v) {
    float a = wrapDegrees(std::atan2(v, x) * kRadToDeg);
    return wrapDegrees(clockwise ? a - start : start - a) < sweep;
  };
  const float end = clockwise ? start + sweep : start - sweep;
  const int bands = std::clamp(static_cast<int>(std::ceil(area.h / 2)), 1, 256);
  const float bandHeight = area.h / bands;
  for (int i = 0; i < bands; ++i) {
    float v = ((i + 0.5f) / bands) * 2 - 1;
    // The sweep's two edges cut the band into at most three spans; keep the filled ones.
    float cuts[4] = {-1, 1, 1, 1};
    int n = 1;
    for (float edge : {start, end})
      if (float x; rayCrossing(edge, v, x)) cuts[n++] = x;
    cuts[n++] = 1;
    // At most four values: an insertion sort (std::sort's inlined version
    // makes GCC 12 warn about reading past the array).
    for (int a = 1; a < n; ++a)
      for (int b = a; b > 0 && cuts[b] < cuts[b - 1]; --b) std::swap(cuts[b], cuts[b - 1]);
    float spanStart = 0;
    bool open = false;
    for (int k = 0; k + 1 < n; ++k) {
      if (cuts[k + 1] <= cuts[k]) continue;
      bool in = filled((cuts[k] + cuts[k + 1]) / 2, v);
      if (in && !open) spanStart = cuts[k];
      if (!in && open)
        out.push_back(piece(area, {area.x + (spanStart + 1) / 2 * area.w, area.y + i * bandHeight,
                                   (cuts[k] - spanStart) / 2 * area.w, bandHeight}));
      open = in;
    }
    if (open)
      out.push_back(piece(area, {area.x + (spanStart + 1) / 2 * area.w, area.y + i * bandHeight,
                                 (1 - spanStart) / 2 * area.w, bandHeight}));
  }
}

}  // namespace

std::vector<ImagePiece> fillPieces(Rect area, const std::string& method, const std::string& origin, bool clockwise,
                                   float amount) {
  std::vector<ImagePiece> out;
  amount = std::clamp(amount, 0.0f, 1.0f);
  if (amount <= 0 || area.w <= 0 || area.h <= 0) return out;
  if (amount >= 1) {
    out.push_back({area, {0, 0, 1, 1}});
  } else if (method == "radial360") {
    radialPieces(area, originAngle(origin), clockwise, amount, out);
  } else if (method == "vertical") {
    float h = area.h * amount;
    out.push_back(piece(area, {area.x, origin == "top" ? area.y : area.y + area.h - h, area.w, h}));
  } else {
    float w = area.w * amount;
    out.push_back(piece(area, {origin == "right" ? area.x + area.w - w : area.x, area.y, w, area.h}));
  }
  return out;
}

std::vector<ImagePiece> slicePieces(Rect area, Vec2 corner, Vec2 cornerPart) {
  // Corners shrink together when the rect is smaller than two of them.
  corner.x = std::min(corner.x, area.w / 2);
  corner.y = std::min(corner.y, area.h / 2);
  const float xs[4] = {area.x, area.x + corner.x, area.x + area.w - corner.x, area.x + area.w};
  const float ys[4] = {area.y, area.y + corner.y, area.y + area.h - corner.y, area.y + area.h};
  const float us[4] = {0, cornerPart.x, 1 - cornerPart.x, 1};
  const float vs[4] = {0, cornerPart.y, 1 - cornerPart.y, 1};
  std::vector<ImagePiece> out;
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 3; ++col) {
      Rect px{xs[col], ys[row], xs[col + 1] - xs[col], ys[row + 1] - ys[row]};
      if (px.w <= 0 || px.h <= 0) continue;
      out.push_back({px, {us[col], vs[row], us[col + 1] - us[col], vs[row + 1] - vs[row]}});
    }
  return out;
}

}  // namespace eng
