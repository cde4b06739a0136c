// Path search on the grid: A* over 8 neighbours with the octile distance,
// then string pulling along lines of sight.
#include <algorithm>
#include <cmath>
#include <limits>
#include <queue>

#include "engine/navigation/nav_grid.h"

namespace eng {

namespace {

float octile(NavCell a, NavCell b) {
  float dx = static_cast<float>(std::abs(a.x - b.x)), dy = static_cast<float>(std::abs(a.y - b.y));
  return std::max(dx, dy) + (kNavDiagonal - 1) * std::min(dx, dy);
}

struct Open {
  float f;
  float h;
  int cell;
};

// Lowest f first; ties go to the node nearer the goal, then to the lower
// cell index, so equal-cost paths always come out the same.
struct LaterFirst {
  bool operator()(const Open& a, const Open& b) const {
    if (a.f != b.f) return a.f > b.f;
    if (a.h != b.h) return a.h > b.h;
    return a.cell > b.cell;
  }
};

}  // namespace

std::vector<Vec2> NavGrid::findPath(Vec2 from, Vec2 to) const {
  if (empty() || !isFinite(from) || !isFinite(to)) return {};
  int start = nearestWalkable(from);
  if (start < 0) return {};
  int goal = nearestWalkable(to);
  int end = search(start, goal, to);
  bool arrived = goal >= 0 && end == goal;
  if (end == start && !arrived) return {};

  std::vector<int> cells;
  for (int c = end; c >= 0; c = parent_[c]) cells.push_back(c);
  std::vector<Vec2> points{from};
  for (auto it = cells.rbegin(); it != cells.rend(); ++it) points.push_back(centreOf(cellOf(*it)));
  // A target pressed against a wall stands in a closed cell: still walk the last bit to it.
  if (arrived) points.push_back(to);
  return smooth(points);
}

int NavGrid::nearestWalkable(Vec2 p) const {
  NavCell c = cellAt(p);
  if (walkable(c)) return index(c);
  int reach = clearanceReach_ + 1;
  int best = -1;
  float bestDist = std::numeric_limits<float>::infinity();
  for (int y = c.y - reach; y <= c.y + reach; ++y)
    for (int x = c.x - reach; x <= c.x + reach; ++x) {
      if (!walkable({x, y})) continue;
      Vec2 d = centreOf({x, y}) - p;
      if (d.lengthSquared() < bestDist) bestDist = d.lengthSquared(), best = index({x, y});
    }
  return best;
}

int NavGrid::search(int start, int goal, Vec2 toward) const {
  std::size_t n = walkable_.size();
  if (cost_.size() != n) {
    cost_.assign(n, 0);
    parent_.assign(n, -1);
    seen_.assign(n, 0);
    closed_.assign(n, 0);
    stamp_ = 0;
  }
  if (++stamp_ == 0) {  // wrapped: old stamps could look current
    std::fill(seen_.begin(), seen_.end(), 0);
    std::fill(closed_.begin(), closed_.end(), 0);
    stamp_ = 1;
  }
  NavCell aim = goal >= 0 ? cellOf(goal) : cellAt(toward);
  std::priority_queue<Open, std::vector<Open>, LaterFirst> open;
  cost_[start] = 0;
  parent_[start] = -1;
  seen_[start] = stamp_;
  float h0 = octile(cellOf(start), aim);
  open.push({h0, h0, start});

  // When the goal cannot be reached, the walk ends at the explored cell nearest to the target.
  int best = start;
  float bestDist = (centreOf(cellOf(start)) - toward).lengthSquared();
  while (!open.empty()) {
    Open top = open.top();
    open.pop();
    if (closed_[top.cell] == stamp_) continue;
    closed_[top.cell] = stamp_;
    if (top.cell == goal) return goal;
    NavCell c = cellOf(top.cell);
    float d = (centreOf(c) - toward).lengthSquared();
    if (d < bestDist) bestDist = d, best = top.cell;
    std::uint8_t allowed = moves_[top.cell];
    for (int k = 0; k < 8; ++k) {
      if (!(allowed >> k & 1)) continue;
      const NavStep& s = kNavSteps[k];
      NavCell next{c.x + s.dx, c.y + s.dy};
      int i = top.cell + stepOffset(k);
      if (closed_[i] == stamp_) continue;
      float g = cost_[top.cell] + s.cost;
      if (seen_[i] == stamp_ && g >= cost_[i]) continue;
      seen_[i] = stamp_;
      cost_[i] = g;
      parent_[i] = top.cell;
      float h = octile(next, aim);
      open.push({g + h, h, i});
    }
  }
  return best;
}

std::vector<Vec2> NavGrid::smooth(const std::vector<Vec2>& points) const {
  // Greedy string pulling: from each kept point, skip ahead while the next
  // point is still in sight.
  std::vector<Vec2> out;
  if (points.empty()) return out;
  out.push_back(points[0]);
  std::size_t i = 0;
  while (i + 1 < points.size()) {
    std::size_t j = i + 1;
    while (j + 1 < points.size() && lineOfSight(points[i], points[j + 1])) ++j;
    out.push_back(points[j]);
    i = j;
  }
  return out;
}

}  // namespace eng
