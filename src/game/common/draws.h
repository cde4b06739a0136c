#pragma once
// Percentage draws: a uniform whole number in 0..99 that each caller compares
// with its percentage its own way (a draw <= p succeeds p + 1 times in 100).
#include "engine/core/random_service.h"

namespace game {

inline int percentDraw() { return eng::random().range(0, 100); }

}  // namespace game
