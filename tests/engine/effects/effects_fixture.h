#pragma once
// A headless application with an empty world and a main camera at the origin
// (the render system draws nothing without one).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/app/application.h"
#include "engine/components/camera.h"

namespace eng::test {

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override { start(1); }
  void TearDown() override {
    app.reset();
    std::filesystem::remove_all(data);
  }
  /// (Re)starts the application with a seed, with a fresh world.
  void start(std::uint64_t seed) {
    app.reset();
    data = std::filesystem::temp_directory_path() / ("grubbles_effects_" + std::to_string(::getpid()));
    AppConfig config;
    config.engine.headless = true;
    config.engine.seed = seed;
    config.engine.dataDir = data.string();
    config.engine.assetsDir = GRUBBLES_ASSETS;
    config.startScene = "";
    app = std::make_unique<Application>(config);
    ASSERT_TRUE(app->init());
    camera = world().create("Main Camera");
    camera->setTag("MainCamera");
    camera->add<Camera>();
  }
  Engine& engine() { return app->engine(); }
  World& world() { return engine().world; }
  void frames(int n, float dt = 1.0f / 60) {
    for (int i = 0; i < n; ++i) app->frame(dt);
  }
  RenderStats stats() { return engine().renderer->stats(); }

  std::filesystem::path data;
  std::unique_ptr<Application> app;
  Entity* camera = nullptr;
};

}  // namespace eng::test
