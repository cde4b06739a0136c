#include "engine/navigation/nav_field.h"

#include <queue>

namespace eng {

namespace {

struct Open {
  float distance;
  int cell;
  // Nearest first; equal distances by cell index, so a field always comes out the same.
  bool operator>(const Open& o) const { return distance != o.distance ? distance > o.distance : cell > o.cell; }
};

}  // namespace

NavField::NavField(const NavGrid& grid, int goal) : goal_(goal), distance_(grid.cellCount(), kFar) {
  if (!grid.walkable(grid.cellOf(goal))) return;
  std::vector<Open> storage;
  storage.reserve(grid.cellCount());
  std::priority_queue<Open, std::vector<Open>, std::greater<Open>> open(std::greater<Open>(), std::move(storage));
  int offsets[8];
  for (int k = 0; k < 8; ++k) offsets[k] = grid.stepOffset(k);
  distance_[goal] = 0;
  open.push({0, goal});
  while (!open.empty()) {
    Open top = open.top();
    open.pop();
    if (top.distance > distance_[top.cell]) continue;  // a shorter way was found after this entry
    // Moves are symmetric, so stepping out of the goal measures the way into it.
    std::uint8_t allowed = grid.moves(top.cell);
    for (int k = 0; k < 8; ++k) {
      if (!(allowed >> k & 1)) continue;
      int next = top.cell + offsets[k];
      float d = top.distance + kNavSteps[k].cost;
      if (d < distance_[next]) {
        distance_[next] = d;
        open.push({d, next});
      }
    }
  }
}

std::vector<int> NavField::cellsFrom(const NavGrid& grid, int start) const {
  std::vector<int> cells;
  if (!reaches(start)) return cells;
  cells.push_back(start);
  // Every step lowers the distance, so the walk ends; the bound guards against rounding.
  for (int at = start, steps = 0; at != goal_ && steps < grid.cellCount(); ++steps) {
    int best = -1;
    float bestDistance = distance_[at];
    std::uint8_t allowed = grid.moves(at);
    for (int k = 0; k < 8; ++k) {
      if (!(allowed >> k & 1)) continue;
      int next = at + grid.stepOffset(k);
      if (!(distance_[next] < distance_[at])) continue;
      if (float d = distance_[next] + kNavSteps[k].cost; best < 0 || d < bestDistance) best = next, bestDistance = d;
    }
    if (best < 0) break;
    cells.push_back(best);
    at = best;
  }
  return cells;
}

}  // namespace eng
