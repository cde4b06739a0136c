#pragma once
// The component of type T on a referenced entity, or null when the entity is
// gone or has none: how screens reach the widgets their fields name.
#include "engine/scene/entity.h"
#include "engine/scene/entity_ref.h"

namespace game {

template <class T>
T* componentOf(const eng::EntityRef& ref) {
  eng::Entity* e = ref.get();
  return e ? e->get<T>() : nullptr;
}

}  // namespace game
