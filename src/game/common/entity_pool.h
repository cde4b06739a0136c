#pragma once
// A pool of entities made from one template when the pool starts. A request
// hands out the first inactive entity in list order; when all are busy a new
// one is made and added if the pool may grow, otherwise there is none and the
// caller skips its effect. The user activates what it gets, and an entity goes
// back to the pool by deactivating itself. Hit effects, damage numbers,
// floating points and sound players use it.
#include <string>
#include <vector>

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

  void onStart() override;

 private:
  eng::Entity* makeOne();
};

}  // namespace game
