#pragma once
// Turns a loaded map into entities: one entity per tile layer, one entity
// tree per object (its template, with the object's properties on top).
#include <memory>

namespace eng {

struct MapData;
class TemplateLibrary;
class World;

/// Builds the whole map inside one world batch, so every component is created
/// only once all entities exist and their links are set. Throws ContentError.
void buildMapScene(World& world, const TemplateLibrary& templates, std::shared_ptr<const MapData> map);

}  // namespace eng
