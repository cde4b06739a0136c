/*
 * Answers path queries by snapping both ends to walkable cells, taking the distance field for the
 * goal cell and walking down it from the start. When the start cannot reach that goal, the region
 * map picks a substitute end cell and a field for that cell is used instead. Fields are matched by
 * goal index alone and the region map is filled once, so both hold only for the grid they were
 * made from until clear() empties them.
 */
#include "engine/navigation/nav_fields.h"

#include <algorithm>
#include <limits>

namespace eng {

void NavFields::clear() {
  fields_.clear();
  regions_.clear();
}

// The reference points into fields_, so the next call may overwrite or move what it refers to;
// findPath copies the cells out at once.
const NavField& NavFields::fieldTo(const NavGrid& grid, int goal) {
  ++uses_;
  for (Kept& k : fields_)
    if (k.field.goal() == goal) {
      k.lastUse = uses_;
      return k.field;
    }
  ++builds_;
  if (fields_.size() < capacity_) {
    fields_.push_back({NavField(grid, goal), uses_});
    return fields_.back().field;
  }
  // Each call takes a new uses_ value, so no two stamps tie, and a capacity of at least 1 means
  // there is an entry to replace.
  auto oldest = std::min_element(fields_.begin(), fields_.end(),
                                 [](const Kept& a, const Kept& b) { return a.lastUse < b.lastUse; });
  *oldest = {NavField(grid, goal), uses_};
  return oldest->field;
}

// Expects a walkable start: a closed one has region -1 and would match the other closed cells.
int NavFields::nearestReachable(const NavGrid& grid, int start, Vec2 toward) {
  if (regions_.empty()) {
    // Diagonal moves need both cells beside them open, so four-way flooding finds the same regions.
    regions_.assign(grid.cellCount(), -1);
    std::vector<int> stack;
    int region = 0;
    for (int i = 0; i < grid.cellCount(); ++i) {
      if (regions_[i] >= 0 || !grid.walkable(grid.cellOf(i))) continue;
      regions_[i] = region;
      stack.push_back(i);
      while (!stack.empty()) {
        NavCell c = grid.cellOf(stack.back());
        stack.pop_back();
        // The first four kNavSteps are the straight moves.
        for (int k = 0; k < 4; ++k) {
          NavCell n{c.x + kNavSteps[k].dx, c.y + kNavSteps[k].dy};
          if (!grid.walkable(n) || regions_[grid.index(n)] >= 0) continue;
          regions_[grid.index(n)] = region;
          stack.push_back(grid.index(n));
        }
      }
      ++region;
    }
  }
  int best = start;
  float bestDistance = std::numeric_limits<float>::infinity();
  for (int i = 0; i < grid.cellCount(); ++i) {
    if (regions_[i] != regions_[start]) continue;
    float d = (grid.centreOf(grid.cellOf(i)) - toward).lengthSquared();
    if (d < bestDistance) bestDistance = d, best = i;
  }
  return best;
}

std::vector<Vec2> NavFields::findPath(const NavGrid& grid, Vec2 from, Vec2 to) {
  if (grid.empty() || !isFinite(from) || !isFinite(to)) return {};
  int start = grid.nearestWalkable(from);
  if (start < 0) return {};
  int goal = grid.nearestWalkable(to);
  std::vector<int> cells;
  bool arrived = false;
  if (goal >= 0) {
    cells = fieldTo(grid, goal).cellsFrom(grid, start);
    arrived = !cells.empty();
  }
  if (!arrived) {
    // Walled off from the target: walk as near to it as this region allows.
    int end = nearestReachable(grid, start, to);
    // The start is already the nearest cell, so there is no walk to make.
    if (end == start) return {};
    cells = fieldTo(grid, end).cellsFrom(grid, start);
  }
  std::vector<Vec2> points{from};
  points.reserve(cells.size() + 2);
  for (int c : cells) points.push_back(grid.centreOf(grid.cellOf(c)));
  // A target pressed against a wall stands in a closed cell: still walk the last bit to it.
  if (arrived) points.push_back(to);
  return grid.smooth(points);
}

}  // namespace eng
