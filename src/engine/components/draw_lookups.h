#pragma once
// The small name caches the drawing components keep, so a frame does not
// search the atlas or the project's sorting layers by string.
#include <string>

namespace eng {

class Entity;
struct SpriteInfo;

// A sorting layer's index, looked up again only when the name changes.
class SortingLayerLookup {
 public:
  int index(const std::string& name);

 private:
  std::string name_;
  int index_ = 0;
  bool known_ = false;
};

// An atlas sprite, looked up again only when the name changes; an unknown
// name is warned about once, naming the owner entity.
class SpriteLookup {
 public:
  /// Null for an empty or unknown name.
  const SpriteInfo* find(const std::string& name, const Entity& owner);

 private:
  std::string name_;
  const SpriteInfo* info_ = nullptr;
};

}  // namespace eng
