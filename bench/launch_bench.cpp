// A windowed House frame, GL included (llvmpipe under xvfb-run: software, so
// it shows what the light map's fans cost in fill and vertices, not a GPU's
// speed), with walls stopping the lights (1) or not (0).
// From nothing to the first frame of the main menu in a window: SDL, the GL
// context, the sprite atlas, the sounds and the menu scene. Needs a display
// (run it under xvfb-run); without one it reports an error and times nothing.
// "cold" starts with an empty sprite cache, as the very first launch does;
// "warm" reads the atlas the run before stored, as every later launch does.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/app/application.h"
#include "engine/lighting/global_light_2d.h"
#include "game/game_commands.h"
#include "game/game_settings.h"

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
    config.game = game::gameSettings();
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
  config.game = game::gameSettings();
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
      if (auto* global = app.engine().world.first<eng::GlobalLight2D>()) global->shadowLayers.clear();
    for (auto _ : state) app.frame(1.0f / 60);
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_HouseFrameInAWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The window grows from 1280x720 to 2560x1440 (as a fullscreen toggle on a
// large screen does), needing sprites drawn at 180 pixels a unit instead of
// 100. Each iteration's time is the longest frame of the second after the
// resize, window events included: what a player sees as a hitch, beside
// "median ms", the usual frame at the new size (llvmpipe draws in software,
// so a big window's frames are slow in themselves). "sharp ms" is when the
// sharper sprites were on screen, "upload ms" what handing the new pages to
// GL costs the main thread. Cold: that density is not in
// the cache yet; warm: it is.
void resizeHitch(benchmark::State& state, bool warm) {
  if (!std::getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run");
    return;
  }
  const auto root = std::filesystem::temp_directory_path() / "grubbles_bench_resize";
  std::filesystem::remove_all(root);
  int run = 0;
  double sharpTotal = 0, medianTotal = 0, uploadTotal = 0;
  for (auto _ : state) {
    const auto cache = root / (warm ? std::string("cache") : "cache" + std::to_string(run));
    ++run;
    ::setenv("XDG_CACHE_HOME", cache.c_str(), 1);
    eng::AppConfig config;
    config.game = game::gameSettings();
    config.engine.dataDir = (root / "data").string();
    config.engine.assetsDir = GRUBBLES_ASSETS;
    config.engine.windowWidth = 1280;
    config.engine.windowHeight = 720;
    eng::Application app(config);
    game::addGameCommands(app.console());
    if (!app.init()) {
      state.SkipWithError("the game did not start");
      break;
    }
    app.console().run("map House Normal");
    app.engine().world.flushSceneLoad();
    for (int i = 0; i < 10; ++i) app.frame(1.0f / 60);
    if (warm && run == 1) {
      // Fill the cache at the big density once, outside the timing.
      app.engine().atlas.rerasterise(180);
      app.engine().atlas.rerasterise(100);
    }
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 2560, 1440);
    const auto start = std::chrono::steady_clock::now();
    double sharp = -1;
    std::vector<double> frames;
    for (int i = 0; i < 60; ++i) {
      const auto before = std::chrono::steady_clock::now();
      app.frame(1.0f / 60);
      const auto after = std::chrono::steady_clock::now();
      frames.push_back(std::chrono::duration<double>(after - before).count());
      if (sharp < 0 && app.engine().atlas.pixelsPerUnit() >= 179)
        sharp = std::chrono::duration<double, std::milli>(after - start).count();
    }
    // The one piece of the new pages' arrival left on the main thread.
    app.engine().atlas.rerasterise(180);
    const auto uploadStart = std::chrono::steady_clock::now();
    app.engine().atlas.upload();
    uploadTotal += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - uploadStart).count();
    std::sort(frames.begin(), frames.end());
    state.SetIterationTime(frames.back());
    medianTotal += frames[frames.size() / 2] * 1000;
    sharpTotal += sharp;
  }
  state.counters["sharp ms"] = run ? sharpTotal / run : 0;
  state.counters["median ms"] = run ? medianTotal / run : 0;
  state.counters["upload ms"] = run ? uploadTotal / run : 0;
  std::filesystem::remove_all(root);
}
void BM_ResizeHitchCold(benchmark::State& state) { resizeHitch(state, false); }
void BM_ResizeHitchWarm(benchmark::State& state) { resizeHitch(state, true); }
BENCHMARK(BM_ResizeHitchCold)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_ResizeHitchWarm)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

}  // namespace
