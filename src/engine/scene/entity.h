#pragma once
// An entity: a name, a tag, a transform in a parent/child tree, and components.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/scene/entity_ref.h"

namespace eng {

class World;

class Entity {
 public:
  Entity(World& world, EntityId id, std::string name);
  ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  EntityId id() const { return id_; }
  World& world() const { return world_; }
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(const std::string& tag) const { return tag_ == tag; }
  /// Template the entity was spawned from at run time (empty for scene entities).
  const std::string& templateName() const { return templateName_; }
  void setTemplateName(std::string name) { templateName_ = std::move(name); }
  /// Stable id of a scene entity within its map (0 for run-time entities).
  int sceneId() const { return sceneId_; }
  void setSceneId(int id) { sceneId_ = id; }
  /// Whether the auto-save writes this entity's saved components.
  bool autoSave() const { return autoSave_; }
  void setAutoSave(bool on) { autoSave_ = on; }

  // Activation.
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  bool destroyed() const { return destroyed_; }

  // Transform. Local values are relative to the parent; world values are absolute.
  Vec2 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec2 p);
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees);
  Vec2 localScale() const { return localScale_; }
  void setLocalScale(Vec2 s);
  /// Depth for the camera (world z); entities keep it through moves.
  float depth() const { return depth_; }
  void setDepth(float z) { depth_ = z; }
  Vec2 position() const;
  void setPosition(Vec2 world);
  /// World rotation in degrees, 0 = facing up.
  float rotation() const;
  void setRotation(float degrees);
  Vec2 lossyScale() const;
  /// Local point of this entity to a world point.
  Vec2 transformPoint(Vec2 local) const;
  /// The up vector turned by the world rotation.
  Vec2 up() const { return facingDirection(rotation()); }
  /// Counts every transform change (the physics bridge re-syncs bodies on it).
  unsigned transformVersion() const { return transformVersion_; }

  // Hierarchy.
  Entity* parent() const { return parent_; }
  const std::vector<Entity*>& children() const { return children_; }
  /// Moves the entity under `parent` (null: to the top). Refused (false, nothing
  /// changes) when the parent is the entity itself or one of its descendants:
  /// the tree would become a loop and every transform would recurse forever.
  bool setParent(Entity* parent, bool keepWorldPosition = true);
  /// True when this entity lies somewhere below other.
  bool isDescendantOf(const Entity* other) const;
  Entity* findChild(const std::string& name) const;
  /// Path of child names separated by '/', e.g. "Body/Eyes".
  Entity* findByPath(const std::string& path) const;
  Entity* root();

  // Components.
  template <class T>
  T* add();
  Component* addByClass(const std::string& className);
  template <class T>
  T* get() const;
  template <class T>
  std::vector<T*> getAll() const;
  Component* getByClass(const std::string& className) const;
  template <class T>
  T* getInParent() const;
  template <class T>
  T* getInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getAllInChildren(bool includeInactive = false) const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  void attach(std::unique_ptr<Component> c);
  void refreshActive(bool parentActive);
  void touchTransform();

  World& world_;
  EntityId id_;
  std::string name_;
  std::string tag_;
  std::string templateName_;
  int sceneId_ = 0;
  bool autoSave_ = false;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  bool freed_ = false;
  bool persistent_ = false;
  Vec2 localPosition_;
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
  float depth_ = 0;
  unsigned transformVersion_ = 0;
  Entity* parent_ = nullptr;
  std::vector<Entity*> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Entity::add() {
  auto c = std::make_unique<T>();
  T* raw = c.get();
  attach(std::move(c));
  return raw;
}

template <class T>
T* Entity::get() const {
  for (auto& c : components_)
    if (!c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Entity::getAll() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (!c->destroyed_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* Entity::getInParent() const {
  for (const Entity* e = this; e; e = e->parent_)
    if (auto* t = e->get<T>()) return t;
  return nullptr;
}

template <class T>
T* Entity::getInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (auto* t = get<T>()) return t;
  for (Entity* child : children_)
    if (auto* t = child->getInChildren<T>(includeInactive)) return t;
  return nullptr;
}

template <class T>
std::vector<T*> Entity::getAllInChildren(bool includeInactive) const {
  std::vector<T*> out;
  if (!includeInactive && !activeInHierarchy_) return out;
  for (T* t : getAll<T>()) out.push_back(t);
  for (Entity* child : children_)
    for (T* t : child->getAllInChildren<T>(includeInactive)) out.push_back(t);
  return out;
}

}  // namespace eng
