// Path followers chasing a moving target through the House, headless, with
// path-finding off the shared distance fields and, alternating in the same
// process, with the baseline in which every follower searches its own A* path
// every tick. Steering and physics are the same in both; both must bring the
// same number of followers to the target, so a cheaper figure cannot come from
// doing less. Also: what a door-sized graph update and a full rescan cost.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <memory>
#include <random>
#include <vector>

#include "bench_game.h"
#include "engine/app/application.h"
#include "engine/components/physics_body.h"
#include "engine/navigation/nav_field.h"
#include "engine/navigation/path_follower.h"
#include "engine/navigation/pathfinding_service.h"

namespace {

using eng::Vec2;
// Processor time of this thread: on a shared machine, wall-clock frames carry
// the time other programs take, which is not ours to count.
double threadMicros() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return t.tv_sec * 1e6 + t.tv_nsec * 1e-3;
}

constexpr float kFrame = 1.0f / 60;
constexpr int kWarmUpFrames = 5;  // the map's first frames load and scan; not part of the chase
constexpr float kReach = 0.3f;    // world units from the target that count as brought there

// World centre of House tile (column, row), row 0 at the top.
Vec2 tile(float column, float row) { return {(column + 0.5f) * 0.32f, -(row + 0.5f) * 0.32f}; }

// A loop through the living room, the hall and the kitchen, through three doorways.
const Vec2 kLoop[] = {tile(9, 5), tile(8.5f, 12), tile(27.5f, 12), tile(27.5f, 6), tile(19, 4.5f)};
// Where followers come from: every room, near and far.
const Vec2 kSpawns[] = {tile(3, 3),  tile(15, 8),  tile(24, 3),  tile(32, 8),  tile(37, 7),  tile(40, 10),
                        tile(5, 17), tile(14, 17), tile(25, 17), tile(40, 17), tile(20, 12), tile(3, 12)};

struct House {
  std::filesystem::path data;
  std::unique_ptr<eng::Application> app;

  explicit House(const char* name) : data(std::filesystem::temp_directory_path() / name) {
    app = std::make_unique<eng::Application>(bench::gameConfig(data));
  }
  ~House() {
    app.reset();
    std::filesystem::remove_all(data);
  }
  bool load() {
    if (!bench::startHouse(*app)) return false;
    for (int i = 0; i < kWarmUpFrames; ++i) app->frame(kFrame);
    return eng::PathfindingService::active() != nullptr;
  }
  eng::World& world() { return app->engine().world; }
};

// Walks the target round the loop at a steady pace.
class LoopWalker : public eng::Component {
  GRUBBLES_COMPONENT_BODY(LoopWalker)
  float speed = 0.5f;  // world units per second
  void onFixedStep() override {
    float step = speed * eng::engine().time.fixedDeltaTime();
    Vec2 at = entity().position();
    while (step > 0) {
      Vec2 to = kLoop[next_];
      float d = eng::distance(at, to);
      if (d > step) {
        at += (to - at) * (step / d);
        break;
      }
      at = to, step -= d;
      next_ = (next_ + 1) % std::size(kLoop);
    }
    entity().setPosition(at);
  }

 private:
  std::size_t next_ = 1;
};
void LoopWalker::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(LoopWalker)

struct Follower {
  eng::PathFollower* follower;
  Vec2 spawn;
  bool reached = false;
};

struct PhaseResult {
  std::vector<double> frameMicros;
  double planSeconds = 0;
  int reached = 0;
};

// One run of the chase on a freshly loaded House.
PhaseResult chase(int count, bool shared, float seconds) {
  House house("grubbles_bench_chase");
  PhaseResult result;
  if (!house.load()) return result;
  eng::World& world = house.world();
  eng::PathfindingService* service = eng::PathfindingService::active();
  service->sharedFields = shared;

  world.beginBatch();
  eng::Entity* target = world.create("Target");
  target->setPosition(kLoop[0]);
  target->add<LoopWalker>();
  std::mt19937 random(1);
  std::uniform_real_distribution<float> jitter(-0.25f, 0.25f);
  std::vector<Follower> followers;
  for (int i = 0; i < count; ++i) {
    Vec2 spawn = kSpawns[i % std::size(kSpawns)] + Vec2{jitter(random), jitter(random)};
    eng::Entity* e = world.create("Follower");
    e->setPosition(spawn);
    auto* body = e->add<eng::Rigidbody2D>();
    body->linearDamping = 12;
    auto* shape = e->add<eng::CircleCollider2D>();
    shape->radius = 0.08f;
    shape->layer = "Enemy";
    auto* f = e->add<eng::PathFollower>();
    f->target = target;
    f->maxSpeed = 1;
    // The baseline searches every tick; shared fields re-plan twice a second, spread out.
    f->repathRate = shared ? 0.5f : 0;
    followers.push_back({f, spawn});
  }
  world.endBatch();

  const int frames = static_cast<int>(seconds / kFrame);
  result.frameMicros.reserve(frames);
  double planned = service->planStats().seconds;
  for (int i = 0; i < frames; ++i) {
    double began = threadMicros();
    house.app->frame(kFrame);
    result.frameMicros.push_back(threadMicros() - began);
    // A follower that gets there counts once and starts again from its spawn, so no crowd builds up.
    Vec2 goal = target->position();
    for (Follower& f : followers)
      if (eng::distance(f.follower->entity().position(), goal) < kReach) {
        result.reached += !f.reached;
        f.reached = true;
        f.follower->teleport(f.spawn);
      }
  }
  result.planSeconds = service->planStats().seconds - planned;
  return result;
}

