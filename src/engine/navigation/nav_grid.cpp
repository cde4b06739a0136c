/*
 * Keeps three layers per cell, each derived from the one before: blocked_ holds the raw obstacles,
 * walkable_ also closes cells within the clearance of one, and moves_ packs the allowed steps into
 * bits. Changes to obstacles or clearance end in refreshWalkable, which brings the two derived
 * layers up to date; writing blocked_ without it would leave them stale. Line-of-sight checks read
 * the walkable layer, so they respect the clearance too.
 */
#include "engine/navigation/nav_grid.h"

#include <algorithm>
#include <cmath>

namespace eng {

NavGrid::NavGrid(Rect area, float cellSize) {
  // Written as !(x > 0) so that NaN is refused as well; a refused grid keeps zero width and height
  // and reports empty().
  if (!(cellSize > 0) || !std::isfinite(cellSize) || !(area.w > 0) || !(area.h > 0) || !isFinite({area.w, area.h}) ||
      !isFinite({area.x, area.y}))
    return;
  origin_ = {area.x, area.y};
  cellSize_ = cellSize;
  // A hair of tolerance so a box of exactly n cells does not grow a sliver column.
  width_ = std::max(1, static_cast<int>(std::ceil(area.w / cellSize - 1e-4f)));
  // A height of 2.1 with cells of 0.5 gives 4.2, so 5 rows; max keeps one row for a box far
  // thinner than a cell.
  height_ = std::max(1, static_cast<int>(std::ceil(area.h / cellSize - 1e-4f)));
  std::size_t n = static_cast<std::size_t>(width_) * height_;
  blocked_.assign(n, 0);
  walkable_.assign(n, 1);
  moves_.assign(n, 0);
  refreshWalkable(0, 0, width_ - 1, height_ - 1);
}

NavCell NavGrid::cellAt(Vec2 p) const {
  // Floor, not truncation: a point 0.2 cells left of the origin belongs to column -1, not column
  // 0.
  return {static_cast<int>(std::floor((p.x - origin_.x) / cellSize_)),
          static_cast<int>(std::floor((p.y - origin_.y) / cellSize_))};
}

Vec2 NavGrid::centreOf(NavCell c) const {
  return {origin_.x + (c.x + 0.5f) * cellSize_, origin_.y + (c.y + 0.5f) * cellSize_};
}

void NavGrid::setClearance(float radius) {
  clearance_ = std::isfinite(radius) ? std::max(radius, 0.0f) : 0.0f;
  clearanceOffsets_.clear();
  // A cell's square is within the clearance when its nearest point is; the
  // cell itself always counts through `blocked_`.
  float r = clearance_ / cellSize_;
  // An offset can count only while |dx| - 0.5 < r, so this reach covers them all.
  clearanceReach_ = static_cast<int>(std::ceil(r + 0.5f));
  for (int dy = -clearanceReach_; dy <= clearanceReach_; ++dy)
    for (int dx = -clearanceReach_; dx <= clearanceReach_; ++dx) {
      if (dx == 0 && dy == 0) continue;
      float gx = std::max(std::abs(dx) - 0.5f, 0.0f), gy = std::max(std::abs(dy) - 0.5f, 0.0f);
      // With radius 0.3 and cells of 0.5, r is 0.6: a straight neighbour gives 0.25 < 0.36 and
      // counts, a diagonal one gives 0.5 and does not.
      if (gx * gx + gy * gy < r * r) clearanceOffsets_.push_back({dx, dy});
    }
  refreshWalkable(0, 0, width_ - 1, height_ - 1);
}

void NavGrid::setBlocked(NavCell c, bool blocked) {
  if (!contains(c)) return;
  blocked_[index(c)] = blocked;
  // Only cells within the clearance reach of c can change, since the offsets are symmetric.
  refreshWalkable(c.x - clearanceReach_, c.y - clearanceReach_, c.x + clearanceReach_, c.y + clearanceReach_);
}

void NavGrid::sample(const BlockProbe& probe) {
  sample(probe, {origin_.x, origin_.y, width_ * cellSize_, height_ * cellSize_});
}

void NavGrid::sample(const BlockProbe& probe, Rect box) {
  if (empty() || !isFinite({box.x, box.y}) || !isFinite({box.w, box.h})) return;
  NavCell lo = cellAt({box.x, box.y});
  // The upper edge is inclusive: a box ending exactly on a cell border also re-tests the cell
  // beyond it.
  NavCell hi = cellAt({box.x + std::max(box.w, 0.0f), box.y + std::max(box.h, 0.0f)});
  int x0 = std::max(lo.x, 0), y0 = std::max(lo.y, 0);
  int x1 = std::min(hi.x, width_ - 1), y1 = std::min(hi.y, height_ - 1);
  if (x0 > x1 || y0 > y1) return;
  Vec2 size{cellSize_, cellSize_};
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) blocked_[index({x, y})] = probe(centreOf({x, y}), size);
  refreshWalkable(x0 - clearanceReach_, y0 - clearanceReach_, x1 + clearanceReach_, y1 + clearanceReach_);
}

