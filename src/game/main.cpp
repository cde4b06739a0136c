// Grubbles: a top-down survival shooter.
#include <cstdio>

#include "engine/app/application.h"
#include "game/game_commands.h"
#include "game/game_settings.h"

// Exits with 2 when the command line does not parse, 0 after printing the help, 1 when init fails,
// and otherwise with the result of run. The game's commands are added before init.
int main(int argc, char** argv) {
  std::string error;
  const eng::GameSettings settings = game::gameSettings();
  auto config = eng::parseCommandLine(argc, argv, settings, error);
  if (!config) {
    std::fprintf(stderr, "error: %s\n", error.c_str());
    return 2;
  }
  if (config->showHelp) {
    std::fputs(eng::commandLineHelp("grubbles", settings).c_str(), stdout);
    return 0;
  }
  eng::Application app(*config);
  game::addGameCommands(app.console());
  if (!app.init()) return 1;
  return app.run();
}
