/*
 * Turns sprites, rectangles and lines into four-cornered quads and packs them into one vertex
 * stream with the batches that draw it. Positions and colours are final once a quad is made, so
 * build() only orders and copies. It leaves the list as it was, and the owner calls clear() before
 * collecting new quads.
 */
#include "engine/render/quad_batch.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace eng {
namespace {

std::uint8_t toByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

// Alpha is clamped before it multiplies the colour, so an alpha of 2 cannot brighten it. A tint of
// (1, 0.3, 0.3, 0.5) is stored as 128, 38, 38, 128.
void setColor(Quad& q, Color c, float textured) {
  float a = std::clamp(c.a, 0.0f, 1.0f);
  for (Vertex& v : q.v) {
    v.r = toByte(c.r * a);
    v.g = toByte(c.g * a);
    v.b = toByte(c.b * a);
    v.a = toByte(a);
    v.textured = textured;
  }
}

}  // namespace

Quad makeQuad(Vec2 centre, Vec2 half, float rotation, Rect uv, bool flipX, Color tint, bool yDown) {
  // Local corners, image top first; "top" is -y in a y-down space.
  float top = yDown ? -half.y : half.y;
  const Vec2 corners[4] = {{-half.x, top}, {half.x, top}, {half.x, -top}, {-half.x, -top}};
  float u0 = uv.x, u1 = uv.x + uv.w;
  // Only the texture coordinates swap, so the mirroring comes before the rotation and the corner
  // order stays the same.
  if (flipX) std::swap(u0, u1);
  const float us[4] = {u0, u1, u1, u0};
  const float vs[4] = {uv.y, uv.y, uv.y + uv.h, uv.y + uv.h};
  // With y down, turning counter-clockwise on screen is a clockwise turn in the numbers.
  float turn = yDown ? -rotation : rotation;
  Quad q;
  for (int i = 0; i < 4; ++i) {
    Vec2 p = centre + (turn != 0 ? rotate(corners[i], turn) : corners[i]);
    q.v[i].x = p.x;
    q.v[i].y = p.y;
    q.v[i].u = us[i];
    q.v[i].v = vs[i];
  }
  setColor(q, tint, uv.w != 0 && uv.h != 0 ? 1.0f : 0.0f);
  return q;
}

Quad makeLineQuad(Vec2 a, Vec2 b, float width, Color color) {
  Vec2 d = b - a;
  float len = d.length();
  // Half the width along the normal: from (0,0) to (4,0) at width 2, n is (0,1). A line of no
  // length gets a zero n instead of a division by zero, and so covers no area.
  Vec2 n = len > 1e-9f ? Vec2{-d.y, d.x} * (width / 2 / len) : Vec2{};
  const Vec2 corners[4] = {a + n, b + n, b - n, a - n};
  Quad q;
  for (int i = 0; i < 4; ++i) {
    q.v[i].x = corners[i].x;
    q.v[i].y = corners[i].y;
  }
  setColor(q, color, 0.0f);
  return q;
}

void QuadList::add(unsigned texture, const Quad& quad, int sortingLayer, int order) {
  items_.push_back({sortingLayer, order, texture, quad});
}

std::size_t QuadList::build(bool sorted, std::vector<Vertex>& vertices, std::vector<Batch>& batches, int splitLayer) {
  int quad = static_cast<int>(vertices.size() / 4);
  Batch* open = nullptr;
  std::size_t split = SIZE_MAX;
  auto append = [&](const Item& item) {
    if (sorted && split == SIZE_MAX && item.layer >= splitLayer) {
      // Dropping the open batch makes this item start a new one, whose index is the current batch
      // count.
      split = batches.size();
      open = nullptr;
    }
    // Only the latest batch is tried, which keeps the draw order. Textures 0, 5, 0, 7 give two
    // batches: three quads with texture 5, then one with 7.
    bool fits = open && (item.texture == 0 || open->texture == 0 || open->texture == item.texture);
    if (!fits) {
      batches.push_back({item.texture, quad, 0});
      open = &batches.back();
    } else if (open->texture == 0) {
      open->texture = item.texture;
    }
    ++open->quadCount;
    ++quad;
    vertices.insert(vertices.end(), std::begin(item.quad.v), std::end(item.quad.v));
  };
  if (!sorted) {
    for (const Item& item : items_) append(item);
  } else {
    // The index list is kept between frames so sorting allocates nothing once warm.
    sortedIndex_.resize(items_.size());
    std::iota(sortedIndex_.begin(), sortedIndex_.end(), 0u);
    // std::sort is not stable, so the index has to break ties.
    std::sort(sortedIndex_.begin(), sortedIndex_.end(), [&](std::uint32_t a, std::uint32_t b) {
      const Item& x = items_[a];
      const Item& y = items_[b];
      if (x.layer != y.layer) return x.layer < y.layer;
      if (x.order != y.order) return x.order < y.order;
      return a < b;  // equal layer and order keep submission order
    });
    for (std::uint32_t i : sortedIndex_) append(items_[i]);
  }
  return split == SIZE_MAX ? batches.size() : split;
}

}  // namespace eng
