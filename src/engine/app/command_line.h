#pragma once
// The game's command-line options (grubbles --help lists them).
#include <optional>
#include <string>

#include "engine/app/engine.h"
#include "engine/app/game_settings.h"

namespace eng {

struct AppConfig {
  EngineOptions engine;
  /// The game's names (app, data folder, save files, first scene, buttons).
  GameSettings game;
  /// Console commands from --exec, separated by ';'.
  std::string exec;
  /// A file of console commands, one a line.
  std::string scriptFile;
  /// Scene loaded at start: unset means game.firstScene, "" an empty world (for tests).
  std::optional<std::string> startScene;
  bool showHelp = false;
};

/// Parses the options for `game`; on a bad option returns nothing and sets `error`.
std::optional<AppConfig> parseCommandLine(int argc, char** argv, const GameSettings& game, std::string& error);
std::string commandLineHelp(const std::string& program, const GameSettings& game);

}  // namespace eng
