/*
 * Reads the project's shared layer names from JSON and turns a name into its position in the list
 * by a linear, exact-match search. A plain lookup reports a miss as -1, while the forgiving ones
 * fall back to "Default" and then to 0. Loading fills the physics layers before the collision
 * pairs, because each name in a pair is checked against them.
 */
#include "engine/content/project_settings.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/content_error.h"
#include "engine/core/json_file.h"
#include "engine/core/log.h"

namespace eng {

int ProjectSettings::findSortingLayer(const std::string& name) const {
  auto it = std::find(sortingLayers.begin(), sortingLayers.end(), name);
  return it == sortingLayers.end() ? -1 : static_cast<int>(it - sortingLayers.begin());
}

int ProjectSettings::sortingLayerIndex(const std::string& name) const {
  if (int index = findSortingLayer(name); index >= 0) return index;
  // A list without "Default" gives -1, which max raises to 0, so an empty list yields 0 as well.
  return std::max(findSortingLayer("Default"), 0);
}

int ProjectSettings::physicsLayerIndex(const std::string& name) const {
  auto it = std::find(physicsLayers.begin(), physicsLayers.end(), name);
  return it == physicsLayers.end() ? -1 : static_cast<int>(it - physicsLayers.begin());
}

int ProjectSettings::physicsLayerFor(const std::string& name, const std::string& owner) const {
  if (int index = physicsLayerIndex(name); index >= 0) return index;
  logWarning(owner + ": unknown physics layer \"" + name + "\"; using Default");
  return std::max(physicsLayerIndex("Default"), 0);
}

ProjectSettings ProjectSettings::load(const std::filesystem::path& file) {
  auto j = readJsonFile(file);
  if (!j.is_object()) throw ContentError(file.string(), "not a valid JSON object");
  ProjectSettings s;
  try {
    s.sortingLayers = j.at("sortingLayers").get<std::vector<std::string>>();
    s.physicsLayers = j.at("physicsLayers").get<std::vector<std::string>>();
    for (auto& pair : j.value("ignoredCollisions", nlohmann::json::array())) {
      auto names = pair.get<std::vector<std::string>>();
      if (names.size() != 2) throw ContentError(file.string(), "each ignored collision is a pair of layer names");
      for (auto& n : names)
        if (s.physicsLayerIndex(n) < 0) throw ContentError(file.string(), "unknown physics layer \"" + n + "\"");
      s.ignoredCollisions.emplace_back(names[0], names[1]);
    }
  } catch (const nlohmann::json::exception& e) {
    // A missing layer list or a value of the wrong type ends up here, thrown by at() or get().
    throw ContentError(file.string(), e.what());
  }
  // Exactly 32 layers still pass; the 33rd is refused.
  if (s.physicsLayers.size() > 32) throw ContentError(file.string(), "at most 32 physics layers");
  return s;
}

}  // namespace eng
