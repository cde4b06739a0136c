// An external Tiled tileset (.tsj), through a map that uses it.
#include <fstream>

#include "engine/content/tiled_map.h"
#include "engine/core/content_error.h"
#include "fuzz_target.h"

GRUBBLES_FUZZ_TARGET(tileset) {
  fuzz::engine();  // silences the log
  const std::filesystem::path set = fuzz::inputFile(data, size, "set.tsj");
  std::ofstream(set.parent_path() / "map.tmj")
      << R"({"width": 2, "height": 1, "tilewidth": 32, "tileheight": 32, "tilesets": [{"firstgid": 1, "source": "set.tsj"}],
            "layers": [{"type": "tilelayer", "name": "floor", "width": 2, "height": 1, "data": [1, 2]}]})";
  try {
    eng::loadTiledMap(set.parent_path() / "map.tmj");
  } catch (const eng::ContentError&) {
  }
  return 0;
}
