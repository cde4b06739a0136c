#pragma once
// Paths read off shared distance fields: one field per goal cell, kept for the
// next walker that heads there, the least recently used dropped once a few
// are kept. A target that stays in its cell costs nothing more; one that moves
// to another cell costs one field, however many walkers chase it. The answers
// match NavGrid::findPath: the same ends, shortest ways, smoothed the same way.
// The owner clears it whenever the grid changes.
#include <cstdint>
#include <vector>

#include "engine/navigation/nav_field.h"

namespace eng {

class NavFields {
 public:
  /// How many fields are kept by default.
  static constexpr std::size_t kDefaultCapacity = 8;

  explicit NavFields(std::size_t capacity = kDefaultCapacity) : capacity_(capacity ? capacity : 1) {}

  /// World points from `from` to `to` across `grid`, as NavGrid::findPath
  /// gives them: ending at `to` when it can be reached, otherwise at the
  /// centre of the reachable cell nearest to it; empty when nothing can be walked.
  std::vector<Vec2> findPath(const NavGrid& grid, Vec2 from, Vec2 to);
  /// Forgets every field; call it when the grid changed.
  void clear();
  /// Fields built since this was made (each a whole-grid search).
  std::uint64_t builds() const { return builds_; }
  std::size_t kept() const { return fields_.size(); }

 private:
  struct Kept {
    NavField field;
    std::uint64_t lastUse;
  };
  const NavField& fieldTo(const NavGrid& grid, int goal);
  /// The cell of `start`'s walkable region whose centre is nearest to `toward`.
  int nearestReachable(const NavGrid& grid, int start, Vec2 toward);

  std::size_t capacity_;
  std::vector<Kept> fields_;
  std::uint64_t uses_ = 0;
  std::uint64_t builds_ = 0;
  /// Region number of each cell (-1 for closed cells); made when first needed.
  std::vector<int> regions_;
};

}  // namespace eng
