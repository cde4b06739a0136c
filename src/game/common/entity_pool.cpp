#include "game/common/entity_pool.h"

#include "engine/app/engine.h"

namespace game {

void EntityPool::describe(eng::ClassBuilder& c) {
  c.field("objectToPool", &EntityPool::objectToPool)
      .field("amountToPool", &EntityPool::amountToPool)
      .field("shouldExpand", &EntityPool::shouldExpand)
      .operation("count", &EntityPool::count);
}
GRUBBLES_COMPONENT(EntityPool)

eng::Entity* EntityPool::makeOne() {
  eng::Entity* e = eng::engine().spawn(objectToPool, entity().position(), 0, &entity());
  e->setActive(false);
  pooledObjects.emplace_back(e);
  return e;
}

void EntityPool::onStart() {
  for (int i = 0; i < amountToPool; ++i) makeOne();
}

eng::Entity* EntityPool::GetPooledObject() {
  for (eng::EntityRef& ref : pooledObjects)
    if (eng::Entity* e = ref.get(); e && !e->activeSelf()) return e;
  return shouldExpand ? makeOne() : nullptr;
}

}  // namespace game
