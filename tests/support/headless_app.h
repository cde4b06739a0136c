#pragma once
// A headless application with an empty world and its own data folder, for
// engine scenario tests: build a tiny scene in code, run frames, assert.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/app/application.h"
#include "support/test_settings.h"

namespace eng::testing {

class HeadlessAppTest : public ::testing::Test {
 protected:
  void SetUp() override { start(); }
  void TearDown() override {
    app.reset();
    std::filesystem::remove_all(data);
  }

  /// (Re)starts the application; `adjust` may change the options first.
  template <class F = void (*)(AppConfig&)>
  void start(F adjust = [](AppConfig&) {}) {
    app.reset();
    static int runs = 0;
    data = std::filesystem::temp_directory_path() /
           ("grubbles_test_" + std::to_string(::getpid()) + "_" + std::to_string(runs++));
    std::filesystem::remove_all(data);
    AppConfig config;
    config.game = testGameSettings();
    config.engine.headless = true;
    config.engine.dataDir = data.string();
    config.engine.assetsDir = GRUBBLES_ASSETS;
    config.startScene = "";
    adjust(config);
    app = std::make_unique<Application>(config);
    ASSERT_TRUE(app->init());
  }

  Engine& engine() { return app->engine(); }
  World& world() { return app->engine().world; }
  void frames(int n, float dt = 1.0f / 50) {
    for (int i = 0; i < n; ++i) app->frame(dt);
  }

  std::filesystem::path data;
  std::unique_ptr<Application> app;
};

}  // namespace eng::testing
