#pragma once
// Boots the whole game headless on the real content, with a fresh data
// folder, and drives it through the console like a player would.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/application.h"

namespace game::testing {

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  /// Runs console commands, then the frames they ask for; fails the test on an error.
  void run(const std::string& commands);
  /// The printed value of `get PATH`.
  std::string get(const std::string& path);
  eng::Vec2 position(const std::string& entity);
  float number(const std::string& path) { return std::stof(get(path)); }
  /// The map's player refuses every hit, for tests that play long enough for
  /// the Grubbles to end the run (the game-over screen would take over).
  void keepPlayerAlive();
  /// The game closes and opens again on the same data folder.
  void restart();
  eng::Engine& engine() { return app_->engine(); }
  std::filesystem::path dataDir_;
  std::unique_ptr<eng::Application> app_;

 private:
  /// Starts the game headless on dataDir_.
  void openApp();
};

}  // namespace game::testing
