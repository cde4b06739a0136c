/*
 * Ties one layer of a shared map to its entity, giving the drawing a sprite per tile kind and the
 * physics a set of static boxes. setData has to come before onCreate for the layer to collide,
 * because the boxes are built there once, and without a valid layer no body is made. Map rows run
 * downwards from the entity's position, so row numbers turn into negative y.
 */
#include "engine/components/tile_layer.h"

#include "engine/content/project_service.h"
#include "engine/physics/physics_service.h"
#include "engine/render/atlas_service.h"
#include "engine/scene/entity.h"

namespace eng {

void TileLayer::describe(ClassBuilder& c) {
  c.field("sortingLayer", &TileLayer::sortingLayer)
      .field("order", &TileLayer::order)
      .field("collisionLayer", &TileLayer::collisionLayer);
}
GRUBBLES_COMPONENT(TileLayer)

void TileLayer::setData(std::shared_ptr<const MapData> map, int layerIndex) {
  map_ = std::move(map);
  layerIndex_ = layerIndex;
  // Cleared here because tileSprites judges its list by length alone, and two maps can have
  // equally many tiles.
  tileSprites_.clear();
}

const MapTileLayer* TileLayer::layer() const {
  if (!map_ || layerIndex_ < 0 || layerIndex_ >= static_cast<int>(map_->tileLayers.size())) return nullptr;
  return &map_->tileLayers[layerIndex_];
}

const std::vector<const SpriteInfo*>& TileLayer::tileSprites() {
  // The atlas keeps its SpriteInfo in place for the whole run, so one look-up per tile lasts.
  if (map_ && tileSprites_.size() != map_->tiles.size()) {
    tileSprites_.clear();
    for (const TileInfo& tile : map_->tiles) tileSprites_.push_back(atlas().find(tile.sprite));
  }
  return tileSprites_;
}

std::vector<std::pair<Vec2, Vec2>> TileLayer::solidBoxes() const {
  std::vector<std::pair<Vec2, Vec2>> boxes;
  const MapTileLayer* l = layer();
  if (!l) return boxes;
  auto solid = [&](int col, int row) {
    // A cell is an index into the map's tiles, negative when empty. solidLayer makes any placed
    // tile solid.
    int cell = l->cells[row * l->width + col];
    return cell >= 0 && (l->solidLayer || map_->tiles[cell].solid);
  };
  // Greedy: merge each row into runs, then grow runs downwards while the rows
  // below hold the same run. Few, large boxes keep the physics cheap and smooth.
  std::vector<char> used(l->cells.size(), 0);
  for (int row = 0; row < l->height; ++row) {
    for (int col = 0; col < l->width; ++col) {
      if (used[row * l->width + col] || !solid(col, row)) continue;
      int w = 1;
      while (col + w < l->width && !used[row * l->width + col + w] && solid(col + w, row)) ++w;
      int h = 1;
      for (;;) {
        int r = row + h;
        if (r >= l->height) break;
        bool full = true;
        // Each cell of the run must be solid and unused, or the row is left for later boxes.
        for (int c = col; c < col + w && full; ++c) full = solid(c, r) && !used[r * l->width + c];
        if (!full) break;
        ++h;
      }
      for (int r = row; r < row + h; ++r)
        for (int c = col; c < col + w; ++c) used[r * l->width + c] = 1;
      Vec2 size{w * map_->tileWidth, h * map_->tileHeight};
      // With unit tiles, a block 3 wide and 2 high at column 2, row 1 has size (3, 2) and centre
      // (2 + 1.5, -(1 + 1)) = (3.5, -2).
      Vec2 centre{col * map_->tileWidth + size.x / 2, -(row * map_->tileHeight + size.y / 2)};
      boxes.emplace_back(centre, size);
    }
  }
  return boxes;
}

void TileLayer::onCreate() {
  auto boxes = solidBoxes();
  if (boxes.empty()) return;
  PhysicsWorld& physics = eng::physics();
  BodyDef bd;
  bd.type = BodyType::Static;
  bd.position = entity().position();
  bd.owner = entity().id().value;
  bd.enabled = true;
  body_ = physics.createBody(bd);
  const int layerIndex = project().physicsLayerFor(collisionLayer, entity().name());
  for (auto& [centre, size] : boxes) {
    ColliderDef def;
    def.shape = ColliderDef::Box;
    def.offset = centre;
    def.size = size;
    def.layer = layerIndex;
    // These boxes have no Collider component, so contact delivery finds the entity through this
    // owner id.
    def.owner = entity().id().value;
    physics.addCollider(body_, def);
  }
}

void TileLayer::onDestroy() {
  // Destroying the body takes its boxes along, so their ids need not be kept.
  if (!body_.isNull()) physics().destroyBody(body_);
  body_ = {};
}

}  // namespace eng
