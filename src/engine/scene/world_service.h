#pragma once
// The running game's world: its entities and the scene loaded.
#include "engine/core/service.h"
#include "engine/scene/world.h"

namespace eng {

inline World& world() { return Service<World>::get(); }

}  // namespace eng