void NavGrid::refreshWalkable(int x0, int y0, int x1, int y1) {
  x0 = std::max(x0, 0), y0 = std::max(y0, 0);
  x1 = std::min(x1, width_ - 1), y1 = std::min(y1, height_ - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      bool open = !blocked_[index({x, y})];
      // blocked() is false outside the grid, so the grid's edge does not close cells near it.
      for (std::size_t k = 0; open && k < clearanceOffsets_.size(); ++k)
        open = !blocked({x + clearanceOffsets_[k].x, y + clearanceOffsets_[k].y});
      walkable_[index({x, y})] = open;
    }
  // A cell's moves depend on its neighbours' walkability.
  x0 = std::max(x0 - 1, 0), y0 = std::max(y0 - 1, 0);
  // Walkability of the whole box must be settled before this second pass, which reads neighbours
  // on all sides.
  x1 = std::min(x1 + 1, width_ - 1), y1 = std::min(y1 + 1, height_ - 1);
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      std::uint8_t bits = 0;
      for (int k = 0; k < 8; ++k) {
        const NavStep& s = kNavSteps[k];
        // The cell's own state is not tested, so a closed cell can have bits set; searches must
        // start from a walkable one.
        bool ok = walkable({x + s.dx, y + s.dy}) &&
                  (s.dx == 0 || s.dy == 0 || (walkable({x + s.dx, y}) && walkable({x, y + s.dy})));
        bits |= static_cast<std::uint8_t>(ok) << k;
      }
      moves_[index({x, y})] = bits;
    }
}

bool NavGrid::lineOfSight(Vec2 a, Vec2 b) const {
  if (empty() || !isFinite(a) || !isFinite(b)) return false;
  // Grid walk (Amanatides & Woo) in cell units.
  float ax = (a.x - origin_.x) / cellSize_, ay = (a.y - origin_.y) / cellSize_;
  float bx = (b.x - origin_.x) / cellSize_, by = (b.y - origin_.y) / cellSize_;
  NavCell c{static_cast<int>(std::floor(ax)), static_cast<int>(std::floor(ay))};
  NavCell end{static_cast<int>(std::floor(bx)), static_cast<int>(std::floor(by))};
  if (!walkable(c)) return false;
  float dx = bx - ax, dy = by - ay;
  int sx = dx > 0 ? 1 : -1, sy = dy > 0 ? 1 : -1;
  constexpr float kInf = 1e30f;
  // tDelta is the share of the segment spent crossing one cell, tMax the share at which the next
  // border is met. From (0.5, 0.5) to (2.5, 1.5), tDelta is 0.5 and 1, tMax 0.25 and 0.5, so the
  // walk goes right, up, right.
  float tDeltaX = dx != 0 ? 1.0f / std::abs(dx) : kInf;
  float tDeltaY = dy != 0 ? 1.0f / std::abs(dy) : kInf;
  float tMaxX = dx > 0 ? (c.x + 1 - ax) * tDeltaX : dx < 0 ? (ax - c.x) * tDeltaX : kInf;
  float tMaxY = dy > 0 ? (c.y + 1 - ay) * tDeltaY : dy < 0 ? (ay - c.y) * tDeltaY : kInf;
  // Rounding may step around the end cell; the step budget keeps the walk finite.
  int steps = std::abs(end.x - c.x) + std::abs(end.y - c.y);
  constexpr float kCorner = 1e-5f;
  while (!(c == end) && steps-- > 0) {
    if (std::abs(tMaxX - tMaxY) < kCorner) {
      if (!walkable({c.x + sx, c.y}) || !walkable({c.x, c.y + sy})) return false;
      c.x += sx, c.y += sy;
      tMaxX += tDeltaX, tMaxY += tDeltaY;
      // A corner move covers two of the budgeted steps, and the loop test has taken only one.
      --steps;
    } else if (tMaxX < tMaxY) {
      c.x += sx;
      tMaxX += tDeltaX;
    } else {
      c.y += sy;
      tMaxY += tDeltaY;
    }
    if (!walkable(c)) return false;
  }
  return true;
}

}  // namespace eng
