#pragma once
// Small hand-drawn grids for the path-finding tests: '#' is an obstacle, 'S'
// the start and 'T' the target; the top line is the top row.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/navigation/nav_grid.h"

namespace eng::testing {

struct Picture {
  NavGrid grid;
  Vec2 start;
  Vec2 target;
};

// Cells of `cell` world units with the bottom-left corner at the origin.
inline Picture draw(const std::vector<std::string>& rows, float clearance = 0, float cell = 1) {
  int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  Picture p{NavGrid({0, 0, w * cell, h * cell}, cell), {}, {}};
  p.grid.setClearance(clearance);
  for (int r = 0; r < h; ++r)
    for (int x = 0; x < w; ++x) {
      NavCell c{x, h - 1 - r};
      char ch = rows[r][x];
      if (ch == '#') p.grid.setBlocked(c, true);
      if (ch == 'S') p.start = p.grid.centreOf(c);
      if (ch == 'T') p.target = p.grid.centreOf(c);
    }
  return p;
}

inline float length(const std::vector<Vec2>& path) {
  float sum = 0;
  for (std::size_t i = 1; i < path.size(); ++i) sum += distance(path[i - 1], path[i]);
  return sum;
}

inline void expectEveryLegInSight(const NavGrid& grid, const std::vector<Vec2>& path) {
  for (std::size_t i = 1; i < path.size(); ++i)
    EXPECT_TRUE(grid.lineOfSight(path[i - 1], path[i])) << "leg " << i << " (" << path[i - 1].x << ", " << path[i - 1].y
                                                        << ") -> (" << path[i].x << ", " << path[i].y << ")";
}

}  // namespace eng::testing
