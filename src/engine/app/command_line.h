#pragma once
// The game's command-line options (grubbles --help lists them).
#include <optional>
#include <string>

#include "engine/app/engine.h"

namespace eng {

struct AppConfig {
  EngineOptions engine;
  /// Console commands from --exec, separated by ';'.
  std::string exec;
  /// A file of console commands, one a line.
  std::string scriptFile;
  /// Scene loaded at start ("" starts with an empty world, for tests).
  std::string startScene = "MainMenu";
  bool showHelp = false;
};

/// Parses the options; on a bad option returns nothing and sets `error`.
std::optional<AppConfig> parseCommandLine(int argc, char** argv, std::string& error);
std::string commandLineHelp(const std::string& program);

}  // namespace eng
