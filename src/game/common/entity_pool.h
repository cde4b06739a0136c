#pragma once
// A pool of entities made from one template. A request hands out the first
// inactive entity in list order; when all are busy a new one is made and
// added if the pool may grow, otherwise there is none and the caller skips
// its effect. The user activates what it gets, and an entity goes back to the
// pool by deactivating itself. Pooled entities are made switched off, so none
// of their components runs until it is first handed out and switched on.
//
// Pools are indexed by template: takeFromPool() finds the pool of a template
// (or opens a growing one on first use), so projectiles, explosions and
// effects reach a steady state in which a shot allocates nothing.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/component_class.h"
#include "engine/scene/entity_ref.h"

namespace game {

class EntityPool : public eng::Component {
  GRUBBLES_COMPONENT_BODY(EntityPool)
  /// Template of the pooled entities.
  std::string objectToPool;
  int amountToPool = 10;
  bool shouldExpand = true;
  std::vector<eng::EntityRef> pooledObjects;

  /// The first inactive pooled entity, a new one if the pool may grow, else null.
  eng::Entity* GetPooledObject();
  int count() const { return static_cast<int>(pooledObjects.size()); }
  bool owns(const eng::Entity& e) const;
  /// Whether the template marks its entities for the auto-save (they are
  /// marked only while handed out).
  bool savesEntities() const { return savesEntities_; }

  /// The pool registered for a template, or null.
  static EntityPool* forTemplate(const std::string& templateName);

  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  /// A new pooled entity, into `slot` or appended.
  eng::Entity* makeOne(eng::EntityRef* slot);
  bool savesEntities_ = false;  ///< The template marks its entities for the auto-save.
};

/// An inactive entity of `templateName` at `position` and `rotation` (degrees),
/// from the template's pool; a growing pool is opened on first use. The caller
/// sets its fields, then switches it on. Null when a fixed-size pool is spent.
eng::Entity* takeFromPool(const std::string& templateName, eng::Vec2 position, float rotation = 0);

/// Ends a pooled entity's use: back to its pool (switched off, under the
/// pool again if it was moved), or destroyed when it came from no pool
/// (placed in a map, restored from a save).
void retire(eng::Entity& e);

}  // namespace game
