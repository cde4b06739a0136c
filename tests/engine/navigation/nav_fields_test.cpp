// Paths off shared distance fields against the A* search they stand in for,
// and when the fields are built, kept and dropped.
#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/navigation/nav_fields.h"
#include "nav_picture.h"

namespace {

using eng::NavFields;
using eng::Vec2;
using eng::testing::draw;
using eng::testing::length;
using eng::testing::Picture;

struct Query {
  const char* name;
  std::vector<std::string> rows;
  float clearance = 0;
  std::optional<Vec2> from, to;  ///< None: the picture's S and T.
};

// Every kind of answer the search gives: a straight leg, ways round walls and
// through gaps, a target walled off or off the grid, a start walled in, a
// start and a target pressed against a wall (closed by the clearance).
const Query kQueries[] = {
    {"Corridor", {"##########", "S........T", "##########"}},
    {"UShape",
     {"...........", "..#.....#..", "..#..S..#..", "..#.....#..", "..#######..", "...........", ".....T....."}},
    {"Zigzag", {"S.#......", "..#..#...", "..#..#..#", ".....#..#", "######..#", "T.......#"}},
    {"CornerNotCut", {".T", "S#"}},
    {"DiagonalClosed", {"#T", "S#"}},
    {"WalledOffTarget", {"......#...", "S.....#.T.", "......#..."}},
    {"TargetOffTheGrid", {"......#...", "...S..#...", "......#..."}, 0, {}, Vec2{-30, 1.5f}},
    {"AlreadyNearestToIt", {"......#...", "S.....#...", "......#..."}, 0, {}, Vec2{-30, 1.5f}},
    {"StartInAPocket", {"###..", "#S#.T", "###.."}},
    {"PressedAgainstAWall",
     {"..........", "..........", "..........", "##########"},
     1.0f,
     Vec2{1.5f, 1.2f},
     Vec2{8.5f, 1.2f}},
    {"NotANumber", {"S...T"}, 0, Vec2{std::numeric_limits<float>::quiet_NaN(), 0.5f}},
};

class SameAnswersAsTheSearch : public ::testing::TestWithParam<Query> {};

TEST_P(SameAnswersAsTheSearch, SameEndsAsShortAndEveryLegInSight) {
  const Query& q = GetParam();
  Picture p = draw(q.rows, q.clearance);
  Vec2 from = q.from.value_or(p.start);
  Vec2 to = q.to.value_or(p.target);
  std::vector<Vec2> searched = p.grid.findPath(from, to);
  NavFields fields;
  std::vector<Vec2> shared = fields.findPath(p.grid, from, to);
  ASSERT_EQ(shared.empty(), searched.empty());
  if (searched.empty()) return;
  EXPECT_EQ(shared.front(), searched.front());
  EXPECT_EQ(shared.back(), searched.back());
  // Legs from or to a point in a closed cell (pressed against a wall) cannot be in sight.
  for (std::size_t i = 1; i < shared.size(); ++i) {
    if (p.grid.walkable(p.grid.cellAt(shared[i - 1])) && p.grid.walkable(p.grid.cellAt(shared[i]))) {
      EXPECT_TRUE(p.grid.lineOfSight(shared[i - 1], shared[i])) << "leg " << i;
    }
  }
  // Equally short ways may smooth a little differently.
  EXPECT_NEAR(length(shared), length(searched), 0.05f * length(searched));
  EXPECT_EQ(shared, fields.findPath(p.grid, from, to)) << "read again off the kept field";
}

INSTANTIATE_TEST_SUITE_P(Pictures, SameAnswersAsTheSearch, ::testing::ValuesIn(kQueries),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(NavFieldsTest, OneFieldPerGoalCellKeptForEveryWalkerUntilTheGridChanges) {
  Picture p = draw({"..........", "....##....", "....##....", ".........."});
  NavFields fields(2);
  // Many walkers to one target: one field.
  for (float x : {0.5f, 1.5f, 2.5f, 8.5f}) fields.findPath(p.grid, {x, 0.5f}, {9.5f, 3.5f});
  EXPECT_EQ(fields.builds(), 1u);
  fields.findPath(p.grid, {0.5f, 0.5f}, {9.2f, 3.8f});
  EXPECT_EQ(fields.builds(), 1u) << "the target moved within its cell";
  fields.findPath(p.grid, {0.5f, 0.5f}, {8.5f, 3.5f});
  EXPECT_EQ(fields.builds(), 2u) << "into another cell";

  // Two kept: a third goal drops the least recently used, (9, 3).
  fields.findPath(p.grid, {0.5f, 0.5f}, {8.5f, 3.5f});
  fields.findPath(p.grid, {0.5f, 0.5f}, {0.5f, 3.5f});
  EXPECT_EQ(fields.builds(), 3u);
  EXPECT_EQ(fields.kept(), 2u);
  fields.findPath(p.grid, {0.5f, 0.5f}, {8.5f, 3.5f});
  EXPECT_EQ(fields.builds(), 3u) << "still kept";
  fields.findPath(p.grid, {0.5f, 0.5f}, {9.5f, 3.5f});
  EXPECT_EQ(fields.builds(), 4u) << "dropped, built again";

  // The grid changes: the kept field would walk through the new wall.
  auto before = fields.findPath(p.grid, {0.5f, 1.5f}, {9.5f, 1.5f});
  EXPECT_GE(before.size(), 3u) << "round the block";
  p.grid.setBlocked({4, 1}, false), p.grid.setBlocked({5, 1}, false), p.grid.setBlocked({4, 2}, false),
      p.grid.setBlocked({5, 2}, false);
  fields.clear();
  EXPECT_EQ(fields.findPath(p.grid, {0.5f, 1.5f}, {9.5f, 1.5f}), (std::vector<Vec2>{{0.5f, 1.5f}, {9.5f, 1.5f}}));
}

}  // namespace
