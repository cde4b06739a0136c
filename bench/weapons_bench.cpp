// The weapons at their busiest: 200 projectiles in flight (arrows, and rockets
// with their smoke trails) and 10 explosions a second in the House, headless.
// Reports the frame time, the cost per live projectile against the same
// House frame with none, and the allocations per frame once the pools have
// grown.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "allocation_count.h"
#include "bench_game.h"
#include "engine/app/application.h"
#include "game/common/entity_pool.h"
#include "game/weapons/explosions/explosion_script.h"

namespace {

constexpr float kFrame = 1.0f / 60;
constexpr int kLive = 200;
constexpr float kExplosionsPerSecond = 10;

// Keeps `kLive` projectiles flying over open ground south of the house (clear
// of walls, so each flies its full 10 units) and sets off explosions at a
// steady rate beside them.
class Barrage {
 public:
  void frame(float dt) {
    // Refill what retired since the last frame.
    for (eng::EntityRef& ref : live_) {
      eng::Entity* e = ref.get();
      if (e && e->activeSelf()) continue;
      const bool arrow = (launched_++ % 2) == 0;
      const float lane = -12.0f - static_cast<float>(launched_ % 40) * 0.3f;
      e = game::takeFromPool(arrow ? "Arrow" : "Rocket", {-2, lane}, -90);
      if (e) e->setActive(true);
      ref = eng::EntityRef(e);
    }
    blastDebt_ += kExplosionsPerSecond * dt;
    while (blastDebt_ >= 1) {
      blastDebt_ -= 1;
      game::spawnExplosion("Explosion", {4, -10.0f - static_cast<float>(blasts_++ % 5)}, true);
    }
  }
  Barrage() : live_(kLive) {}
  long long launched() const { return launched_ + blasts_; }

 private:
  std::vector<eng::EntityRef> live_;
  long long launched_ = 0;
  long long blasts_ = 0;
  float blastDebt_ = 0;
};

struct House {
  std::filesystem::path data = std::filesystem::temp_directory_path() / "grubbles_weapons_bench";
  std::unique_ptr<eng::Application> app;
  bool start() {
    app = std::make_unique<eng::Application>(bench::gameConfig(data));
    return bench::startHouse(*app);
  }
  ~House() {
    app.reset();
    std::filesystem::remove_all(data);
  }
};

void BM_HouseFrameNoShots(benchmark::State& state) {
  House house;
  if (!house.start()) return state.SkipWithError("the game did not start");
  for (int i = 0; i < 120; ++i) house.app->frame(kFrame);
  const long long before = bench::allocationCount();
  long long frames = 0;
  for (auto _ : state) {
    house.app->frame(kFrame);
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(bench::allocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_HouseFrameNoShots)->Unit(benchmark::kMicrosecond);

void BM_HouseFrameBarrage(benchmark::State& state) {
  House house;
  if (!house.start()) return state.SkipWithError("the game did not start");
  Barrage barrage;
  // Warm up until the pools have grown to the busiest moment.
  for (int i = 0; i < 600; ++i) {
    barrage.frame(kFrame);
    house.app->frame(kFrame);
  }
  const long long before = bench::allocationCount();
  const long long launchedBefore = barrage.launched();
  long long frames = 0, inLaunches = 0;
  for (auto _ : state) {
    const long long a = bench::allocationCount();
    barrage.frame(kFrame);
    inLaunches += bench::allocationCount() - a;
    house.app->frame(kFrame);
    ++frames;
  }
  state.counters["allocs/frame"] = static_cast<double>(bench::allocationCount() - before) / static_cast<double>(frames);
  // Taking a projectile or a blast from its pool and switching it on.
  state.counters["allocs/shot"] =
      static_cast<double>(inLaunches) / static_cast<double>(std::max(1LL, barrage.launched() - launchedBefore));
  state.counters["shots/frame"] =
      static_cast<double>(barrage.launched() - launchedBefore) / static_cast<double>(frames);
  state.counters["live"] = kLive;
}
BENCHMARK(BM_HouseFrameBarrage)->Unit(benchmark::kMicrosecond);

}  // namespace
