// The engine takes the game's names from its settings: where the saves go,
// what --help and --scene say, and it refuses to start with a name missing.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "support/headless_app.h"

namespace {

using eng::testing::HeadlessAppTest;
using eng::testing::testGameSettings;

class GameSettingsTest : public HeadlessAppTest {};

TEST_F(GameSettingsTest, SavesAndPreferencesUseTheGamesFileNames) {
  // The save file is looked for below without a flush, while the preferences are flushed first.
  engine().saves->put("round", 3);
  engine().preferences->setFloat("musicVolume", 0.5f);
  engine().preferences->flush();
  EXPECT_TRUE(std::filesystem::is_regular_file(data / testGameSettings().defaultSaveFile));
  EXPECT_TRUE(std::filesystem::is_regular_file(data / testGameSettings().preferencesFile));
}

TEST_F(GameSettingsTest, AnyEmptyNameStopsTheStartAndIsNamed) {
  // Pointers to members let one loop blank each setting in turn. The string beside each is what
  // the error must contain.
  const std::vector<std::pair<const char*, std::string eng::GameSettings::*>> names = {
      {"appName", &eng::GameSettings::appName},
      {"dataFolder", &eng::GameSettings::dataFolder},
      {"defaultSaveFile", &eng::GameSettings::defaultSaveFile},
      {"preferencesFile", &eng::GameSettings::preferencesFile},
      {"confirmButton", &eng::GameSettings::confirmButton},
      {"verticalAxis", &eng::GameSettings::verticalAxis},
      {"tileObjectLayer", &eng::GameSettings::tileObjectLayer},
  };
  for (const auto& [name, field] : names) {
    std::vector<std::string> errors;
    auto previous = eng::setLogSink([&](eng::LogLevel level, std::string_view m) {
      // Only errors are kept, so messages of other levels do not disturb the count of one below.
      if (level == eng::LogLevel::Error) errors.emplace_back(m);
    });
    eng::AppConfig config;
    // Starts again from the full settings each round, so that just one name is empty and the
    // single error can be tied to it.
    config.game = testGameSettings();
    config.game.*field = "";
    config.engine.headless = true;
    config.engine.dataDir = data.string();
    config.engine.assetsDir = GRUBBLES_ASSETS;
    eng::Application failing(config);
    EXPECT_FALSE(failing.init()) << name;
    // Restored before the ASSERT, which may leave the function: the sink refers to errors, which
    // lives for one round only.
    eng::setLogSink(previous);
    ASSERT_EQ(errors.size(), 1u) << name;
    EXPECT_NE(errors[0].find(name), std::string::npos) << errors[0];
  }
}

TEST(CommandLineTest, FirstSceneAndHelpComeFromTheGame) {
  eng::GameSettings game = testGameSettings();
  game.firstScene = "Lobby";
  std::string error;
  // Writable arrays, because argv is an array of char* and a string literal does not convert to
  // that.
  char program[] = "game", scene[] = "--scene", name[] = "Arena";
  char* plain[] = {program};
  auto config = eng::parseCommandLine(1, plain, game, error);
  ASSERT_TRUE(config) << error;
  // startScene is an optional: left unset, it is distinct from a scene chosen by name, and the
  // first scene stays in the game settings.
  EXPECT_FALSE(config->startScene) << "no --scene starts in the game's first scene";
  EXPECT_EQ(config->game.defaultSaveFile, game.defaultSaveFile);
  char* chosen[] = {program, scene, name};
  config = eng::parseCommandLine(3, chosen, game, error);
  ASSERT_TRUE(config) << error;
  EXPECT_EQ(config->startScene, "Arena");

  const std::string help = eng::commandLineHelp("game", game);
  EXPECT_NE(help.find("EngineTest"), std::string::npos) << help;
  // Lobby was set above, so the help text must be built from the settings passed in rather than
  // from a fixed string.
  EXPECT_NE(help.find("instead of Lobby"), std::string::npos) << help;
}

}  // namespace
