/*
 * Builds a map's entities inside one world batch, in passes that must keep their order. Tile
 * layers come first, then one entity for each object, whose entity-level properties are set at
 * once while component fields are queued. Parent links and the queued fields follow once every
 * object has an entity, and closing the batch comes last. The passes share a table from object id
 * to entity. A failure on the way destroys the objects' entities, closes the batch and throws on.
 */
#include "engine/app/scene_builder.h"

#include <unordered_map>

#include "engine/components/physics_body.h"
#include "engine/components/sprite_renderer.h"
#include "engine/components/tile_layer.h"
#include "engine/content/template_library.h"
#include "engine/content/tiled_map.h"
#include "engine/core/content_error.h"
#include "engine/scene/world.h"

namespace eng {

using nlohmann::json;

namespace {

// Properties that set up the entity itself rather than a component field.
bool applyEntityProperty(Entity& e, const std::string& key, const json& value, const std::string& where,
                         const std::string& file) {
  // No conversion: a 1 or "true" from the map is refused with an error, not read as true.
  auto wantBool = [&] {
    if (!value.is_boolean()) throw ContentError(file, where + ": \"" + key + "\" must be true or false");
    return value.get<bool>();
  };
  if (key == "tag") {
    if (!value.is_string()) throw ContentError(file, where + ": \"tag\" must be a string");
    e.setTag(value.get<std::string>());
  } else if (key == "active") {
    e.setActive(wantBool());
  } else if (key == "autoSave") {
    e.setAutoSave(wantBool());
  } else if (key == "depth") {
    if (!value.is_number()) throw ContentError(file, where + ": \"depth\" must be a number");
    e.setDepth(value.get<float>());
  } else {
    // Tells the caller the key is not the entity's own, so it goes on to the component fields.
    return false;
  }
  return true;
}

// The tile index is used unchecked, so the caller must pass only objects whose tile is 0 or more.
// The collider of a solid tile takes the object's size, as the sprite does, so picture and box
// match after resizing in the editor.
Entity* buildTileObject(World& world, const MapData& map, const MapObject& obj, const std::string& layer) {
  const TileInfo& tile = map.tiles[obj.tile];
  Entity* e = world.create(obj.name.empty() ? tile.sprite : obj.name);
  auto* sprite = e->add<SpriteRenderer>();
  sprite->sprite = tile.sprite;
  sprite->size = obj.size;
  sprite->flipX = obj.flipX;
  sprite->sortingLayer = layer;
  if (tile.solid) {
    auto* box = e->add<BoxCollider2D>();
    box->size = obj.size;
    box->layer = layer;
  }
  return e;
}

}  // namespace

void buildMapScene(World& world, const TemplateLibrary& templates, const std::shared_ptr<const MapData>& map,
                   const std::string& tileObjectLayer) {
  const std::string& file = map->file;
  // Field values gathered over all objects and applied in one go after the loop, when an id of an
  // object further down the map can be looked up too.
  PendingFields pending;
  std::unordered_map<int, Entity*> byObject;
  struct ParentLink {
    Entity* child;
    std::string where;
    int parentId;
  };
  // A child may be listed before its parent, so links wait here until every object has its entity.
  std::vector<ParentLink> parentLinks;
  std::unordered_map<int, std::string> whereById;

  world.beginBatch();
  try {
    for (int i = 0; i < static_cast<int>(map->tileLayers.size()); ++i) {
      const MapTileLayer& layer = map->tileLayers[i];
      Entity* e = world.create(layer.name);
      auto* t = e->add<TileLayer>();
      t->setData(map, i);
      t->sortingLayer = layer.sortingLayer;
      t->order = layer.order;
    }

    for (const MapObject& obj : map->objects) {
      std::string where = "object " + std::to_string(obj.id) + (obj.name.empty() ? "" : " \"" + obj.name + "\"");
      Entity* e = nullptr;
      // A type wins over a tile: an object with both is built from its template.
      if (!obj.type.empty()) {
        const json* def = templates.find(obj.type);
        if (!def) throw ContentError(file, where + ": unknown template \"" + obj.type + "\"");
        e = templates.build(world, *def, nullptr, templates.sourceOf(obj.type), obj.type, pending);
      } else if (obj.tile >= 0) {
        e = buildTileObject(world, *map, obj, tileObjectLayer);
      } else {
        e = world.create(obj.name.empty() ? "Object" : obj.name);
      }
      if (!obj.name.empty()) e->setName(obj.name);
      e->setSceneId(obj.id);
      e->setLocalPosition(obj.position);
      e->setLocalRotation(obj.rotation);
      // Only switches off: a visible object keeps the active state its template gave it. The
      // properties come later, so an "active" property has the last word.
      if (!obj.visible) e->setActive(false);
      byObject[obj.id] = e;
      whereById[obj.id] = where;

      // Holds the address of the id table rather than a copy, so the queued values must be applied
      // before this function returns.
      auto codec = std::make_shared<LoadRefCodec>(world, e, &byObject);
      // A rectangle drawn in the editor sizes the template's box.
      if (!obj.isPoint && obj.tile < 0 && obj.size.x > 0 && obj.size.y > 0 && !obj.properties.contains("size") &&
          !obj.properties.contains("BoxCollider2D.size") && e->get<BoxCollider2D>())
        queueOverride(*e, "BoxCollider2D.size", fieldjson::toJson(obj.size), pending, codec, file, where);
      // Each key is tried as a parent link, then as an entity property, then as a component field.
      // A key that fits none is an error, so a misspelt property stops the load instead of being
      // ignored.
      for (auto& [key, value] : obj.properties.items()) {
        if (key == "parent") {
          if (!value.is_number_integer()) throw ContentError(file, where + ": \"parent\" must be an object reference");
          parentLinks.push_back({e, where, value.get<int>()});
          continue;
        }
        if (applyEntityProperty(*e, key, value, where, file)) continue;
        if (!queueOverride(*e, key, value, pending, codec, file, where))
          throw ContentError(file, std::string(where)
                                       .append(": nothing in \"")
                                       .append(obj.type.empty() ? "the object" : obj.type)
                                       .append("\" declares \"")
                                       .append(key)
                                       .append("\""));
      }
    }
    for (const ParentLink& link : parentLinks) {
      auto it = byObject.find(link.parentId);
      if (it == byObject.end())
        throw ContentError(file, link.where + ": parent object " + std::to_string(link.parentId) + " not found");
      // With objects 3 and 5 naming each other as parent, the first link is made and the second is
      // refused here.
      if (!link.child->setParent(it->second, true))
        throw ContentError(file, link.where + ": its parent " + whereById[link.parentId] +
                                     " is itself or lies below it (objects cannot be each other's parent)");
    }
    applyPending(pending);
    // Components check their map values as they are created: an error names
    // the map file besides the object.
    world.endBatch();
  } catch (const ContentError& error) {
    for (auto& [id, e] : byObject) world.destroy(e);
    world.endBatch();
    // An error that already names the map passes unchanged; one from elsewhere, such as a
    // template's file, is wrapped so that both are named.
    if (error.file().find(file) != std::string::npos) throw;
    throw ContentError(file, error.what());
  } catch (...) {
    for (auto& [id, e] : byObject) world.destroy(e);
    world.endBatch();
    throw;
  }
  // The map's grid is its world: the camera keeps inside it.
  float w = static_cast<float>(map->width) * map->tileWidth, h = static_cast<float>(map->height) * map->tileHeight;
  // The grid hangs down from the origin with y pointing up: 20 by 10 cells of size 1 give x 0 to
  // 20 and y -10 to 0. An empty map leaves the bounds alone.
  if (w > 0 && h > 0) world.setSceneBounds(Rect{0, -h, w, h});
}

}  // namespace eng
