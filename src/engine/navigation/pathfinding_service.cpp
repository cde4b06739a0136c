#include "engine/navigation/pathfinding_service.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/components/tile_layer.h"
#include "engine/core/log.h"
#include "engine/core/thread_clock.h"
#include "engine/physics/physics_queries.h"
#include "engine/physics/physics_service.h"
#include "engine/scene/world_service.h"

namespace eng {

namespace {

// Beyond this the map or the cell size is wrong; refuse rather than eat memory.
constexpr long long kMaxCells = 4'000'000;

}  // namespace

void PathfindingService::describe(ClassBuilder& c) {
  c.field("boundsCentre", &PathfindingService::boundsCentre)
      .field("boundsSize", &PathfindingService::boundsSize)
      .field("cellSize", &PathfindingService::cellSize)
      .field("agentRadius", &PathfindingService::agentRadius)
      .field("blockingLayers", &PathfindingService::blockingLayers)
      .field("sharedFields", &PathfindingService::sharedFields)
      .operation("scan", &PathfindingService::scan)
      .operation("rescanAll", &PathfindingService::scan)
      .operation("updateGraph", &PathfindingService::updateGraph);
}
GRUBBLES_COMPONENT(PathfindingService)

PathfindingService* PathfindingService::active() {
  return Service<World>::exists() ? eng::world().first<PathfindingService>() : nullptr;
}

void PathfindingService::onStart() {
  // Colliders attach when they are created, before any start, so the map's
  // walls and furniture are all in the physics world by now.
  if (!scanned_) scan();
}

Rect PathfindingService::area() const {
  if (boundsSize.x > 0 && boundsSize.y > 0)
    return {boundsCentre.x - boundsSize.x / 2, boundsCentre.y - boundsSize.y / 2, boundsSize.x, boundsSize.y};
  // Tile layers hang down from their entity: row 0 is at the top, y up.
  float inf = std::numeric_limits<float>::infinity();
  Vec2 lo{inf, inf}, hi{-inf, -inf};
  for (TileLayer* layer : eng::world().each<TileLayer>()) {
    const MapData* map = layer->map();
    if (!map || map->width <= 0 || map->height <= 0) continue;
    Vec2 at = layer->entity().position();
    lo = {std::min(lo.x, at.x), std::min(lo.y, at.y - map->height * map->tileHeight)};
    hi = {std::max(hi.x, at.x + map->width * map->tileWidth), std::max(hi.y, at.y)};
  }
  if (!(lo.x < hi.x && lo.y < hi.y)) return {};
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool PathfindingService::blockedAt(Vec2 centre, Vec2 size) const {
  // Slightly smaller than the cell: shapes merely touching its edge belong to the neighbour.
  physics().overlapBox(centre, size * 0.98f, 0, overlaps_, mask_, false);
  return !overlaps_.empty();
}

void PathfindingService::graphChanged() {
  fields_.clear();
  ++graphVersion_;
}

void PathfindingService::scan() {
  scanned_ = true;
  graphChanged();
  grid_ = NavGrid();
  float cell = cellSize;
  if (!(cell > 0) || !std::isfinite(cell)) {
    logWarning(entity().name() + ": path-finding cell size must be above 0; using " + std::to_string(kDefaultCellSize));
    cell = kDefaultCellSize;
  }
  Rect box = area();
  if (!(box.w > 0 && box.h > 0)) {
    logWarning(entity().name() + ": path-finding has no area (no bounds and no tile layers)");
    return;
  }
  double cells = std::ceil(box.w / cell) * std::ceil(box.h / cell);
  if (cells > kMaxCells) {
    logError(entity().name() + ": path-finding area of " + std::to_string(static_cast<long long>(cells)) +
             " cells is too large; raise the cell size or shrink the bounds");
    return;
  }
  mask_ = physics().layerMask(blockingLayers);
  grid_ = NavGrid(box, cell);
  grid_.setClearance(agentRadius);
  // Most cells are open floor: only those near a blocking collider's box need
  // the physics test. One query finds the colliders; their boxes, padded for
  // the skin the physics keeps round shapes, mark the cells to test.
  std::vector<ColliderId> near;
  physics().overlapBox({box.x + box.w / 2, box.y + box.h / 2}, {box.w, box.h}, 0, near, mask_, false);
  std::vector<std::uint8_t> nearSome(static_cast<std::size_t>(grid_.cellCount()), 0);
  const float pad = cell / 4;
  for (ColliderId id : near) {
    const Bounds b = physics().bounds(id);
    NavCell lo = grid_.cellAt(b.min - Vec2{pad, pad}), hi = grid_.cellAt(b.max + Vec2{pad, pad});
    if (!isFinite(b.min) || !isFinite(b.max)) lo = {0, 0}, hi = {grid_.width() - 1, grid_.height() - 1};
    for (int y = std::max(lo.y, 0); y <= std::min(hi.y, grid_.height() - 1); ++y)
      for (int x = std::max(lo.x, 0); x <= std::min(hi.x, grid_.width() - 1); ++x) nearSome[grid_.index({x, y})] = 1;
  }
  grid_.sample([&](Vec2 c, Vec2 s) { return nearSome[grid_.index(grid_.cellAt(c))] && blockedAt(c, s); });
}

void PathfindingService::updateGraph(Vec2 centre, Vec2 size) {
  if (!scanned_) {
    scan();
    return;
  }
  // Shapes block cells they only touch (the physics keeps a thin skin round
  // them): a box exactly on cell edges must re-test the cells beyond them too.
  float margin = grid_.cellSize() / 4;
  Vec2 half{std::abs(size.x) / 2 + margin, std::abs(size.y) / 2 + margin};
  grid_.sample([this](Vec2 c, Vec2 s) { return blockedAt(c, s); },
               {centre.x - half.x, centre.y - half.y, half.x * 2, half.y * 2});
  graphChanged();
}

std::vector<Vec2> PathfindingService::findPath(Vec2 from, Vec2 to) {
  if (!scanned_) scan();
  double began = threadCpuSeconds();
  std::vector<Vec2> path = sharedFields ? fields_.findPath(grid_, from, to) : grid_.findPath(from, to);
  ++stats_.paths;
  stats_.seconds += threadCpuSeconds() - began;
  return path;
}

}  // namespace eng
