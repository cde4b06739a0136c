/*
 * Reads a Tiled JSON map into MapData, turning pixels into world units and flipping the sign of y
 * and of rotation. Tilesets are loaded before layers, because cells and tile objects are
 * translated through them into indices into MapData::tiles. The layers are then walked
 * recursively, each group passing its visibility down. Errors found by the checks here are thrown
 * as ContentError, and helpers that do not know the file throw plain exceptions that reportingAs
 * wraps with its name.
 */
#include "engine/content/tiled_map.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <unordered_set>

#include "engine/core/content_error.h"
#include "engine/core/json_file.h"
#include "engine/core/world_limits.h"
#include "engine/scene/field.h"

namespace eng {

using nlohmann::json;

namespace {

// Tiled stores flip and rotation flags in the top four bits of a tile id. The mask removes all
// four to get the bare id; only the horizontal flag is used, and only for tile objects.
constexpr std::uint32_t kFlipH = 0x80000000u;
constexpr std::uint32_t kFlipMask = 0xF0000000u;

json readJson(const std::filesystem::path& file) {
  json j = readJsonFile(file);
  if (!j.is_object()) throw ContentError(file.string(), "expected a JSON object");
  return j;
}

// Tiled properties are [{"name", "type", "value"}]; we keep name -> value.
json readProperties(const json& owner, const std::string& file, const std::string& where) {
  json out = json::object();
  if (!owner.contains("properties")) return out;
  if (!owner["properties"].is_array()) throw ContentError(file, where + ": \"properties\" is not a list");
  for (auto& p : owner["properties"]) {
    if (!p.is_object() || !p.contains("name") || !p.contains("value"))
      throw ContentError(file, where + ": a property lacks its name or value");
    // Of two properties with the same name, the later one stands.
    out[p["name"].get<std::string>()] = p["value"];
  }
  return out;
}

// A number of the map, when present and finite within a float; a value beyond
// that is an error rather than an infinity carried into the scene.
float number(const json& j, const char* key, float fallback) {
  // A value that is not a number counts as absent here, whereas whole() passes whatever is present
  // to the converter.
  if (!j.contains(key) || !j[key].is_number()) return fallback;
  float v = 0;
  try {
    fieldjson::fromJson(j[key], v);
  } catch (const std::runtime_error&) {
    throw std::runtime_error(std::string("\"") + key + "\" is out of range: " + j[key].dump());
  }
  return v;
}

// A whole number of the map, refused when it does not fit an int.
int whole(const json& j, const char* key, int fallback) {
  if (!j.contains(key)) return fallback;
  int v = 0;
  try {
    fieldjson::fromJson(j[key], v);
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(std::string("\"") + key + "\": " + e.what());
  }
  return v;
}

// A tile id with its flip bits, as Tiled writes it: a whole number in 32 bits.
std::uint32_t gidOf(const json& v) {
  // Negative numbers and fractions fail the first test. The range is compared in 64 bits before
  // the cast, which would otherwise turn 4294967296 into 0, an empty cell.
  if (!v.is_number_unsigned() || v.get<std::uint64_t>() > 0xFFFFFFFFu)
    throw std::runtime_error("a tile id is a whole number from 0 to 4294967295, not " + v.dump());
  return static_cast<std::uint32_t>(v.get<std::uint64_t>());
}

// Sides and cell counts beyond these are no map of this game; checked with
// wide arithmetic so that width x height cannot wrap around to a small number.
constexpr std::int64_t kMaxLayerSide = 4096;
// This is 4194304 cells: 2048 x 2048 just fits, while 4096 x 2048 is refused although each side is
// allowed.
constexpr std::int64_t kMaxLayerCells = std::int64_t{1} << 22;
// Layer groups inside groups; the walk recurses once per level.
constexpr int kMaxGroupDepth = 32;

// The sides are tested first, so the product is never taken of more than 4096 x 4096. A side of
// zero passes.
void checkSize(std::int64_t width, std::int64_t height, const std::string& file, const std::string& what) {
  if (width < 0 || height < 0 || width > kMaxLayerSide || height > kMaxLayerSide || width * height > kMaxLayerCells)
    throw ContentError(file, what + ": " + std::to_string(width) + " x " + std::to_string(height) +
                                 " tiles is beyond " + std::to_string(kMaxLayerSide) + " a side or " +
                                 std::to_string(kMaxLayerCells) + " in all");
}

// Returns a reference so that large layers are not copied; the static empty list keeps it valid
// when the key is absent. The value found is not checked to be a list.
const json& listOr(const json& owner, const char* key) {
  static const json none = json::array();
  const auto it = owner.find(key);
  return it == owner.end() ? none : *it;
}

// firstGid is the map-wide id of this set's local tile 0. Local ids that no tile uses hold -1 in
// byLocalId.
struct TilesetRef {
  std::uint32_t firstGid;
  std::vector<int> byLocalId;  // local id -> index into MapData::tiles
};

// Appends the tiles to map.tiles, which all sets share, and records where each landed. If
// map.tiles already holds 10 entries, tiles with ids 0 and 3 give byLocalId {10, -1, -1, 11}.
void loadTileset(const json& ts, const std::string& file, MapData& map, TilesetRef& ref) {
  if (!ts.contains("tiles") || !ts["tiles"].is_array())
    throw ContentError(file, "only image-collection tilesets are supported (each tile names its own image)");
  for (auto& t : ts["tiles"]) {
    if (!t.contains("id") || !t.contains("image")) throw ContentError(file, "a tile lacks its id or image");
    int id = whole(t, "id", 0);
    TileInfo info;
    // Only the file stem is kept: "images/crate.png" becomes the sprite "crate".
    info.sprite = std::filesystem::path(t["image"].get<std::string>()).stem().string();
    info.imageSize = {number(t, "imagewidth", 32), number(t, "imageheight", 32)};
    json props = readProperties(t, file, "tile " + std::to_string(id));
    info.solid = props.contains("solid") && props["solid"].is_boolean() && props["solid"].get<bool>();
    // Limits the resize below, which grows the table to id + 1 entries however few tiles there
    // are. A negative id would index before its start.
    if (id < 0 || id > 100000) throw ContentError(file, "tile id out of range");
    if (static_cast<int>(ref.byLocalId.size()) <= id) ref.byLocalId.resize(id + 1, -1);
    ref.byLocalId[id] = static_cast<int>(map.tiles.size());
    map.tiles.push_back(info);
  }
}

// The owner is the set with the greatest firstGid not above the id, whatever order the sets come
// in. With sets starting at 1 and 101, id 105 is local tile 4 of the second. Id 0 is an empty cell
// and gives -1; an id that falls in a gap of its set is an error.
int tileIndex(std::uint32_t gid, const std::vector<TilesetRef>& sets, const std::string& file) {
  gid &= ~kFlipMask;
  if (gid == 0) return -1;
  const TilesetRef* owner = nullptr;
  for (auto& s : sets)
    if (s.firstGid <= gid && (!owner || s.firstGid > owner->firstGid)) owner = &s;
  std::uint32_t local = owner ? gid - owner->firstGid : gid;
  if (!owner || local >= owner->byLocalId.size() || owner->byLocalId[local] < 0)
    throw ContentError(file, "tile " + std::to_string(gid) + " belongs to no tileset");
  return owner->byLocalId[local];
}

// A map whose JSON has a value of the wrong type anywhere (a string where a
// number goes, say) reports it against the file instead of escaping as a
// parser exception.
template <typename Read>
void reportingAs(const std::string& file, Read read) {
  try {
    read();
  } catch (const ContentError&) {
    // Passed on unchanged because calls nest: an error in an external tileset already names that
    // file, and wrapping it again would blame the map.
    throw;
  } catch (const std::exception& e) {
    throw ContentError(file, e.what());
  }
}

MapData readTiledMap(const std::filesystem::path& path) {
  const std::string file = path.string();
  json j = readJson(path);
  MapData map;
  map.file = file;
  if (j.value("orientation", "orthogonal") != "orthogonal")
    throw ContentError(file, "only orthogonal maps are supported");
  if (j.value("infinite", false)) throw ContentError(file, "infinite maps are not supported; uncheck \"Infinite\"");
  map.width = whole(j, "width", 0);
  map.height = whole(j, "height", 0);
  checkSize(map.width, map.height, file, "the map");
  const float tilePixelsWide = number(j, "tilewidth", 32), tilePixelsHigh = number(j, "tileheight", 32);
  // Written as a negated range so that a NaN, which fails every comparison, would be refused too.
  if (!(tilePixelsWide > 0 && tilePixelsWide <= 10000 && tilePixelsHigh > 0 && tilePixelsHigh <= 10000))
    throw ContentError(file, "tiles must be between 0 and 10000 pixels wide and high");
  map.tileWidth = tilePixelsWide / kMapPixelsPerUnit;
  map.tileHeight = tilePixelsHigh / kMapPixelsPerUnit;
  map.properties = readProperties(j, file, "map");
  if (j.contains("backgroundcolor")) fieldjson::fromJson(j["backgroundcolor"], map.background);

  std::vector<TilesetRef> sets;
  for (auto& ts : listOr(j, "tilesets")) {
    // A set without "firstgid" starts at 1, since 0 means an empty cell.
    TilesetRef ref{ts.contains("firstgid") ? gidOf(ts["firstgid"]) : 1u, {}};
    if (ts.contains("source")) {
      // The path is relative to the map's own folder, not to the working directory.
      auto tsPath = path.parent_path() / ts["source"].get<std::string>();
      if (tsPath.extension() != ".tsj" && tsPath.extension() != ".json")
        throw ContentError(file, "tileset " + tsPath.string() + " must be saved as JSON (.tsj)");
      reportingAs(tsPath.string(), [&] { loadTileset(readJson(tsPath), tsPath.string(), map, ref); });
    } else {
      loadTileset(ts, file, map, ref);
    }
    sets.push_back(std::move(ref));
  }

  std::unordered_set<int> objectIds;
  // Layers are walked in place, never copied, and groups only so deep.
  std::function<void(const json&, bool, int)> readLayers = [&](const json& layers, bool parentVisible, int depth) {
    // The top list has depth 0, so 32 groups inside one another pass and the 33rd throws.
    if (depth > kMaxGroupDepth)
      throw ContentError(file, "layer groups nest deeper than " + std::to_string(kMaxGroupDepth) + " levels");
    if (!layers.is_array()) throw ContentError(file, "\"layers\" is not a list");
    for (auto& layer : layers) {
      std::string type = layer.value("type", "");
      std::string name = layer.value("name", "");
      // A hidden group hides everything inside it, whatever the inner layers say.
      bool visible = parentVisible && layer.value("visible", true);
      json props = readProperties(layer, file, "layer \"" + name + "\"");
      // Layers of a type not handled below, such as image layers, are passed over without an
      // error.
      if (type == "group") {
        readLayers(listOr(layer, "layers"), visible, depth + 1);
      } else if (type == "tilelayer") {
        MapTileLayer t;
        t.name = name;
        t.width = whole(layer, "width", 0);
        t.height = whole(layer, "height", 0);
        checkSize(t.width, t.height, file, "layer \"" + name + "\"");
        t.visible = visible;
        t.opacity = number(layer, "opacity", 1);
        if (!layer.contains("data") || !layer["data"].is_array())
          throw ContentError(file, "layer \"" + name + "\": tile data must be a plain list (set layer format to CSV)");
        // The list is flat, so its length is the only check that the rows line up. checkSize has
        // already refused negative sides, so these casts cannot wrap.
        if (layer["data"].size() != static_cast<std::size_t>(t.width) * static_cast<std::size_t>(t.height))
          throw ContentError(file, "layer \"" + name + "\": tile data has the wrong length");
        t.cells.reserve(layer["data"].size());
        // Flip bits are lost here: a cell stores only the tile's index, or -1 when empty.
        for (auto& gid : layer["data"]) t.cells.push_back(tileIndex(gidOf(gid), sets, file));
        // A property of the wrong type is ignored and the layer keeps its default, here and in the
        // two lines below.
        if (props.contains("solid") && props["solid"].is_boolean()) t.solidLayer = props["solid"].get<bool>();
        if (props.contains("sortingLayer") && props["sortingLayer"].is_string()) t.sortingLayer = props["sortingLayer"];
        if (props.contains("order") && props["order"].is_number_integer()) t.order = props["order"];
        map.tileLayers.push_back(std::move(t));
      } else if (type == "objectgroup") {
        for (auto& o : listOr(layer, "objects")) {
          MapObject obj;
          // A missing id becomes 0, which is exempt from the duplicate check below.
          obj.id = whole(o, "id", 0);
          obj.name = o.value("name", "");
          obj.type = o.value("type", "");
          // Tiled may write the type under either key; a non-empty "type" wins.
          if (obj.type.empty()) obj.type = o.value("class", "");
          obj.layer = name;
          obj.visible = visible && o.value("visible", true);
          obj.isPoint = o.value("point", false);
          std::string where = "object " + std::to_string(obj.id) + (obj.name.empty() ? "" : " \"" + obj.name + "\"");
          // Links between objects go by id, so two objects sharing one (maps edited side by side
          // and merged) would quietly link the wrong one.
          if (obj.id != 0 && !objectIds.insert(obj.id).second)
            throw ContentError(file, where + ": another object already has id " + std::to_string(obj.id));
          obj.properties = readProperties(o, file, where);
          float x = number(o, "x", 0), y = number(o, "y", 0), w = number(o, "width", 0), h = number(o, "height", 0);
          float rot = number(o, "rotation", 0);  // Tiled: clockwise, about the object's origin
          float r = rot * kDegToRad;
          // Rotates an offset in Tiled's y-down pixels, where a positive angle turns clockwise. At
          // 90 degrees (10, 0) becomes (0, 10), which points down.
          auto turn = [&](float dx, float dy) {
            return Vec2{dx * std::cos(r) - dy * std::sin(r), dx * std::sin(r) + dy * std::cos(r)};
          };
          // MapObject stores the centre, but Tiled gives the corner the object turns about, so
          // half the size is rotated and added to it. An unrotated 32 x 64 object at (100, 200)
          // has its centre at (116, 168) as a tile and at (116, 232) as a rectangle.
          Vec2 centrePx;
          if (o.contains("gid")) {
            auto gid = gidOf(o["gid"]);
            obj.tile = tileIndex(gid, sets, file);
            obj.flipX = (gid & kFlipH) != 0;
            // A tile object's origin is its bottom-left corner.
            Vec2 d = turn(w / 2, -h / 2);
            centrePx = {x + d.x, y + d.y};
          } else {
            Vec2 d = turn(w / 2, h / 2);
            centrePx = {x + d.x, y + d.y};
          }
          obj.position = {centrePx.x / kMapPixelsPerUnit, -centrePx.y / kMapPixelsPerUnit};
          obj.size = {w / kMapPixelsPerUnit, h / kMapPixelsPerUnit};
          // Flipping y reverses the sense of turning, so 30 degrees clockwise in Tiled becomes -30
          // here.
          obj.rotation = -rot;
          // Checked here, where the object can be named, before physics sees it.
          if (std::string problem =
                  positionProblem(obj.position) + rotationProblem(obj.rotation) + positionProblem(obj.size);
              !problem.empty())
            throw ContentError(file, std::string(where).append(": ").append(problem));
          map.objects.push_back(std::move(obj));
        }
      }
    }
  };
  readLayers(listOr(j, "layers"), true, 0);
  return map;
}

}  // namespace

MapData loadTiledMap(const std::filesystem::path& path) {
  MapData map;
  // The outermost wrapper gives the map's name to plain errors from number(), whole(), gidOf() and
  // the JSON library.
  reportingAs(path.string(), [&] { map = readTiledMap(path); });
  return map;
}

}  // namespace eng
