#pragma once
// A reference to an entity that knows when the entity is gone: it resolves to
// null once the entity is destroyed, so a stale reference counts as none.
#include <cstdint>

namespace eng {

class Entity;

struct EntityId {
  std::uint64_t value = 0;
  constexpr bool valid() const { return value != 0; }
  constexpr bool operator==(const EntityId&) const = default;
};

class EntityRef {
 public:
  EntityRef() = default;
  EntityRef(const Entity* entity);  // NOLINT: a reference is made from an entity freely
  explicit EntityRef(EntityId id) : id_(id) {}

  /// The entity, or null when none was set or it has been destroyed.
  Entity* get() const;
  Entity* operator->() const { return get(); }
  explicit operator bool() const { return get() != nullptr; }
  EntityId id() const { return id_; }
  void reset() { id_ = {}; }
  bool operator==(const EntityRef& other) const { return id_ == other.id_; }

 private:
  EntityId id_{};
};

}  // namespace eng