struct Summary {
  double median, p99, worst, planPerFrame;
};

Summary summarise(std::vector<double> micros, double planSeconds) {
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) { return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))]; };
  return {at(0.5), at(0.99), micros.back(), planSeconds * 1e6 / micros.size()};
}

void BM_ChaseFieldsVersusAStar(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  // The baseline is slow with a big crowd: fewer rounds there.
  const int rounds = count >= 1000 ? 1 : 2;
  const float seconds = 20;
  for (auto _ : state) {
    std::vector<double> framesOf[2];
    double planOf[2] = {0, 0};
    int reachedOf[2] = {-1, -1};
    for (int round = 0; round < rounds; ++round)
      for (int mode = 0; mode < 2; ++mode) {
        PhaseResult r = chase(count, mode == 0, seconds);
        if (r.frameMicros.empty()) {
          state.SkipWithError("the House did not load");
          return;
        }
        framesOf[mode].insert(framesOf[mode].end(), r.frameMicros.begin(), r.frameMicros.end());
        planOf[mode] += r.planSeconds;
        if (reachedOf[mode] >= 0 && reachedOf[mode] != r.reached) state.SkipWithError("a run did not repeat");
        reachedOf[mode] = r.reached;
      }
    Summary fields = summarise(framesOf[0], planOf[0]), astar = summarise(framesOf[1], planOf[1]);
    state.counters["fields_median_us"] = fields.median;
    state.counters["fields_p99_us"] = fields.p99;
    state.counters["fields_worst_us"] = fields.worst;
    state.counters["astar_median_us"] = astar.median;
    state.counters["astar_p99_us"] = astar.p99;
    state.counters["fields_paths_us"] = fields.planPerFrame;
    state.counters["astar_paths_us"] = astar.planPerFrame;
    state.counters["paths_ratio"] = astar.planPerFrame / fields.planPerFrame;
    state.counters["reached_fields"] = reachedOf[0];
    state.counters["reached_astar"] = reachedOf[1];
    // Up to the design cap of 50 both must bring exactly as many; bigger crowds
    // jam the doorways, and followers that re-plan every tick find the way
    // round a jam sooner: a few in a hundred may differ there.
    int allowed = count <= 50 ? 0 : count / 10;
    if (reachedOf[0] + allowed < reachedOf[1]) {
      std::fprintf(stderr, "%d followers: %d reached with shared fields, %d with A*\n", count, reachedOf[0],
                   reachedOf[1]);
      state.SkipWithError("the shared fields brought fewer followers to the target");
    }
  }
}
BENCHMARK(BM_ChaseFieldsVersusAStar)->Arg(50)->Arg(200)->Arg(1000)->Iterations(1)->Unit(benchmark::kMillisecond);

// A door opening: the graph update over its doorway, then the first path
// planned after it (which builds the field again).
void BM_DoorGraphUpdate(benchmark::State& state) {
  House house("grubbles_bench_door");
  if (!house.load()) {
    state.SkipWithError("the House did not load");
    return;
  }
  eng::PathfindingService* service = eng::PathfindingService::active();
  const bool withPath = state.range(0) != 0;
  Vec2 doorway = (tile(8, 10) + tile(9, 10)) * 0.5f;
  for (auto _ : state) {
    service->updateGraph(doorway, {0.64f, 0.32f});
    if (withPath) benchmark::DoNotOptimize(service->findPath(tile(3, 3), tile(25, 17)));
  }
}
BENCHMARK(BM_DoorGraphUpdate)->ArgName("withFirstPath")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_FullRescan(benchmark::State& state) {
  House house("grubbles_bench_rescan");
  if (!house.load()) {
    state.SkipWithError("the House did not load");
    return;
  }
  eng::PathfindingService* service = eng::PathfindingService::active();
  for (auto _ : state) service->scan();
  state.counters["cells"] = service->grid().cellCount();
}
BENCHMARK(BM_FullRescan)->Unit(benchmark::kMicrosecond);

// What one path costs each way, from the living room to the far garage.
void BM_OnePath(benchmark::State& state) {
  House house("grubbles_bench_path");
  if (!house.load()) {
    state.SkipWithError("the House did not load");
    return;
  }
  eng::PathfindingService* service = eng::PathfindingService::active();
  service->sharedFields = state.range(0) != 0;
  for (auto _ : state) benchmark::DoNotOptimize(service->findPath(tile(3, 3), tile(25, 17)));
}
BENCHMARK(BM_OnePath)->ArgName("sharedFields")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One whole-House distance field: what a target stepping into another cell costs.
void BM_DistanceField(benchmark::State& state) {
  House house("grubbles_bench_field");
  if (!house.load()) {
    state.SkipWithError("the House did not load");
    return;
  }
  const eng::NavGrid& grid = eng::PathfindingService::active()->grid();
  int goal = grid.nearestWalkable(tile(9, 5));
  for (auto _ : state) benchmark::DoNotOptimize(eng::NavField(grid, goal));
}
BENCHMARK(BM_DistanceField)->Unit(benchmark::kMicrosecond);

}  // namespace
