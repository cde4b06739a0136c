#pragma once
// The player's rebinding and on-screen stick layout, read from the
// preferences at start. A stored value the game cannot use falls back to the
// default, piece by piece, with one warning for each preference naming what
// was set aside; nothing stored can stop the start.
#include "engine/app/game_settings.h"
#include "engine/input/input.h"
#include "engine/storage/preferences.h"

namespace eng {

void applyStoredControls(Input& input, const Preferences& preferences, const GameSettings& game);

}  // namespace eng
