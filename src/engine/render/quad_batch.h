#pragma once
// The CPU side of the GL renderer: quads built from draw calls, then sorted
// and merged into as few draw calls as the textures allow. No GL here, so the
// geometry and ordering can be checked headless.
#include <climits>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct Vertex {
  float x = 0, y = 0;                       ///< World units or pixels, depending on the pass.
  float u = 0, v = 0;                       ///< Texture coordinates.
  std::uint8_t r = 0, g = 0, b = 0, a = 0;  ///< Premultiplied tint.
  float textured = 0;                       ///< 1 samples the texture, 0 draws the flat tint.
};

// Corners in drawing order: top-left, top-right, bottom-right, bottom-left of the image.
struct Quad {
  Vertex v[4];
};

// A quad of halfSize round centre, turned by rotation degrees counter-clockwise
// as seen on screen, in a y-up world space or (yDown) in window pixels.
// uv.x/y is the image's top-left; an empty uv means untextured.
Quad makeQuad(Vec2 centre, Vec2 halfSize, float rotation, Rect uv, bool flipX, Color tint, bool yDown);
// A band of the given width from a to b.
Quad makeLineQuad(Vec2 a, Vec2 b, float width, Color color);

struct Batch {
  unsigned texture = 0;  ///< GL texture; 0 when every quad in it is untextured.
  int firstQuad = 0;     ///< Index into the frame's quads.
  int quadCount = 0;
};

class QuadList {
 public:
  void clear() { items_.clear(); }
  // texture 0 for flat colour, which can join any batch.
  void add(unsigned texture, const Quad& quad, int sortingLayer = 0, int order = 0);
  // Appends the quads' vertices (sorted by layer, order, submission when
  // sorted, else in submission order) and the batches that draw them. Sorted,
  // no batch spans splitLayer, so the layers from it up can be drawn apart;
  // returns the index of their first batch (the batch count if there are none).
  std::size_t build(bool sorted, std::vector<Vertex>& vertices, std::vector<Batch>& batches, int splitLayer = INT_MAX);

 private:
  struct Item {
    int layer;
    int order;
    unsigned texture;
    Quad quad;
  };
  std::vector<Item> items_;
  std::vector<std::uint32_t> sortedIndex_;  ///< Scratch for build(), reused every frame.
};

}  // namespace eng
