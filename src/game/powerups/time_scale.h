#pragma once
// The hourglass's say in the global time scale.
#include "engine/core/time_service.h"

namespace game {

inline void setHourglassTimeScale(float scale) { eng::time().setTimeScale(scale); }
inline void clearHourglassTimeScale() { eng::time().setTimeScale(1); }

}  // namespace game
