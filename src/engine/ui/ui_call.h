#pragma once
// The data-driven calls of UI controls: "Component.operation" on a target
// entity, as buttons, toggles, sliders and pointer events name them.
#include <string>

#include "engine/scene/entity_ref.h"

namespace eng {

class Entity;

// Calls `call` on `target` (or on `self` when the target is none), as
// runOperation does. The call may end in "(argument)"; an operation taking one
// argument gets that argument, else `value`. Problems are logged as warnings
// naming `self`; an empty call does nothing.
void callOperation(const Entity& self, const EntityRef& target, const std::string& call, const std::string& value);

}  // namespace eng
