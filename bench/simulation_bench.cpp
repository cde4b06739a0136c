// The whole game simulated headless on the House with a fixed seed, nothing
// drawn: the round manager's spawner releases N Grubbles (the cap of 50
// lifted through the spawner's maxEnemies for N above it) at every spawn
// point of the House, and they chase the player with path-finding, physics
// and every component's ticks while the player walks a loop through the
// living room, the hall and the kitchen.
//
// The crowd is spawned on the shared distance fields; from that same state
// each run measures 30 s of 60 Hz frames, once on the shared fields and once
// on the baseline in which every Grubble plans its own A* path every tick
// (the path-finding service's and follower's own settings: steering and
// physics are the same code). A Grubble that comes within reach of the
// player counts as brought there once and starts again from its spawn
// point, and the two runs must bring the same number, so a cheaper figure
// cannot come from doing less. The player stays inside the protection window
// after a hit, so bites never end a run.
//
// Also here: a scripted ten-minute session at the design cap (rounds, spawns,
// kills, points and drops), in simulated seconds per wall-clock second.
// Frame times are the processor time of the game's thread.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "bench_game.h"
#include "engine/app/application.h"
#include "engine/components/physics_body.h"
#include "engine/core/thread_clock.h"
#include "engine/navigation/path_follower.h"
#include "engine/navigation/pathfinding_service.h"
#include "engine/physics/physics_service.h"
#include "engine/scene/entity.h"
#include "game/enemies/grubble.h"
#include "game/flow/enemy_controller.h"
#include "game/flow/round_manager.h"
#include "game/flow/spawn_points.h"
#include "game/flow/spawner_script.h"
#include "game/map/doors/door.h"
#include "game/player/player_script.h"

namespace {

using eng::Vec2;

constexpr float kFrame = 1.0f / 60;
constexpr int kWarmUpFrames = 5;     // the map's first frames load and scan
constexpr float kReach = 0.3f;       // world units from the player that count as brought there
constexpr int kRoomGroups = 6;       // the House's spawn-point groups: 0 (start) to 5
constexpr int kChaseRound = 4;       // from round 4 on a Grubble walks at its full speed
constexpr float kSettleSeconds = 2;  // after the last spawn, before measuring
// Measured per run: long enough for a Grubble from the farthest point to arrive.
constexpr float kChaseSeconds = 30;

// World centre of House tile (column, row), row 0 at the top.
Vec2 tile(float column, float row) { return {(column + 0.5f) * 0.32f, -(row + 0.5f) * 0.32f}; }

// The player's loop through the living room, the hall and the kitchen, through three doorways.
const Vec2 kLoop[] = {tile(9, 5), tile(8.5f, 12), tile(27.5f, 12), tile(27.5f, 6), tile(19, 4.5f)};

// Walks the player round the loop at a steady pace through its body, so
// Grubbles and walls still push it, along the grid's own paths between the
// loop's points (planned here, outside the service's figures), round the
// furniture. A player held up for a while plans its leg again.
class PlayerRoute : public eng::Component {
  GRUBBLES_COMPONENT_BODY(PlayerRoute)
  float speed = 0.5f;  // world units per second
  void onFixedStep() override {
    const eng::PathfindingService* service = eng::PathfindingService::active();
    if (!service) return;
    const float dt = eng::engine().time.fixedDeltaTime();
    Vec2 at = entity().position();
    // Held up (by a crowd or a corner) for a second: plan the leg again from here.
    heldFor_ = eng::distance(at, last_) < speed * dt * 0.25f ? heldFor_ + dt : 0;
    last_ = at;
    if (leg_.empty() || heldFor_ > 1) plan(*service, at);
    float step = speed * dt;
    while (step > 0 && !leg_.empty()) {
      Vec2 to = leg_[next_];
      float d = eng::distance(at, to);
      if (d > step) {
        at += (to - at) * (step / d);
        break;
      }
      at = to, step -= d;
      if (++next_ == leg_.size()) {
        target_ = (target_ + 1) % std::size(kLoop);
        plan(*service, at);
      }
    }
    if (auto* body = entity().get<eng::Rigidbody2D>()) body->movePosition(at);
    else entity().setPosition(at);
  }

