// The walkability grid and its paths on small hand-drawn grids.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/navigation/nav_grid.h"
#include "nav_picture.h"

namespace {

using eng::NavCell;
using eng::NavGrid;
using eng::Vec2;

using eng::testing::draw;
using eng::testing::expectEveryLegInSight;
using eng::testing::length;
using eng::testing::Picture;

// One parameter of ReachableTargets. The rows are drawn by draw() with cells of one unit, so
// longest is in cell widths too.
struct Maze {
  const char* name;
  std::vector<std::string> rows;
  float longest;  ///< A little above the length of the good path, so that detours show.
};

// Failure messages name the maze rather than dump its bytes.
void PrintTo(const Maze& maze, std::ostream* out) { *out << maze.name; }

class ReachableTargets : public ::testing::TestWithParam<Maze> {};

// Checks both the shape and the repeatability of one path. The size assertion comes first because
// front() and back() on an empty path would be undefined.
TEST_P(ReachableTargets, PathRunsFromStartToTargetWithEveryLegInSightAndIsRepeatable) {
  Picture p = draw(GetParam().rows);
  auto path = p.grid.findPath(p.start, p.target);
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path.front(), p.start);
  EXPECT_EQ(path.back(), p.target);
  expectEveryLegInSight(p.grid, path);
  EXPECT_LE(length(path), GetParam().longest);
  // Only the grid is drawn again; the end points are the same. A search whose ties depended on
  // leftover state would differ here or in the second search on p.grid below.
  EXPECT_EQ(path, draw(GetParam().rows).grid.findPath(p.start, p.target)) << "a fresh grid plans the same";
  EXPECT_EQ(path, p.grid.findPath(p.start, p.target)) << "the reused search scratch changes nothing";
}

