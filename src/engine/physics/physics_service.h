#pragma once
// The running game's physics world.
#include "engine/core/service.h"
#include "engine/physics/physics_world.h"

namespace eng {

inline PhysicsWorld& physics() { return Service<PhysicsWorld>::get(); }

}  // namespace eng
