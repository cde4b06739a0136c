#pragma once
// The running game's input: buttons, axes, keys, pointer, touches and sticks.
#include "engine/core/service.h"
#include "engine/input/input.h"

namespace eng {

inline Input& input() { return Service<Input>::get(); }

}  // namespace eng
