#include "engine/navigation/nav_field.h"

#include <cstdint>

namespace eng {

// Dijkstra with buckets one cell wide (Dinitz): no move costs less than one
// cell, so every cell in the lowest non-empty bucket already has its final
// distance and no heap is needed. A move adds 1 or the diagonal's 1.41, so
// only three buckets are ever live. The distances are the same values a
// heap would give: each is the least of the same sums of final distances.
NavField::NavField(const NavGrid& grid, int goal) : goal_(goal), distance_(grid.cellCount(), kFar) {
  if (!grid.walkable(grid.cellOf(goal))) return;
  int offsets[8];
  for (int k = 0; k < 8; ++k) offsets[k] = grid.stepOffset(k);
  constexpr int kLive = 3;
  std::vector<int> buckets[kLive];
  for (auto& b : buckets) b.reserve(256);
  std::vector<std::uint8_t> done(grid.cellCount(), 0);
  distance_[goal] = 0;
  buckets[0].push_back(goal);
  for (int level = 0, empty = 0; empty < kLive; ++level) {
    std::vector<int>& bucket = buckets[level % kLive];
    if (bucket.empty()) {
      ++empty;
      continue;
    }
    empty = 0;
    // Cells pushed here from this bucket would be a step of under one cell: none are.
    for (std::size_t i = 0; i < bucket.size(); ++i) {
      const int cell = bucket[i];
      if (done[cell] || static_cast<int>(distance_[cell]) != level) continue;  // met again, or bettered since
      done[cell] = 1;
      // Moves are symmetric, so stepping out of the goal measures the way into it.
      const std::uint8_t allowed = grid.moves(cell);
      for (int k = 0; k < 8; ++k) {
        if (!(allowed >> k & 1)) continue;
        const int next = cell + offsets[k];
        const float d = distance_[cell] + kNavSteps[k].cost;
        if (d < distance_[next]) {
          distance_[next] = d;
          buckets[static_cast<int>(d) % kLive].push_back(next);
        }
      }
    }
    bucket.clear();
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
