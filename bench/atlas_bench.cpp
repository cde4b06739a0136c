// The sprite atlas at window densities: what a launch and a fullscreen toggle
// spend drawing the SVGs (a 720-pixel window asks for 100 pixels a unit, a
// 1080-pixel screen for 135, a 1440-pixel one for 180).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/render/sprite_atlas.h"

namespace {

void BM_AtlasRasterise(benchmark::State& state) {
  const auto density = static_cast<float>(state.range(0));
  eng::SpriteAtlas atlas;
  atlas.load(GRUBBLES_ASSETS "/sprites", density, false);
  for (auto _ : state) atlas.rerasterise(density);
  state.counters["pages"] = static_cast<double>(atlas.pages().size());
}
BENCHMARK(BM_AtlasRasterise)->Arg(100)->Arg(135)->Arg(180)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same atlas read back from the cache folder, as every launch after the first does.
void BM_AtlasFromCache(benchmark::State& state) {
  const auto density = static_cast<float>(state.range(0));
  auto cache = std::filesystem::temp_directory_path() / "grubbles_bench_atlas_cache";
  std::filesystem::remove_all(cache);
  eng::SpriteAtlas atlas;
  atlas.setCacheDirectory(cache);
  atlas.load(GRUBBLES_ASSETS "/sprites", density, true);  // draws and stores it
  for (auto _ : state) atlas.rerasterise(density);
  std::filesystem::remove_all(cache);
}
// A first launch: drawn, then stored for the next one.
void BM_AtlasDrawAndStore(benchmark::State& state) {
  const auto density = static_cast<float>(state.range(0));
  auto cache = std::filesystem::temp_directory_path() / "grubbles_bench_atlas_store";
  eng::SpriteAtlas atlas;
  atlas.setCacheDirectory(cache);
  atlas.load(GRUBBLES_ASSETS "/sprites", density, false);
  for (auto _ : state) {
    state.PauseTiming();
    std::filesystem::remove_all(cache);
    state.ResumeTiming();
    atlas.rerasterise(density);
  }
  std::filesystem::remove_all(cache);
}
BENCHMARK(BM_AtlasDrawAndStore)->Arg(100)->Arg(180)->Unit(benchmark::kMillisecond)->UseRealTime();

BENCHMARK(BM_AtlasFromCache)->Arg(100)->Arg(180)->Unit(benchmark::kMillisecond)->UseRealTime();

// A window growing from 100 to 180 pixels a unit: the time the main thread
// is held, drawing there (0, as a resize once did) or only starting the draw
// and installing its pages (1) while frames go on; no cache either way.
void BM_AtlasDensityChangeOnTheMainThread(benchmark::State& state) {
  const bool background = state.range(0) == 1;
  eng::SpriteAtlas atlas;
  atlas.load(GRUBBLES_ASSETS "/sprites", 100, true);
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    double held = 0;
    for (float density : {180.0f, 100.0f}) {
      auto start = Clock::now();
      if (!background) {
        atlas.rerasterise(density);
        held += std::chrono::duration<double>(Clock::now() - start).count();
        continue;
      }
      atlas.rerasteriseInBackground(density);
      held += std::chrono::duration<double>(Clock::now() - start).count();
      for (bool done = false; !done;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(4));  // a frame goes by
        start = Clock::now();
        done = atlas.finishBackgroundDraw();
        held += std::chrono::duration<double>(Clock::now() - start).count();
      }
    }
    state.SetIterationTime(held / 2);
  }
}
BENCHMARK(BM_AtlasDensityChangeOnTheMainThread)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseManualTime();

}  // namespace
