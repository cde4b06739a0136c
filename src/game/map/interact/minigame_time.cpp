#include "game/map/interact/minigame_time.h"

#include "engine/app/engine.h"

namespace game::minigame_time {

void hold() { eng::engine().time.setTimeScale(0); }

void release() { eng::engine().time.setTimeScale(1); }

}  // namespace game::minigame_time