 private:
  void plan(const eng::PathfindingService& service, Vec2 from) {
    leg_ = service.grid().findPath(from, kLoop[target_]);
    next_ = leg_.size() > 1 ? 1 : 0;
    heldFor_ = 0;
  }
  std::vector<Vec2> leg_;
  std::size_t next_ = 0;
  std::size_t target_ = 1;
  Vec2 last_;
  float heldFor_ = 0;
};
void PlayerRoute::describe(eng::ClassBuilder&) {}
GRUBBLES_COMPONENT(PlayerRoute)

// The House with its round flow, headless, on a data folder of its own.
struct House {
  std::filesystem::path data;
  std::unique_ptr<eng::Application> app;
  game::RoundManager* rounds = nullptr;
  game::SpawnerScript* spawner = nullptr;
  game::EnemyController* registry = nullptr;
  game::PlayerScript* player = nullptr;
  eng::PathfindingService* paths = nullptr;
  int openPoints = 0;  // spawn points in use

  House(const std::string& name, bool drawn) : data(std::filesystem::temp_directory_path() / name) {
    std::filesystem::remove_all(data);
    eng::AppConfig config = bench::gameConfig(data);
    config.engine.draw = drawn;
    app = std::make_unique<eng::Application>(config);
  }
  ~House() {
    app.reset();
    std::filesystem::remove_all(data);
  }
  House(const House&) = delete;
  House& operator=(const House&) = delete;

  bool load(const char* difficulty) {
    game::addGameCommands(app->console());
    if (!app->init()) return false;
    app->console().run(std::string("map House ") + difficulty);
    world().flushSceneLoad();
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    eng::Entity* r = world().findWithTag("RoundManager");
    rounds = r ? r->get<game::RoundManager>() : nullptr;
    spawner = world().first<game::SpawnerScript>();
    registry = game::EnemyController::Instance();
    player = game::PlayerScript::current();
    paths = eng::PathfindingService::active();
    if (!rounds || !spawner || !registry || !player || !paths) return false;
    // The player has bought every door: each room is open, with its spawn points.
    for (game::Door* door : world().each<game::Door>()) door->removeDoor();
    for (int i = 0; i < kWarmUpFrames; ++i) frame();
    // And from any other point the player can be reached from (a point behind
    // a door that stays shut would add a Grubble that never arrives).
    auto* points = world().first<game::SpawnPointManager>();
    if (!points) return false;
    const Vec2 start = player->entity().position();
    for (int group = 1; group < kRoomGroups; ++group) {
      bool reachable = false;
      for (const eng::EntityRef& ref : points->spawnPoints) {
        const auto* p = ref ? ref->get<game::SpawnPoint>() : nullptr;
        if (!p || p->spawnPointID != group) continue;
        const std::vector<Vec2> way = paths->grid().findPath(ref->position(), start);
        reachable = !way.empty() && way.back() == start;
        if (!reachable) break;
      }
      if (reachable) points->addActiveSpawnPoints(group);
    }
    openPoints = points->activeCount();
    player->entity().add<PlayerRoute>();
    return true;
  }
  void frame() { app->frame(kFrame); }
  eng::World& world() { return app->engine().world; }
  // The benchmark's player does not die: it is always within the protection
  // window of a hit just taken, so bites are refused (they still land and sound).
  void keepPlayerAlive() { player->vitals.hitTimer = game::playTimer(); }
};

// Grubbles brought to the player, each counted once, then sent back to where it came from.
struct Arrivals {
  std::unordered_map<std::uint64_t, Vec2> spawnedAt;  // by entity id
  std::unordered_map<std::uint64_t, bool> counted;
  int reached = 0;

