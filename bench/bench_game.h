#pragma once
// The one way a benchmark starts the game: with the game's own settings (the
// engine refuses to start without them) and a data folder of its own.
#include <filesystem>

#include "engine/app/application.h"
#include "game/game_commands.h"
#include "game/game_settings.h"

namespace bench {

/// The game's configuration for a benchmark, headless unless it needs a window.
inline eng::AppConfig gameConfig(const std::filesystem::path& dataDir, bool headless = true) {
  eng::AppConfig config;
  config.game = game::gameSettings();
  config.engine.headless = headless;
  config.engine.dataDir = dataDir.string();
  config.engine.assetsDir = GRUBBLES_ASSETS;
  return config;
}

/// Starts the application with the game's console commands and loads the
/// House; false when the game did not start.
inline bool startHouse(eng::Application& app) {
  game::addGameCommands(app.console());
  if (!app.init()) return false;
  app.console().run("map House Normal");
  app.engine().world.flushSceneLoad();
  return true;
}

}  // namespace bench
