#pragma once
// A headless application with an empty world and a main camera at the origin
// (the render system draws nothing without one).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/components/camera.h"
#include "support/headless_app.h"

namespace eng::test {

class EffectsTest : public eng::testing::HeadlessAppTest {
 protected:
  void SetUp() override { start(1); }
  /// (Re)starts the application with a seed, with a fresh world and a camera.
  void start(std::uint64_t seed) {
    HeadlessAppTest::start([seed](AppConfig& config) { config.engine.seed = seed; });
    camera = world().create("Main Camera");
    camera->setTag("MainCamera");
    camera->add<Camera>();
  }
  void frames(int n, float dt = 1.0f / 60) { HeadlessAppTest::frames(n, dt); }
  RenderStats stats() { return engine().renderer->stats(); }

  Entity* camera = nullptr;
};

}  // namespace eng::test