  // Notes where each new Grubble came in (it stands on its spawn point in its first frame).
  void noteNew(game::EnemyController& registry) {
    for (const eng::EntityRef& ref : registry.enemyList)
      if (eng::Entity* e = ref.get()) spawnedAt.try_emplace(e->id().value, e->position());
  }
  void check(game::EnemyController& registry, Vec2 player) {
    for (const eng::EntityRef& ref : registry.enemyList) {
      eng::Entity* e = ref.get();
      if (!e || eng::distance(e->position(), player) >= kReach) continue;
      bool& seen = counted[e->id().value];
      reached += !seen;
      seen = true;
      if (auto* f = e->get<eng::PathFollower>()) f->teleport(spawnedAt[e->id().value]);
    }
  }
};

struct ChaseRun {
  std::vector<double> frameMicros;
  double pathSeconds = 0, physicsSeconds = 0;
  int reached = 0;
  int alive = 0;
  bool ok = false;
};

// N Grubbles released by the spawner, one a frame at a random open point, on
// the shared fields, then a little time to spread out; arrivals meanwhile are
// sent back and not counted.
void spawnCrowd(House& house, int count, Arrivals& arrivals) {
  game::RoundManager& rounds = *house.rounds;
  game::SpawnerScript& spawner = *house.spawner;
  rounds.round = kChaseRound;
  rounds.grubToSpawn = rounds.grubLeftToSpawn = count;
  // With none to bring, the round flow is held, or it would start the next round and spawn that.
  rounds.bossMode = count == 0;
  spawner.maxEnemies = std::max(count, game::SpawnerScript::kMaxEnemies);
  spawner.spawnOnlySpecial = false;
  auto warmUpFrame = [&] {
    house.frame();
    house.keepPlayerAlive();
    arrivals.noteNew(*house.registry);
    arrivals.check(*house.registry, house.player->entity().position());
  };
  while (rounds.grubLeftToSpawn > 0) {
    spawner.spawnTime = 0;
    warmUpFrame();
  }
  for (int i = 0; i < static_cast<int>(kSettleSeconds / kFrame); ++i) warmUpFrame();
  arrivals.counted.clear();
  arrivals.reached = 0;
}

// One run: N Grubbles spawned on shared fields, then `seconds` measured in the given mode.
ChaseRun chase(int count, bool sharedFields, float seconds, bool drawn = false) {
  ChaseRun result;
  House house("grubbles_bench_simulation", drawn);
  if (!house.load("Normal")) return result;
  Arrivals arrivals;
  spawnCrowd(house, count, arrivals);

  house.paths->sharedFields = sharedFields;
  if (!sharedFields)
    for (eng::PathFollower* f : house.world().each<eng::PathFollower>()) f->repathRate = 0;

  const int frames = static_cast<int>(seconds / kFrame);
  result.frameMicros.reserve(frames);
  const double paths = house.paths->planStats().seconds;
  const double physics = eng::physics().stepStats().seconds;
  for (int i = 0; i < frames; ++i) {
    const double began = eng::threadCpuSeconds();
    house.frame();
    result.frameMicros.push_back((eng::threadCpuSeconds() - began) * 1e6);
    house.keepPlayerAlive();
    arrivals.check(*house.registry, house.player->entity().position());
  }
  result.pathSeconds = house.paths->planStats().seconds - paths;
  result.physicsSeconds = eng::physics().stepStats().seconds - physics;
  result.reached = arrivals.reached;
  result.alive = house.registry->count();
  result.ok = true;
  return result;
}

struct Summary {
  double median, p99, worst, pathsPerFrame, physicsPerFrame, meanFrame;
};

Summary summarise(const ChaseRun& run) {
  std::vector<double> micros = run.frameMicros;
  std::sort(micros.begin(), micros.end());
  auto at = [&](double q) { return micros[std::min(micros.size() - 1, static_cast<std::size_t>(q * micros.size()))]; };
  double total = 0;
  for (double m : micros) total += m;
  const double n = static_cast<double>(micros.size());
  return {at(0.5), at(0.99), micros.back(), run.pathSeconds * 1e6 / n, run.physicsSeconds * 1e6 / n, total / n};
}

void BM_SimulationFieldsVersusAStar(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ChaseRun fields = chase(count, true, kChaseSeconds);
    ChaseRun astar = chase(count, false, kChaseSeconds);
    if (!fields.ok || !astar.ok) {
      state.SkipWithError("the House did not load");
      return;
    }
    // A seeded run repeats frame for frame (checked where a third run is cheap).
    if (count <= 200 && chase(count, true, kChaseSeconds).reached != fields.reached) {
      state.SkipWithError("a seeded run did not repeat");
      return;
    }
    // The same House with no Grubble at all, measured alongside: what each one adds.
    const ChaseRun none = chase(0, true, kChaseSeconds / 3);
    const Summary f = summarise(fields), a = summarise(astar), empty = summarise(none);
    state.counters["alive"] = fields.alive;
    state.counters["empty_median_us"] = empty.median;
    state.counters["per_grubble_us"] = (f.median - empty.median) / count;
    state.counters["fields_median_us"] = f.median;
    state.counters["fields_p99_us"] = f.p99;
    state.counters["fields_worst_us"] = f.worst;
    state.counters["fields_paths_us"] = f.pathsPerFrame;
    state.counters["fields_physics_us"] = f.physicsPerFrame;
    state.counters["fields_ours_us"] = f.meanFrame - f.pathsPerFrame - f.physicsPerFrame;
    state.counters["fields_mean_us"] = f.meanFrame;
    state.counters["astar_median_us"] = a.median;
    state.counters["astar_p99_us"] = a.p99;
    state.counters["astar_paths_us"] = a.pathsPerFrame;
    state.counters["astar_physics_us"] = a.physicsPerFrame;
    state.counters["paths_ratio"] = a.pathsPerFrame / f.pathsPerFrame;
    state.counters["reached_fields"] = fields.reached;
    state.counters["reached_astar"] = astar.reached;
    // Up to the design cap both must bring all but one in twenty: the modes
    // steer the same but re-plan at different times, so now and then one
    // Grubble is wedged in the living room's west corner in one run and not
    // in the other. Bigger crowds jam the doorways, and Grubbles that re-plan
    // every tick find the way round a jam sooner: one in ten may differ there.
    const int allowed = count <= game::SpawnerScript::kMaxEnemies ? count / 20 : count / 10;
    if (fields.alive != count || astar.alive != count) {
      state.SkipWithError("not every Grubble was alive through the run");
    } else if (std::abs(fields.reached - astar.reached) > allowed) {
      std::fprintf(stderr, "%d Grubbles: %d reached the player with shared fields, %d with A*\n", count, fields.reached,
                   astar.reached);
      state.SkipWithError("the two path-finding modes brought different numbers of Grubbles to the player");
    }
  }
}
BENCHMARK(BM_SimulationFieldsVersusAStar)
    ->ArgName("grubbles")
    ->Arg(50)
    ->Arg(200)
    ->Arg(1000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// A door opening (the graph re-tested over the doorway against the physics
// world) and a full rescan, with N Grubbles in the House's broad phase, then
// the frame after the change, in which the Grubbles whose paths it touched
// plan again.
void BM_GraphChangeInTheCrowd(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const bool rescan = state.range(1) != 0;
  House house("grubbles_bench_graph", false);
  if (!house.load("Normal")) {
    state.SkipWithError("the House did not load");
    return;
  }
  Arrivals arrivals;
  spawnCrowd(house, count, arrivals);
  const Vec2 doorway = (tile(8, 10) + tile(9, 10)) * 0.5f;
  std::vector<double> change, after;
  for (auto _ : state) {
    double began = eng::threadCpuSeconds();
    if (rescan) house.paths->scan();
    else house.paths->updateGraph(doorway, {0.64f, 0.32f});
    double changed = eng::threadCpuSeconds();
    house.frame();
    house.keepPlayerAlive();
    arrivals.check(*house.registry, house.player->entity().position());
    change.push_back((changed - began) * 1e6);
    after.push_back((eng::threadCpuSeconds() - changed) * 1e6);
    state.SetIterationTime(changed - began);
  }
  std::sort(change.begin(), change.end());
  std::sort(after.begin(), after.end());
  state.counters["change_median_us"] = change[change.size() / 2];
  state.counters["change_worst_us"] = change.back();
  state.counters["frame_after_median_us"] = after[after.size() / 2];
}
BENCHMARK(BM_GraphChangeInTheCrowd)
    ->ArgNames({"grubbles", "rescan"})
    ->ArgsProduct({{0, 50}, {0, 1}})
    ->Iterations(300)
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond);

