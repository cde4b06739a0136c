#pragma once
// A walkability grid over a box of the world and shortest paths across it.
// Pure data: what blocks a cell comes from a probe (the physics world in the
// game, a hand-made picture in tests). Cells near an obstacle are closed by
// the walkers' clearance, so a path through open cells keeps their bodies off
// the walls. Everything is deterministic: the same grid and query give the
// same path.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"

namespace eng {

struct NavCell {
  int x = 0;  ///< Column, 0 at the left edge.
  int y = 0;  ///< Row, 0 at the bottom edge.
  constexpr bool operator==(const NavCell&) const = default;
};

/// One of the eight moves between neighbouring cells and its length in cells.
struct NavStep {
  int dx, dy;
  float cost;
};
inline constexpr float kNavDiagonal = 1.41421356f;
inline constexpr NavStep kNavSteps[8] = {{1, 0, 1},
                                         {-1, 0, 1},
                                         {0, 1, 1},
                                         {0, -1, 1},
                                         {1, 1, kNavDiagonal},
                                         {-1, 1, kNavDiagonal},
                                         {1, -1, kNavDiagonal},
                                         {-1, -1, kNavDiagonal}};

class NavGrid {
 public:
  /// Whether a box of the world (centre, full size) holds an obstacle.
  using BlockProbe = std::function<bool(Vec2 centre, Vec2 size)>;

  NavGrid() = default;
  /// Covers `area` with square cells of `cellSize` world units (the last
  /// column and row may stick out past the box). Every cell starts open.
  NavGrid(Rect area, float cellSize);

  int width() const { return width_; }
  int height() const { return height_; }
  float cellSize() const { return cellSize_; }
  /// World position of the bottom-left corner of cell (0, 0).
  Vec2 origin() const { return origin_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  bool contains(NavCell c) const { return c.x >= 0 && c.y >= 0 && c.x < width_ && c.y < height_; }
  /// The cell holding a world point (it may lie outside the grid).
  NavCell cellAt(Vec2 p) const;
  Vec2 centreOf(NavCell c) const;

  /// Radius the walkers keep from obstacles (world units); re-derives walkability.
  void setClearance(float radius);
  float clearance() const { return clearance_; }

  void setBlocked(NavCell c, bool blocked);
  bool blocked(NavCell c) const { return contains(c) && blocked_[index(c)]; }
  /// Open and clear of obstacles by the clearance; false outside the grid.
  bool walkable(NavCell c) const { return contains(c) && walkable_[index(c)]; }

  /// Re-tests every cell with the probe.
  void sample(const BlockProbe& probe);
  /// Re-tests only the cells touching a world box (x, y = bottom-left).
  void sample(const BlockProbe& probe, Rect box);

  /// Shortest 8-neighbour path in world points from `from` to `to`, smoothed
  /// so that each leg has line of sight. It starts at `from` and ends at `to`
  /// when `to` is reachable; otherwise it ends at the centre of the reachable
  /// cell nearest to `to`. Empty when nothing can be walked: the start is
  /// enclosed or walled in, it already is the nearest cell, or an input is not finite.
  std::vector<Vec2> findPath(Vec2 from, Vec2 to) const;
  /// Whether the segment crosses only walkable cells; passing exactly through
  /// a corner needs both cells beside it walkable (no cutting corners).
  bool lineOfSight(Vec2 a, Vec2 b) const;

  // Shared with the distance fields, which walk the same cells by the same rules.
  int cellCount() const { return width_ * height_; }
  int index(NavCell c) const { return c.y * width_ + c.x; }
  NavCell cellOf(int i) const { return {i % width_, i / width_}; }
  /// The moves a walker may make from a cell, bit k for kNavSteps[k]: the
  /// cell it lands on is walkable and a diagonal does not cut a corner (both
  /// cells beside it open). Kept up to date with walkability.
  std::uint8_t moves(int cell) const { return moves_[cell]; }
  /// What kNavSteps[k] adds to a cell index.
  int stepOffset(int k) const { return kNavSteps[k].dx + kNavSteps[k].dy * width_; }
  /// The walkable cell whose centre is nearest to `p` within a few cells of
  /// it (walkers pressed against a wall stand in closed cells); -1 for none.
  int nearestWalkable(Vec2 p) const;
  /// Greedy string pulling: keeps a point only where the one after it is out of sight.
  std::vector<Vec2> smooth(const std::vector<Vec2>& points) const;

 private:
  /// Recomputes walkability of the cells in [x0, x1] x [y0, y1] (clamped).
  void refreshWalkable(int x0, int y0, int x1, int y1);
  /// A* from `start` towards `goal`; returns the cell it ends at (goal, or the
  /// explored cell nearest to `toward` when the goal cannot be reached).
  int search(int start, int goal, Vec2 toward) const;

  Vec2 origin_;
  int width_ = 0;
  int height_ = 0;
  float cellSize_ = 1;
  float clearance_ = 0;
  /// Cell offsets (dx, dy) whose squares lie closer than the clearance to a cell's centre.
  std::vector<NavCell> clearanceOffsets_;
  int clearanceReach_ = 0;
  std::vector<std::uint8_t> blocked_;
  std::vector<std::uint8_t> walkable_;
  std::vector<std::uint8_t> moves_;

  // Search scratch, reused between queries; a stamp tells this query's entries from old ones.
  mutable std::vector<float> cost_;
  mutable std::vector<int> parent_;
  mutable std::vector<std::uint32_t> seen_;
  mutable std::vector<std::uint32_t> closed_;
  mutable std::uint32_t stamp_ = 0;
};

}  // namespace eng
