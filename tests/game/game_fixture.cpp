/*
 * Gives each test its own game over a temporary data folder and turns console command strings into
 * simulated frames. SetUp picks the folder before openApp reads it, restart replaces the
 * application but keeps what was written there, and TearDown drops the application before deleting
 * the folder.
 */
#include "game_fixture.h"

#include <cstdio>

#include "engine/core/log.h"
#include "game/game_commands.h"
#include "game/game_settings.h"
#include "game/player/player_script.h"

namespace game::testing {

void GameFixture::SetUp() {
  // The process id keeps parallel test processes apart, and the counter separates the tests within
  // one.
  static int counter = 0;
  dataDir_ = std::filesystem::temp_directory_path() /
             ("grubbles_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
  std::filesystem::remove_all(dataDir_);
  openApp();
}

void GameFixture::restart() {
  // Destroyed first, because the assignment in openApp would otherwise build the new application
  // while the old one still held the folder.
  app_.reset();
  openApp();
}

void GameFixture::openApp() {
  eng::AppConfig config;
  config.game = game::gameSettings();
  config.engine.headless = true;
  config.engine.dataDir = dataDir_.string();
  config.engine.assetsDir = GRUBBLES_ASSETS;
  app_ = std::make_unique<eng::Application>(config);
  game::addGameCommands(app_->console());
  app_->console().printLine = nullptr;
  ASSERT_TRUE(app_->init());
}

void GameFixture::TearDown() {
  app_.reset();
  std::filesystem::remove_all(dataDir_);
}

void GameFixture::run(const std::string& commands) {
  auto& console = app_->console();
  // Counted from here, so commands a test made fail on purpose earlier do not fail this call.
  int errors = console.errorCount();
  console.queue(commands);
  while (console.hasQueued()) {
    int frames = console.runQueued().framesToAdvance;
    engine().world.flushSceneLoad();
    for (int i = 0; i < frames; ++i) app_->frame(engine().options().frameTime);
  }
  ASSERT_EQ(console.errorCount(), errors) << "a command failed: " << commands;
}

std::string GameFixture::get(const std::string& path) {
  auto r = app_->console().run("get " + path);
  EXPECT_TRUE(r.ok) << r.error;
  return r.output;
}

void GameFixture::keepPlayerAlive() {
  PlayerScript* player = PlayerScript::current();
  ASSERT_NE(player, nullptr);
  // A protection window that never ends after the last hit.
  player->vitals.protectionTime = 1e9f;
}

eng::Vec2 GameFixture::position(const std::string& entity) {
  eng::Entity* e = engine().world.find(entity);
  EXPECT_NE(e, nullptr) << entity;
  return e ? e->position() : eng::Vec2{};
}

}  // namespace game::testing
