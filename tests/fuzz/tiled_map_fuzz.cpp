// A Tiled map: read, its walls merged, and its scene built.
#include "engine/app/engine.h"
#include "engine/app/scene_builder.h"
#include "engine/components/tile_layer.h"
#include "engine/content/tiled_map.h"
#include "engine/core/content_error.h"
#include "fuzz_target.h"

GRUBBLES_FUZZ_TARGET(tiled_map) {
  eng::Engine& e = fuzz::engine();
  const std::filesystem::path file = fuzz::inputFile(data, size, "Fuzzed.tmj");
  try {
    auto map = std::make_shared<const eng::MapData>(eng::loadTiledMap(file));
    // Merges the walls of every tile layer on a layer object that belongs to no entity, before the
    // scene is built from the same map.
    for (int i = 0; i < static_cast<int>(map->tileLayers.size()); ++i) {
      eng::TileLayer layer;
      layer.setData(map, i);
      layer.solidBoxes();
    }
    eng::buildMapScene(e.world, e.templates, map, "Furniture");
    e.world.endFrame();
    for (eng::Entity* entity : e.world.allEntities()) entity->position();
  } catch (const eng::ContentError&) {
  }
  // Reached after a ContentError as well, so a scene that was only partly built does not stay in
  // the shared engine for the next input.
  e.world.clear();
  return 0;
}
