#pragma once
// The running game's seeded random stream for gameplay.
#include "engine/core/service.h"
#include "engine/core/random.h"

namespace eng {

inline Random& random() { return Service<Random>::get(); }

}  // namespace eng
