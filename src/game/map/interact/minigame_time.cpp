#include "game/map/interact/minigame_time.h"

#include "game/frontend/overlays/time_scale_arbiter.h"

namespace game::minigame_time {

namespace {
/// The host's request to the time-scale arbiter.
constexpr const char* kKey = "MinigameManager";
}  // namespace

void hold() { timeScales().request(kKey, 0); }

void release() { timeScales().release(kKey); }

}  // namespace game::minigame_time
