#pragma once
// A tile layer of a map: draws its cells and, where tiles are solid, gives
// the layer static wall colliders (runs of solid cells merged into boxes).
#include <memory>
#include <string>
#include <vector>

#include "engine/components/draw_lookups.h"
#include "engine/content/tiled_map.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"

namespace eng {

class TileLayer : public Component {
  GRUBBLES_COMPONENT_BODY(TileLayer)
  std::string sortingLayer = "Floor";
  int order = 0;
  /// Physics layer of the solid cells.
  std::string collisionLayer = "Walls";

  /// Gives the layer its map data (the map loader calls it before creation).
  void setData(std::shared_ptr<const MapData> map, int layerIndex);
  const MapTileLayer* layer() const;
  const MapData* map() const { return map_.get(); }
  /// Boxes (centre, size) the solid cells merge into.
  std::vector<std::pair<Vec2, Vec2>> solidBoxes() const;
  /// The atlas sprite of each of the map's tiles, by tile id (null if missing); looked up on first use.
  const std::vector<const SpriteInfo*>& tileSprites();
  int sortingLayerIndex() { return layerLookup_.index(sortingLayer); }

  void onCreate() override;
  void onDestroy() override;

 private:
  std::shared_ptr<const MapData> map_;
  int layerIndex_ = -1;
  BodyId body_;
  std::vector<const SpriteInfo*> tileSprites_;
  SortingLayerLookup layerLookup_;
};

}  // namespace eng
