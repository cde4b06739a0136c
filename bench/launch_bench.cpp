// A windowed House frame, GL included (llvmpipe under xvfb-run: software, so
// it shows what the light map's fans cost in fill and vertices, not a GPU's
// speed), with walls stopping the lights (1) or not (0).
// From nothing to the first frame of the main menu in a window: SDL, the GL
// context, the sprite atlas, the sounds and the menu scene. Needs a display
// (run it under xvfb-run); without one it reports an error and times nothing.
// "cold" starts with an empty sprite cache, as the very first launch does;
// "warm" reads the atlas the run before stored, as every later launch does.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/application.h"
#include "engine/lighting/global_light_2d.h"
#include "game/game_commands.h"

namespace {

void launchToMenuFrame(benchmark::State& state, bool warm) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  const auto root = std::filesystem::temp_directory_path() / "grubbles_bench_launch";
  std::filesystem::remove_all(root);
  int run = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const auto cache = root / (warm ? std::string("cache") : "cache" + std::to_string(run++));
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    eng::AppConfig config;
    config.engine.dataDir = (root / "data").string();
    config.engine.assetsDir = GRUBBLES_ASSETS;
    config.startScene = "MainMenu";
    state.ResumeTiming();
    {
      eng::Application app(config);
      game::addGameCommands(app.console());
      if (!app.init()) {
        state.SkipWithError("the game did not start");
        break;
      }
      app.frame(1.0f / 60);
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  std::filesystem::remove_all(root);
}

void BM_LaunchToMenuFrameCold(benchmark::State& state) { launchToMenuFrame(state, false); }
void BM_LaunchToMenuFrameWarm(benchmark::State& state) { launchToMenuFrame(state, true); }
BENCHMARK(BM_LaunchToMenuFrameCold)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);
BENCHMARK(BM_LaunchToMenuFrameWarm)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void BM_HouseFrameInAWindow(benchmark::State& state) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  const auto root = std::filesystem::temp_directory_path() / "grubbles_bench_window_frame";
  eng::AppConfig config;
  config.engine.dataDir = (root / "data").string();
  config.engine.assetsDir = GRUBBLES_ASSETS;
  {
    eng::Application app(config);
    game::addGameCommands(app.console());
    if (!app.init()) {
      state.SkipWithError("the game did not start");
      return;
    }
    app.console().run("map House Normal");
    app.engine().world.flushSceneLoad();
    app.console().run("call Player.PlayerScript.setFlashlight true");
    app.frame(1.0f / 60);
    if (state.range(0) == 0)
      if (auto* global = app.engine().world.findComponent<eng::GlobalLight2D>()) global->shadowLayers.clear();
    for (auto _ : state) app.frame(1.0f / 60);
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_HouseFrameInAWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
