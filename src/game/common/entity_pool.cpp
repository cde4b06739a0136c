#include "game/common/entity_pool.h"

#include <unordered_map>

#include "engine/content/templates_service.h"
#include "engine/scene/world_service.h"

namespace game {

namespace {
// One world at a time runs the game, so one index serves; pools leave it when destroyed.
std::unordered_map<std::string, EntityPool*>& poolIndex() {
  static std::unordered_map<std::string, EntityPool*> index;
  return index;
}
}  // namespace

void EntityPool::describe(eng::ClassBuilder& c) {
  c.field("objectToPool", &EntityPool::objectToPool)
      .field("amountToPool", &EntityPool::amountToPool)
      .field("shouldExpand", &EntityPool::shouldExpand)
      .operation("count", &EntityPool::count);
}
GRUBBLES_COMPONENT(EntityPool)

EntityPool* EntityPool::forTemplate(const std::string& templateName) {
  auto it = poolIndex().find(templateName);
  return it == poolIndex().end() ? nullptr : it->second;
}

void EntityPool::onCreate() {
  if (!objectToPool.empty()) poolIndex().try_emplace(objectToPool, this);
}

void EntityPool::onDestroy() {
  auto it = poolIndex().find(objectToPool);
  if (it != poolIndex().end() && it->second == this) poolIndex().erase(it);
}

eng::Entity* EntityPool::makeOne(eng::EntityRef* slot) {
  eng::SpawnOptions o;
  o.position = entity().position();
  o.parent = &entity();
  o.active = false;
  eng::Entity* e = eng::templates().spawn(world(), objectToPool, o);
  savesEntities_ = e->autoSave();
  e->setAutoSave(false);  // resting in the pool: nothing to save
  if (slot) *slot = eng::EntityRef(e);
  else pooledObjects.emplace_back(e);
  return e;
}

void EntityPool::onStart() {
  for (int i = count(); i < amountToPool; ++i) makeOne(nullptr);
}

eng::Entity* EntityPool::GetPooledObject() {
  // An entity destroyed with what it was attached to (an arrow in a dead
  // enemy) leaves a slot that a new entity fills before the list grows.
  eng::EntityRef* gone = nullptr;
  for (eng::EntityRef& ref : pooledObjects) {
    eng::Entity* e = ref.get();
    if (e && !e->activeSelf()) return e;
    if (!e && !gone) gone = &ref;
  }
  return shouldExpand ? makeOne(gone) : nullptr;
}

bool EntityPool::owns(const eng::Entity& e) const {
  for (const eng::EntityRef& ref : pooledObjects)
    if (ref.get() == &e) return true;
  return false;
}

eng::Entity* takeFromPool(const std::string& templateName, eng::Vec2 position, float rotation) {
  EntityPool* pool = EntityPool::forTemplate(templateName);
  if (!pool) {
    eng::World& w = eng::world();
    w.beginBatch();  // so the pool is created with its template set, and registers
    pool = w.create("Pool " + templateName)->add<EntityPool>();
    pool->objectToPool = templateName;
    pool->amountToPool = 0;
    w.endBatch();
  }
  eng::Entity* e = pool->GetPooledObject();
  if (!e) return nullptr;
  if (e->parent() != &pool->entity()) e->setParent(&pool->entity());
  e->setPosition(position);
  e->setRotation(rotation);
  e->setAutoSave(pool->savesEntities());
  return e;
}

void retire(eng::Entity& e) {
  EntityPool* pool = EntityPool::forTemplate(e.templateName());
  if (!pool || !pool->owns(e)) {
    e.world().destroy(&e);
    return;
  }
  e.setActive(false);
  e.setAutoSave(false);
  if (e.parent() != &pool->entity()) e.setParent(&pool->entity());
}

}  // namespace game
