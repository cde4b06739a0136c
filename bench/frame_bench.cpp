// How long one headless frame of the House takes with the player walking,
// and one physics step with many bodies in contact.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "bench_game.h"
#include "engine/app/application.h"
#include "engine/lighting/global_light_2d.h"
#include "engine/lighting/lighting_system.h"
#include "engine/render/light_quads.h"
#include "engine/render/null_renderer.h"
#include "engine/scene/component_class.h"

namespace {

void BM_HouseFrame(benchmark::State& state) {
  auto data = std::filesystem::temp_directory_path() / "grubbles_bench";
  eng::Application app(bench::gameConfig(data));
  if (!bench::startHouse(app)) {
    state.SkipWithError("the game did not start");
    return;
  }
  app.console().run("key d down");
  for (auto _ : state) app.frame(1.0f / 60);
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_HouseFrame)->Unit(benchmark::kMicrosecond);

// An entity that only holds data: nothing to tick, draw or find.
class IdleProp : public eng::Component {
  GRUBBLES_COMPONENT_BODY(IdleProp)
  int value = 0;
};
void IdleProp::describe(eng::ClassBuilder& c) { c.field("value", &IdleProp::value); }
GRUBBLES_COMPONENT(IdleProp)

// The House frame again with many idle entities in the world: the engine's
// per-frame work must not grow with entities that do nothing.
void BM_HouseFrameIdleEntities(benchmark::State& state) {
  auto data = std::filesystem::temp_directory_path() / "grubbles_bench_idle";
  eng::Application app(bench::gameConfig(data));
  if (!bench::startHouse(app)) {
    state.SkipWithError("the game did not start");
    return;
  }
  eng::World& world = app.engine().world;
  world.beginBatch();
  for (int i = 0; i < state.range(0); ++i) world.create("Prop")->add<IdleProp>()->value = i;
  world.endBatch();
  // The player stands still: a walk would change what the lights cost from frame to frame.
  for (int i = 0; i < 5; ++i) app.frame(1.0f / 60);
  for (auto _ : state) app.frame(1.0f / 60);
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_HouseFrameIdleEntities)->ArgName("idle")->Arg(0)->Arg(5000)->Unit(benchmark::kMicrosecond);

// The lights of one House frame handed to the renderer, with walls stopping
// them (1) or not (0), at the spawn with the flashlight on: the CPU cost of
// the shadows, and the light-map vertices they add.
void BM_HouseLighting(benchmark::State& state) {
  auto data = std::filesystem::temp_directory_path() / "grubbles_bench_lighting";
  eng::Application app(bench::gameConfig(data));
  if (!bench::startHouse(app)) {
    state.SkipWithError("the game did not start");
    return;
  }
  app.console().run("call Player.PlayerScript.setFlashlight true");
  app.frame(1.0f / 60);
  if (state.range(0) == 0)
    if (auto* global = app.engine().world.first<eng::GlobalLight2D>()) global->shadowLayers.clear();
  eng::Renderer& renderer = *app.engine().renderer;
  eng::LightingSystem lighting;
  for (auto _ : state) lighting.collect(app.engine().world, renderer);
  const auto& lights = static_cast<eng::NullRenderer&>(renderer).lighting().lights;
  std::vector<eng::LightVertex> vertices;
  eng::appendLightTriangles(lights, vertices);
  state.counters["lights"] = static_cast<double>(lights.size());
  state.counters["vertices"] = static_cast<double>(vertices.size());
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_HouseLighting)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_PhysicsStepCrowd(benchmark::State& state) {
  eng::PhysicsWorld world;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    eng::BodyDef def;
    def.position = {static_cast<float>(i % 20) * 0.25f, static_cast<float>(i / 20) * 0.25f};
    def.fixedRotation = true;
    eng::BodyId b = world.createBody(def);
    eng::ColliderDef shape;
    shape.shape = eng::ColliderDef::Circle;
    shape.radius = 0.13f;
    world.addCollider(b, shape);
    world.setVelocity(b, {i % 2 ? 0.7f : -0.7f, 0.3f});
  }
  for (auto _ : state) world.step(0.02f);
}
BENCHMARK(BM_PhysicsStepCrowd)->Arg(50)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
