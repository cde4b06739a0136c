// The sound pool in the steady state: how long one playSound takes on the
// House, and how many heap allocations it makes once the pool has grown to
// the busiest moment (the goal is none).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "allocation_count.h"
#include "bench_game.h"
#include "engine/app/application.h"
#include "game/presentation/sound_manager.h"

namespace {

void BM_PlaySoundSteadyState(benchmark::State& state) {
  auto data = std::filesystem::temp_directory_path() / "grubbles_bench_sound";
  eng::Application app(bench::gameConfig(data));
  if (!bench::startHouse(app)) {
    state.SkipWithError("the game did not start");
    return;
  }
  app.frame(1.0f / 60);
  game::SoundManager* sounds = game::SoundManager::Instance();
  if (!sounds) {
    state.SkipWithError("the House has no sound manager");
    return;
  }
  const std::string clips[] = {"hitSound", "gunShot", "grenadeLauncherShot", "explosion"};
  long played = 0;
  // Two sounds a frame, a busy fight's worth, each from its own place. The
  // explosions last four seconds, so about a hundred players are busy.
  auto fightFrame = [&](long* allocations) {
    for (int k = 0; k < 2; ++k) {
      long before = bench::allocationCount();
      sounds->playSound(clips[played % 4], 0.5f, {float(played % 7), 1});
      if (allocations) *allocations += bench::allocationCount() - before;
      ++played;
    }
  };
  // Warm up until the pool has grown to the fight's busiest moment.
  for (int i = 0; i < 600; ++i) {
    fightFrame(nullptr);
    app.frame(1.0f / 60);
  }
  const int warmPool = sounds->count();
  played = 0;

  long allocations = 0;
  for (auto _ : state) {
    fightFrame(&allocations);
    state.PauseTiming();
    app.frame(1.0f / 60);
    state.ResumeTiming();
  }
  state.counters["allocs/sound"] = double(allocations) / double(played ? played : 1);
  state.counters["pool"] = sounds->count();
  state.counters["grown"] = sounds->count() - warmPool;
  std::filesystem::remove_all(data);
}
BENCHMARK(BM_PlaySoundSteadyState)->Unit(benchmark::kMicrosecond);

}  // namespace
