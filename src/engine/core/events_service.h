#pragma once
// The running game's typed event channel.
#include "engine/core/event_bus.h"
#include "engine/core/service.h"

namespace eng {

inline EventBus& events() { return Service<EventBus>::get(); }

}  // namespace eng
