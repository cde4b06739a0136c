#pragma once
// The map's path-finding service: a walkability grid built from the solid
// colliders on the blocking physics layers, and paths across it for the path
// followers. One per map. Paths come off distance fields shared by every
// follower heading to the same cell (a crowd chasing the player costs one
// field each time the player steps into another cell), or, as the baseline to
// measure against, from an A* search per request. Opening a door or breaking a
// wall re-tests just that area (updateGraph); restoring a saved run rebuilds
// all of it (scan); either drops the fields.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/navigation/nav_fields.h"
#include "engine/navigation/nav_grid.h"
#include "engine/physics/physics_ids.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class PathfindingService : public Component {
  GRUBBLES_COMPONENT_BODY(PathfindingService)
  /// The cell size a new service has, and the one a bad cellSize falls back to (world units).
  static constexpr float kDefaultCellSize = 0.16f;

  /// Centre of the covered area (world units).
  Vec2 boundsCentre;
  /// Full width and height of the covered area (world units); zero covers the map's tile layers.
  Vec2 boundsSize;
  /// Side of one grid cell (world units); half a tile by default.
  float cellSize = kDefaultCellSize;
  /// How far walkers keep their centre from obstacles (world units). A doorway
  /// one tile wide stays open up to half a cell.
  float agentRadius = 0.08f;
  /// Physics layers whose solid (non-trigger) colliders block walking (the
  /// game's template names them; none by default).
  std::vector<std::string> blockingLayers;
  /// Whether paths come off the shared distance fields (true) or from one A*
  /// search per request (false: the baseline the benchmark compares with).
  bool sharedFields = true;

  /// Profiling figures for the benchmark, never read by the game.
  struct PlanStats {
    std::uint64_t paths = 0;  ///< Paths asked for.
    double seconds = 0;       ///< Processor seconds of this thread spent finding them.
  };

  /// The live service of the loaded map, or null.
  static PathfindingService* active();

  /// World points from `from` to `to` (see NavGrid::findPath); builds the grid first if needed.
  std::vector<Vec2> findPath(Vec2 from, Vec2 to);
  /// Re-tests the cells in a world box against the physics world now. A
  /// collider that was just deactivated or destroyed no longer blocks.
  void updateGraph(Vec2 centre, Vec2 size);
  /// Rebuilds the whole grid from the physics world.
  void scan();
  bool scanned() const { return scanned_; }
  const NavGrid& grid() const { return grid_; }
  const NavFields& fields() const { return fields_; }
  /// Goes up by one with every change of the grid (an update or a rescan).
  std::uint64_t graphVersion() const { return graphVersion_; }
  const PlanStats& planStats() const { return stats_; }

  void onStart() override;

 private:
  /// The covered area: the declared box, or the extent of the tile layers.
  Rect area() const;
  bool blockedAt(Vec2 centre, Vec2 size) const;

  /// After any change of the grid: the fields describe the old one.
  void graphChanged();

  NavGrid grid_;
  NavFields fields_;
  std::uint32_t mask_ = 0;
  bool scanned_ = false;
  std::uint64_t graphVersion_ = 0;
  PlanStats stats_;
  /// The colliders one cell's test found; kept, so a rescan allocates once.
  mutable std::vector<ColliderId> overlaps_;
};

}  // namespace eng
