#include "engine/render/quad_batch.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

Vec2 at(const Vertex& v) { return {v.x, v.y}; }
Vec2 mid(const Vertex& a, const Vertex& b) { return {(a.x + b.x) / 2, (a.y + b.y) / 2}; }

TEST(MakeQuad, RotatesCounterClockwiseFromFacingUp) {
  // A 1 x 2 sprite at (10, 0), turned a quarter counter-clockwise: its top now points left.
  Quad q = makeQuad({10, 0}, {0.5f, 1}, 90, {0, 0, 1, 1}, false, {}, false);
  Vec2 top = mid(q.v[0], q.v[1]);
  EXPECT_NEAR(top.x, 9, 1e-5f);
  EXPECT_NEAR(top.y, 0, 1e-5f);
  EXPECT_NEAR(q.v[0].v, 0, 1e-6f);  // the image's top row goes with the top corners
  EXPECT_NEAR(q.v[3].v, 1, 1e-6f);

  // On screen (y down) counter-clockwise looks the same: top points left.
  Quad s = makeQuad({100, 100}, {10, 20}, 90, {0, 0, 1, 1}, false, {}, true);
  Vec2 screenTop = mid(s.v[0], s.v[1]);
  EXPECT_NEAR(screenTop.x, 80, 1e-4f);
  EXPECT_NEAR(screenTop.y, 100, 1e-4f);
  Quad upright = makeQuad({100, 100}, {10, 20}, 0, {0, 0, 1, 1}, false, {}, true);
  EXPECT_NEAR(mid(upright.v[0], upright.v[1]).y, 80, 1e-4f);
}

TEST(MakeQuad, FlipsTextureAndPremultipliesTint) {
  Rect uv{0.25f, 0.5f, 0.25f, 0.125f};
  Quad q = makeQuad({0, 0}, {1, 1}, 0, uv, true, {1, 0.5f, 0, 0.5f}, false);
  EXPECT_FLOAT_EQ(q.v[0].u, 0.5f);  // top-left shows the image's right edge
  EXPECT_FLOAT_EQ(q.v[1].u, 0.25f);
  EXPECT_FLOAT_EQ(q.v[0].x, -1);
  EXPECT_EQ(q.v[2].r, 128);
  EXPECT_EQ(q.v[2].g, 64);
  EXPECT_EQ(q.v[2].b, 0);
  EXPECT_EQ(q.v[2].a, 128);
  EXPECT_EQ(q.v[2].textured, 1);
  EXPECT_EQ(makeQuad({0, 0}, {1, 1}, 0, {}, false, {}, false).v[0].textured, 0);
}

TEST(MakeLineQuad, SpansTheSegmentWithTheWidth) {
  Quad q = makeLineQuad({0, 0}, {4, 0}, 0.5f, {});
  EXPECT_EQ(at(q.v[0]), (Vec2{0, 0.25f}));
  EXPECT_EQ(at(q.v[2]), (Vec2{4, -0.25f}));
}

// Quads tagged by their x so the output order can be read back.
Quad tagged(int id) { return makeQuad({static_cast<float>(id), 0}, {0.5f, 0.5f}, 0, {0, 0, 1, 1}, false, {}, false); }

std::vector<int> order(const std::vector<Vertex>& vs) {
  std::vector<int> ids;
  for (std::size_t i = 0; i < vs.size(); i += 4) ids.push_back(static_cast<int>(std::lround(vs[i].x + 0.5f)));
  return ids;
}

TEST(QuadList, SortsByLayerThenOrderThenSubmission) {
  QuadList list;
  list.add(1, tagged(0), 2, 0);
  list.add(1, tagged(1), 0, 5);
  list.add(1, tagged(2), 0, -1);
  list.add(1, tagged(3), 0, 5);
  list.add(1, tagged(4), -1, 100);
  std::vector<Vertex> vs;
  std::vector<Batch> batches;
  list.build(true, vs, batches);
  EXPECT_EQ(order(vs), (std::vector<int>{4, 2, 1, 3, 0}));
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].quadCount, 5);

  vs.clear();
  batches.clear();
  list.build(false, vs, batches);
  EXPECT_EQ(order(vs), (std::vector<int>{0, 1, 2, 3, 4}));
}

TEST(QuadList, BatchesRunsOfOneTextureAndLetsFlatColourJoinAny) {
  QuadList list;
  list.add(0, tagged(0));  // flat, then page 7: one batch on page 7
  list.add(7, tagged(1));
  list.add(0, tagged(2));
  list.add(7, tagged(3));
  list.add(9, tagged(4));  // another texture breaks the batch
  list.add(7, tagged(5));
  std::vector<Vertex> vs(8);  // earlier passes' quads already in the buffer
  std::vector<Batch> batches{{3, 0, 2}};
  list.build(false, vs, batches);
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_EQ(batches[1].texture, 7u);
  EXPECT_EQ(batches[1].firstQuad, 2);
  EXPECT_EQ(batches[1].quadCount, 4);
  EXPECT_EQ(batches[2].texture, 9u);
  EXPECT_EQ(batches[2].firstQuad, 6);
  EXPECT_EQ(batches[3].texture, 7u);
  EXPECT_EQ(batches[3].quadCount, 1);
  EXPECT_EQ(vs.size(), 8u + 6 * 4);
}

TEST(QuadList, SplitLayerStartsItsOwnBatchesForTheUnlitPass) {
  QuadList list;
  list.add(7, tagged(0), 3, 0);
  list.add(7, tagged(1), 1, 0);
  list.add(7, tagged(2), 5, 0);
  list.add(7, tagged(3), 2, 0);
  std::vector<Vertex> vs;
  std::vector<Batch> batches{{3, 0, 0}};  // an earlier pass's batch
  // One texture would make one batch; the split at layer 3 makes two.
  std::size_t split = list.build(true, vs, batches, 3);
  EXPECT_EQ(order(vs), (std::vector<int>{1, 3, 0, 2}));
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(split, 2u);
  EXPECT_EQ(batches[1].quadCount, 2);
  EXPECT_EQ(batches[2].firstQuad, 2);
  EXPECT_EQ(batches[2].quadCount, 2);

  // With nothing at or above the split, the split is the end.
  vs.clear();
  batches.clear();
  EXPECT_EQ(list.build(true, vs, batches, 6), 1u);
  EXPECT_EQ(batches.size(), 1u);
  vs.clear();
  batches.clear();
  EXPECT_EQ(list.build(true, vs, batches), 1u);
  // Everything at or above it: no lit batches at all.
  vs.clear();
  batches.clear();
  EXPECT_EQ(list.build(true, vs, batches, 0), 0u);
}

}  // namespace
}  // namespace eng
