#pragma once
// The walking distance from every cell of a grid to one goal cell, found once
// (Dijkstra over the grid's eight moves) and then read by any number of
// walkers: each finds its way by stepping to the neighbour nearest the goal.
// Many walkers chasing one target share one field instead of searching each.
#include <limits>
#include <vector>

#include "engine/navigation/nav_grid.h"

namespace eng {

class NavField {
 public:
  /// Distances over `grid` as it is now to its walkable cell `goal` (a cell index).
  NavField(const NavGrid& grid, int goal);

  int goal() const { return goal_; }
  /// Whether the goal can be walked to from the cell.
  bool reaches(int cell) const {
    return cell >= 0 && cell < static_cast<int>(distance_.size()) && distance_[cell] < kFar;
  }
  /// Walking distance to the goal in cells (infinite when it cannot be reached).
  float distance(int cell) const { return reaches(cell) ? distance_[cell] : kInfinity; }
  /// The cells from `start` to the goal, both included, along a shortest way;
  /// empty when the goal cannot be reached from `start`.
  std::vector<int> cellsFrom(const NavGrid& grid, int start) const;

 private:
  static constexpr float kFar = 1e30f;
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();
  int goal_;
  std::vector<float> distance_;
};

}  // namespace eng
