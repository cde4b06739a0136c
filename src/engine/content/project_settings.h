#pragma once
// Project-wide names every map shares: sorting layers (draw order) and
// physics layers with the pairs that never collide. Read from assets/project.json.
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace eng {

struct ProjectSettings {
  std::vector<std::string> sortingLayers{"Default"};
  std::vector<std::string> physicsLayers{"Default"};
  /// Pairs of physics layers that pass through each other.
  std::vector<std::pair<std::string, std::string>> ignoredCollisions;

  /// Index of a sorting layer, or -1.
  int findSortingLayer(const std::string& name) const;
  /// Index of a sorting layer; unknown names sort as "Default" (or 0).
  int sortingLayerIndex(const std::string& name) const;
  /// Index of a physics layer, or -1.
  int physicsLayerIndex(const std::string& name) const;
  /// Index of a physics layer; an unknown name warns (naming `owner`) and gives Default.
  int physicsLayerFor(const std::string& name, const std::string& owner) const;

  /// Throws ContentError naming the file and the problem.
  static ProjectSettings load(const std::filesystem::path& file);
};

}  // namespace eng
