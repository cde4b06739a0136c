#pragma once
namespace eng {
class Console;
}

namespace game {
/// The game's console commands: map NAME [DIFFICULTY] and menu.
void addGameCommands(eng::Console& console);
}  // namespace game
