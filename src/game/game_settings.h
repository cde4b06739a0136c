#pragma once
// The names the engine takes from the game: app, data folder, save files,
// first scene and the buttons the engine reads itself.
#include "engine/app/game_settings.h"

namespace game {

eng::GameSettings gameSettings();

}  // namespace game
