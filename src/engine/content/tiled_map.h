#pragma once
// Reads a Tiled JSON map (.tmj) and its external tilesets (.tsj) into plain
// data, converted to world units (100 map pixels = 1 unit, y up).
//  - tile layers: floor and walls; a tile with the bool property "solid" (or
//    any tile of a layer whose property "solid" is true) blocks movement;
//  - object layers: an object's type names an entity template; its custom
//    properties override the template's fields; properties of type "object"
//    link entities. Tile objects (furniture) become sprites, solid when their
//    tile says so.
#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace eng {

inline constexpr float kMapPixelsPerUnit = 100.0f;

struct TileInfo {
  std::string sprite;  ///< Sprite name: the tile image's file stem.
  bool solid = false;
  Vec2 imageSize;  ///< Map pixels.
};

struct MapTileLayer {
  std::string name;
  int width = 0;
  int height = 0;
  /// Row-major from the top row; -1 is an empty cell, otherwise an index into MapData::tiles.
  std::vector<int> cells;
  bool solidLayer = false;
  bool visible = true;
  std::string sortingLayer = "Floor";
  int order = 0;
  float opacity = 1;
};

struct MapObject {
  int id = 0;
  std::string name;
  std::string type;    ///< Template name ("" for a plain entity or a tile object).
  std::string layer;   ///< Name of its object layer.
  Vec2 position;       ///< World centre.
  Vec2 size;           ///< World size (0 for points).
  float rotation = 0;  ///< Degrees counter-clockwise.
  bool visible = true;
  bool isPoint = false;
  int tile = -1;  ///< Index into MapData::tiles for tile objects.
  bool flipX = false;
  /// Custom properties by name; object references are map object ids.
  nlohmann::json properties = nlohmann::json::object();
};

struct MapData {
  std::string file;
  int width = 0;  ///< Tiles.
  int height = 0;
  float tileWidth = 0.32f;  ///< World units.
  float tileHeight = 0.32f;
  Color background{0, 0, 0, 1};
  nlohmann::json properties = nlohmann::json::object();
  std::vector<TileInfo> tiles;
  std::vector<MapTileLayer> tileLayers;
  std::vector<MapObject> objects;

  /// World position of the centre of tile (column, row), row 0 at the top.
  Vec2 tileCentre(int column, int row) const { return {(column + 0.5f) * tileWidth, -(row + 0.5f) * tileHeight}; }
};

/// Throws ContentError naming the file and the problem.
MapData loadTiledMap(const std::filesystem::path& file);

}  // namespace eng