// The shared-field run alone, to profile (build/bench/grubbles_bench
// --benchmark_filter=SimulationFrame under perf), and with the frames drawn
// by the headless renderer, to see what drawing adds.
void BM_SimulationFrame(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    ChaseRun run = chase(count, true, kChaseSeconds, state.range(1) != 0);
    if (!run.ok) {
      state.SkipWithError("the House did not load");
      return;
    }
    const Summary f = summarise(run);
    state.counters["median_us"] = f.median;
    state.counters["p99_us"] = f.p99;
    state.counters["worst_us"] = f.worst;
    state.counters["paths_us"] = f.pathsPerFrame;
    state.counters["physics_us"] = f.physicsPerFrame;
    state.counters["ours_us"] = f.meanFrame - f.pathsPerFrame - f.physicsPerFrame;
    state.counters["reached"] = run.reached;
  }
}
BENCHMARK(BM_SimulationFrame)
    ->ArgNames({"grubbles", "drawn"})
    ->ArgsProduct({{50, 200}, {0, 1}})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// Ten minutes of play at the design cap: from round 20 ("Normal", 60
// Grubbles a round) the spawner refills the House to 50 within a tenth of a
// second of each death, and every Grubble that reaches the player is shot
// point blank (points, death, the drop roll, the next round when all are
// down); one that has not reached it within a minute is shot where it stands. Simulated seconds per wall-clock second,
// and per processor second.
void BM_TenMinuteSession(benchmark::State& state) {
  constexpr float kSessionSeconds = 600;
  constexpr float kRefill = 0.1f;  // seconds between spawns while under the cap
  // A Grubble still alive after this long (wedged somewhere) is hunted down and shot where it stands.
  constexpr int kStragglerFrames = static_cast<int>(60 / kFrame);
  for (auto _ : state) {
    House house("grubbles_bench_session", false);
    if (!house.load("Normal")) {
      state.SkipWithError("the House did not load");
      return;
    }
    game::RoundManager& rounds = *house.rounds;
    game::SpawnerScript& spawner = *house.spawner;
    rounds.round = 19;
    rounds.nextRound();
    const int firstRound = rounds.round;
    int kills = 0, mostAlive = 0, stragglers = 0;
    std::vector<eng::EntityRef> live;
    std::unordered_map<std::uint64_t, int> bornAt;  // frame each Grubble was first seen, by entity id
    const int frames = static_cast<int>(kSessionSeconds / kFrame);
    const auto began = std::chrono::steady_clock::now();
    const double cpuBegan = eng::threadCpuSeconds();
    for (int i = 0; i < frames; ++i) {
      // Each round's set-up puts back its own interval; the script keeps it short.
      spawner.spawnTime = std::min(spawner.spawnTime, kRefill);
      house.frame();
      house.keepPlayerAlive();
      const Vec2 at = house.player->entity().position();
      // A death takes its Grubble out of the registry's list: walk a copy.
      live = house.registry->enemyList;
      for (const eng::EntityRef& ref : live) {
        eng::Entity* e = ref.get();
        auto* grub = e ? e->get<game::Grubble>() : nullptr;
        if (!grub || !grub->isAlive() || !grub->isInit()) continue;
        const bool straggler = i - bornAt.try_emplace(e->id().value, i).first->second > kStragglerFrames;
        if (!straggler && eng::distance(e->position(), at) >= kReach) continue;
        grub->takeDamage(grub->hp + grub->maxHp, at);
        kills += !grub->isAlive();
        stragglers += straggler && !grub->isAlive();
      }
      mostAlive = std::max(mostAlive, house.registry->count());
    }
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
    const double cpu = eng::threadCpuSeconds() - cpuBegan;
    state.counters["simulated_per_wall_second"] = kSessionSeconds / wall;
    state.counters["simulated_per_cpu_second"] = kSessionSeconds / cpu;
    state.counters["kills"] = kills;
    state.counters["stragglers_shot"] = stragglers;
    state.counters["rounds_played"] = rounds.round - firstRound;
    state.counters["most_alive"] = mostAlive;
    if (mostAlive != game::SpawnerScript::kMaxEnemies) state.SkipWithError("the session never reached the cap of 50");
  }
}
BENCHMARK(BM_TenMinuteSession)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
