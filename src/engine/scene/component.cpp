/*
 * Links a component to its world and class and switches it on or off; world() and setEnabled()
 * need entity_, which Entity::attach() sets.
 */
#include "engine/scene/component.h"

#include "engine/scene/component_class.h"
#include "engine/scene/entity.h"
#include "engine/scene/world.h"

namespace eng {

World& Component::world() const { return entity_->world(); }

const std::string& Component::className() const { return componentClass().name; }

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  entity_->world().refreshComponent(this);
}

bool Component::isActiveAndEnabled() const { return live_ && !destroyed_; }

}  // namespace eng