// The corridor's limit leaves no slack: its centres lie at x = 0.5 and 9.5, so the straight leg is
// exactly 9.0 long.
INSTANTIATE_TEST_SUITE_P(
    Pictures, ReachableTargets,
    ::testing::Values(
        Maze{"Corridor", {"##########", "S........T", "##########"}, 9.0f},
        Maze{"UShape",
             {"...........", "..#.....#..", "..#..S..#..", "..#.....#..", "..#######..", "...........", ".....T....."},
             14.0f},
        Maze{"Zigzag", {"S.#......", "..#..#...", "..#..#..#", ".....#..#", "######..#", "T.......#"}, 21.5f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(NavGridPaths, CorridorIsOneStraightLeg) {
  Picture p = draw({"##########", "S........T", "##########"});
  EXPECT_EQ(p.grid.findPath(p.start, p.target), (std::vector<Vec2>{p.start, p.target}));
}

// The arms fill the cells up to y = 5 and so end at height 6. Only the top row, with centres at
// 6.5, lies above them, so a point higher than 6 proves the detour. Start and target are just 4
// apart, which the length check rules out as a straight walk.
TEST(NavGridPaths, UShapedWallIsWalkedAroundOverItsOpenTop) {
  Picture p =
      draw({"...........", "..#.....#..", "..#..S..#..", "..#.....#..", "..#######..", "...........", ".....T....."});
  auto path = p.grid.findPath(p.start, p.target);
  float highest = -1;
  for (Vec2 v : path) highest = std::max(highest, v.y);
  EXPECT_GT(highest, 6.0f) << "the way out of the U is over the top of its arms";
  EXPECT_GT(length(path), 10.0f);
}

TEST(NavGridPaths, DiagonalStepsNeverCutACorner) {
  // Both cells beside the diagonal closed: no way through at all.
  Picture closed = draw({"#T", "S#"});
  EXPECT_TRUE(closed.grid.findPath(closed.start, closed.target).empty());
  // One closed: the path goes round the open side, and smoothing does not pull it across the corner.
  Picture half = draw({".T", "S#"});
  // From (0.5, 0.5) to (1.5, 1.5) the middle point must be the centre of the open cell (0, 1),
  // since the other side cell is blocked.
  auto path = half.grid.findPath(half.start, half.target);
  EXPECT_EQ(path, (std::vector<Vec2>{half.start, {0.5f, 1.5f}, half.target}));
}

TEST(NavGridPaths, UnreachableTargetGivesThePathToTheNearestReachableCell) {
  Picture p = draw({"......#...", "S.....#.T.", "......#..."});
  // The wall fills column 6, so the nearest cell the start can reach is (5, 1). The path ends at
  // that cell's centre, 3 units short of the target; callers must compare back() with the target
  // to tell whether it was reached.
  EXPECT_EQ(p.grid.findPath(p.start, p.target), (std::vector<Vec2>{p.start, {5.5f, 1.5f}}));
  // A target off the grid: the nearest border cell.
  EXPECT_EQ(p.grid.findPath({3.5f, 0.5f}, {-30, 1.5f}), (std::vector<Vec2>{{3.5f, 0.5f}, {0.5f, 1.5f}}));
  EXPECT_TRUE(p.grid.findPath(p.start, {-30, 1.5f}).empty()) << "standing on the nearest cell already";
}

// Both starts stand in an open cell with all eight neighbours blocked, the second behind walls two
// cells thick. Non-finite coordinates and a default-built grid also give an empty path.
TEST(NavGridPaths, EnclosedOrWalledInStartGivesNoPath) {
  Picture pocket = draw({"###..", "#S#.T", "###.."});
  EXPECT_TRUE(pocket.grid.findPath(pocket.start, pocket.target).empty());
  Picture solid = draw({"#####", "#####", "##S##", "#####", "#####", "....T"});
  EXPECT_TRUE(solid.grid.findPath(solid.start, solid.target).empty());
  Picture open = draw({"S...T"});
  float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(open.grid.findPath({nan, 0.5f}, open.target).empty());
  EXPECT_TRUE(open.grid.findPath(open.start, {0.5f, std::numeric_limits<float>::infinity()}).empty());
  EXPECT_TRUE(NavGrid().findPath({0, 0}, {1, 1}).empty());
}

TEST(NavGridPaths, WalkersPressedAgainstAWallStartFromTheNearestOpenCell) {
  // With a clearance of one cell the row next to the wall is closed.
  Picture p = draw({"..........", "..........", "..........", "##########"}, 1.0f);
  // A height of 1.2 falls in cell row 1, right above the wall, which the clearance closes; row 2
  // is the first open one.
  Vec2 against{1.5f, 1.2f}, target{8.5f, 1.2f};
  ASSERT_FALSE(p.grid.walkable(p.grid.cellAt(against)));
  auto path = p.grid.findPath(against, target);
  // Four points: the start, an open cell near it, an open cell near the target, and the target.
  // The first and last legs touch closed cells, so line of sight cannot be demanded of them.
  ASSERT_EQ(path.size(), 4u);
  EXPECT_EQ(path[0], against);
  EXPECT_TRUE(p.grid.walkable(p.grid.cellAt(path[1])));
  EXPECT_EQ(path[3], target) << "the last bit to a target pressed against the wall is walked too";
}

// The centre of either doorway cell is 0.08 from the wall beside it, so a radius of 0.08 still
// fits and 0.09 closes both cells.
TEST(NavGridClearance, DoorwayOfTwoCellsStaysOpenUpToHalfACellOfRadius) {
  // Cells of 0.16: the doorway in the wall is one tile wide.
  const std::vector<std::string> rows{"......T.....", "............", "............", "#####..#####",
                                      "............", "............", "......S....."};
  struct Case {
    float radius;
    bool open;
  };
  for (Case c : {Case{0, true}, Case{0.08f, true}, Case{0.09f, false}}) {
    Picture p = draw(rows, c.radius, 0.16f);
    auto path = p.grid.findPath(p.start, p.target);
    // A closed doorway still gives a path, to the nearest reachable cell, so only its end tells
    // the cases apart.
    ASSERT_FALSE(path.empty()) << "radius " << c.radius;
    EXPECT_EQ(path.back() == p.target, c.open) << "radius " << c.radius;
    // The wall is cell row 3 and starts at 0.48. The limit of 10 for an open doorway lies above
    // the whole grid, which is 1.12 high, so this check bears on the closed case.
    EXPECT_LT(path.back().y, c.open ? 10.0f : 0.16f * 3) << "a closed doorway stops the walk below the wall";
  }
}

TEST(NavGridLineOfSight, SegmentsSeeOnlyThroughWalkableCells) {
  Picture p = draw({".....", "..#..", "....."});
  struct Case {
    Vec2 a, b;
    bool clear;
  };
  float nan = std::numeric_limits<float>::quiet_NaN();
  // The block is cell (2, 1). The slanting segment has its midpoint at the block's centre, (2.5,
  // 1.5), while the one across the block's corner passes exactly through (2, 1), where a single
  // closed side is enough to stop the view.
  for (Case c : {Case{{0.5f, 2.5f}, {4.5f, 2.5f}, true},   // the open top row
                 Case{{0.5f, 1.5f}, {4.5f, 1.5f}, false},  // straight through the block
                 Case{{0.5f, 0.5f}, {4.5f, 2.5f}, false},  // slanting through it
                 Case{{0.5f, 0.5f}, {1.5f, 1.5f}, true},   // across a corner with both sides open
                 Case{{1.5f, 1.5f}, {2.5f, 0.5f}, false},  // across a corner of the block
                 Case{{3.5f, 0.5f}, {3.5f, 0.5f}, true},   // a point
                 Case{{0.5f, 0.5f}, {7.5f, 0.5f}, false},  // leaving the grid
                 Case{{0.5f, 0.5f}, {nan, 0.5f}, false}}) {
    EXPECT_EQ(p.grid.lineOfSight(c.a, c.b), c.clear)
        << "(" << c.a.x << ", " << c.a.y << ") -> (" << c.b.x << ", " << c.b.y << ")";
    // Sight must not depend on direction, which matters most where a segment runs exactly through
    // a corner. The NaN case is tested one way only.
    if (std::isfinite(c.b.x)) {
      EXPECT_EQ(p.grid.lineOfSight(c.b, c.a), c.clear) << "and back";
    }
  }
}

// The region spans 2.5 to 3.5 on both axes, so it touches cells 2 and 3 and the probe runs four
// times. A probe returning true blocks its cell.
TEST(NavGridSampling, RegionSampleRetestsOnlyItsCellsAndReopensTheirSurroundings) {
  NavGrid grid({0, 0, 10, 10}, 1);
  grid.setClearance(1.0f);
  int calls = 0;
  grid.sample(
      [&](Vec2, Vec2 size) {
        ++calls;
        EXPECT_EQ(size, Vec2(1, 1));
        return true;
      },
      {2.5f, 2.5f, 1, 1});
  EXPECT_EQ(calls, 4) << "cells 2..3 in both directions";
  EXPECT_TRUE(grid.blocked({2, 2}) && grid.blocked({3, 3}));
  EXPECT_FALSE(grid.blocked({4, 4}));
  EXPECT_FALSE(grid.walkable({4, 3})) << "closed by the clearance";
  EXPECT_TRUE(grid.walkable({5, 3}));

  // The same four cells now test open. Neighbours such as (4, 3) were closed by the clearance
  // alone and are not probed again, so the sample must work out their walkability anew as well.
  grid.sample([](Vec2, Vec2) { return false; }, {2.5f, 2.5f, 1, 1});
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 10; ++x) EXPECT_TRUE(grid.walkable({x, y})) << x << ", " << y;

  // A full sample calls the probe once per cell, at its centre.
  std::vector<Vec2> centres;
  // The origin is negative, so cell (0, 0) has its centre at (-0.5, -0.5) and indices are not
  // world coordinates. The probe blocks only the right-hand cell, and the expected list also fixes
  // the order, left to right.
  NavGrid small({-1, -1, 2, 1}, 1);
  small.sample([&](Vec2 c, Vec2) {
    centres.push_back(c);
    return c.x > 0;
  });
  EXPECT_EQ(centres, (std::vector<Vec2>{{-0.5f, -0.5f}, {0.5f, -0.5f}}));
  EXPECT_TRUE(small.walkable({0, 0}));
  EXPECT_FALSE(small.walkable({1, 0}));
}

}  // namespace
