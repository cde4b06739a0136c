#pragma once
// The minigame host's hold on the game's time: while a minigame is open the
// game stands still (the host asks the time-scale arbiter for 0) and the
// panels run on the real-time clock.

namespace game::minigame_time {

/// The game stands still from now on, until release().
void hold();
/// The host's hold ends: the game runs again unless something else holds it.
void release();

}  // namespace game::minigame_time
