/*
 * Each lookup remembers a single name with its result, misses included, so switching back to an
 * earlier name searches again.
 */
#include "engine/components/draw_lookups.h"

#include "engine/content/project_service.h"
#include "engine/core/log.h"
#include "engine/render/atlas_service.h"
#include "engine/scene/entity.h"

namespace eng {

int SortingLayerLookup::index(const std::string& name) {
  // known_ forces the first search even for an empty name, which equals the initial name_.
  if (!known_ || name != name_) {
    name_ = name;
    index_ = project().sortingLayerIndex(name);
    known_ = true;
  }
  return index_;
}

const SpriteInfo* SpriteLookup::find(const std::string& name, const Entity& owner) {
  if (name != name_) {
    name_ = name;
    info_ = name.empty() ? nullptr : atlas().find(name);
    if (!info_ && !name.empty()) logWarning("no sprite named \"" + name + "\" (on " + owner.name() + ")");
  }
  return info_;
}

}  // namespace eng
