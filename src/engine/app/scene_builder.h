#pragma once
// Turns a loaded map into entities: one entity per tile layer, one entity
// tree per object (its template, with the object's properties on top).
#include <memory>
#include <string>

namespace eng {

struct MapData;
class TemplateLibrary;
class World;

/// Builds the whole map inside one world batch, so every component is created
/// only once all entities exist and their links are set. Tiles placed as
/// objects sort and collide on `tileObjectLayer`. Throws ContentError.
void buildMapScene(World& world, const TemplateLibrary& templates, const std::shared_ptr<const MapData>& map,
                   const std::string& tileObjectLayer);

}  // namespace eng
