/*
 * Keeps the entity tree: parent links, transforms, active state and owned components. Only local
 * transforms are stored, and world values are worked out by walking up the parents on each call.
 * Changes travel the other way, as touchTransform() and refreshActive() recurse through the
 * children. The world is told of new components and of changes to their active state.
 */
#include "engine/scene/entity.h"

#include <algorithm>

#include "engine/scene/component_class.h"
#include "engine/scene/world.h"

namespace eng {

EntityRef::EntityRef(const Entity* entity) : id_(entity ? entity->id() : EntityId{}) {}

// The id is resolved on each call, so a reference to an entity that has gone gives null and not a
// dangling pointer. One marked destroyed counts as gone even if the world still finds it.
Entity* EntityRef::get() const {
  if (!id_.valid()) return nullptr;
  World* w = World::current();
  Entity* e = w ? w->resolve(id_) : nullptr;
  return e && !e->destroyed() ? e : nullptr;
}

Entity::Entity(World& world, EntityId id, std::string name) : world_(world), id_(id), name_(std::move(name)) {}

Entity::~Entity() = default;

void Entity::attach(std::unique_ptr<Component> c) {
  // The owner is set before the component is registered, because Component::world() goes through
  // it.
  c->entity_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  world_.registerComponent(raw);
}

Component* Entity::addByClass(const std::string& className) {
  const ComponentClass* cls = ComponentRegistry::instance().find(className);
  if (!cls) return nullptr;
  auto c = cls->create();
  Component* raw = c.get();
  attach(std::move(c));
  return raw;
}

Component* Entity::getByClass(const std::string& className) const {
  // A subclass answers for its base class name too (a Grubble variant is a Grubble).
  for (auto& c : components_)
    if (!c->destroyed_ && c->componentClass().isA(className)) return c.get();
  return nullptr;
}

void Entity::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // A root has no parent to switch it off, so it is treated as having an active one.
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
}

void Entity::refreshActive(bool parentActive) {
  bool now = parentActive && activeSelf_ && !destroyed_;
  bool changed = now != activeInHierarchy_;
  // Stored before the components are refreshed, so code that runs from there reads the new state.
  activeInHierarchy_ = now;
  if (changed)
    for (auto& c : components_) world_.refreshComponent(c.get());
  for (Entity* child : children_) child->refreshActive(now);
}

void Entity::touchTransform() {
  // The children's versions rise too, since their world transforms depend on this one.
  ++transformVersion_;
  for (Entity* child : children_) child->touchTransform();
}

void Entity::setLocalPosition(Vec2 p) {
  localPosition_ = p;
  touchTransform();
}

void Entity::setLocalRotation(float degrees) {
  localRotation_ = degrees;
  touchTransform();
}

void Entity::setLocalScale(Vec2 s) {
  localScale_ = s;
  touchTransform();
}

Vec2 Entity::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

void Entity::setPosition(Vec2 world) {
  if (!parent_) {
    setLocalPosition(world);
    return;
  }
  // Undoes transformPoint() in reverse order: move, rotate back, divide by scale. With an
  // unrotated parent at (10, 0) and scale 2, world (14, 0) becomes local (2, 0).
  Vec2 rel = rotate(world - parent_->position(), -parent_->rotation());
  Vec2 s = parent_->lossyScale();
  // On an axis with zero scale every local value lands on the same spot, so 0 is used and the
  // division avoided.
  setLocalPosition({s.x != 0 ? rel.x / s.x : 0, s.y != 0 ? rel.y / s.y : 0});
}

float Entity::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void Entity::setRotation(float degrees) { setLocalRotation(parent_ ? degrees - parent_->rotation() : degrees); }

Vec2 Entity::lossyScale() const {
  if (!parent_) return localScale_;
  Vec2 p = parent_->lossyScale();
  // Scales multiply per axis and ignore rotation, so the skew of a rotated child under an uneven
  // scale is not represented.
  return {p.x * localScale_.x, p.y * localScale_.y};
}

Vec2 Entity::transformPoint(Vec2 local) const {
  Vec2 s = lossyScale();
  return position() + rotate({local.x * s.x, local.y * s.y}, rotation());
}

bool Entity::isDescendantOf(const Entity* other) const {
  for (const Entity* e = parent_; e; e = e->parent_)
    if (e == other) return true;
  return false;
}

bool Entity::setParent(Entity* parent, bool keepWorldPosition) {
  // Refuses a cycle, which would keep the walks up the parents and the recursion through the
  // children from ending.
  if (parent == this || (parent && parent->isDescendantOf(this))) return false;
  if (parent == parent_) return true;
  // Read before the link changes, because both are worked out through parent_.
  Vec2 worldPos = position();
  float worldRot = rotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorldPosition) {
    // Position and rotation are restored but localScale_ is kept, so the world scale can change
    // with the new parent.
    setPosition(worldPos);
    setRotation(worldRot);
  }
  // Needed even when the local values are untouched, because a new parent changes the world
  // transform.
  touchTransform();
  refreshActive(parent_ ? parent_->activeInHierarchy_ : true);
  return true;
}

Entity* Entity::findChild(const std::string& name) const {
  for (Entity* c : children_)
    if (!c->destroyed_ && c->name_ == name) return c;
  return nullptr;
}

Entity* Entity::findByPath(const std::string& path) const {
  const Entity* at = this;
  std::size_t start = 0;
  while (at && start <= path.size()) {
    std::size_t slash = path.find('/', start);
    std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    // Empty parts are skipped, so "/a//b/" finds the same entity as "a/b" and an empty path gives
    // this entity. A missing child makes `at` null and ends the loop.
    if (!part.empty()) at = at->findChild(part);
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Entity*>(at);
}

Entity* Entity::root() {
  Entity* e = this;
  while (e->parent_) e = e->parent_;
  return e;
}

}  // namespace eng
