#pragma once
// The running game's clocks.
#include "engine/core/service.h"
#include "engine/core/time.h"

namespace eng {

inline Time& time() { return Service<Time>::get(); }

}  // namespace eng
