/*
 * Builds the engine from its options, publishes its services through the Service accessors, and
 * turns scene names into map paths. The constructor and destructor share provideServices, which
 * either hands out pointers to the members or withdraws them. g_engine holds the engine
 * constructed last.
 */
#include "engine/app/engine.h"

#include "engine/core/log.h"
#include "engine/effects/camera_impulse.h"
#include "engine/ui/ui_layout.h"

namespace eng {

namespace {
Engine* g_engine = nullptr;
}

// Members initialise in declaration order, so both generators read the seed before options_ takes
// the struct. The body must use options_, because the parameter has been moved from.
Engine::Engine(EngineOptions options)
    : random(options.seed), presentationRandom(presentationSeed(options.seed)), options_(std::move(options)) {
  g_engine = this;
  runMode_.headless = options_.headless;
  runMode_.frameTime = options_.frameTime;
  runMode_.assetsDir = options_.assetsDir;
  provideServices(true);
  world.setScheduler(&scheduler);
  scheduler.setClockSource([this](Clock c) { return c == Clock::Game ? time.gameClock() : time.realClock(); });
  input.setTouchControlsForced(options_.forceTouchControls);
  // The player's display settings start as laid out; the game applies the stored ones.
  setUIScale(1);
  setShakeStrength(1);
}

Engine::~Engine() {
  // Entities go while the services are still provided, so components can reach them during
  // teardown.
  world.clear();
  // If a newer engine has taken over, its services must stay in place.
  if (g_engine == this) {
    g_engine = nullptr;
    provideServices(false);
  }
}

void Engine::provideServices(bool provide) {
  auto offer = [provide]<class T>(T& service) { Service<T>::provide(provide ? &service : nullptr); };
  offer(time);
  offer(random);
  // Service<Random> already holds the gameplay stream, so this one needs its own tag.
  Service<Random, PresentationStream>::provide(provide ? &presentationRandom : nullptr);
  offer(events);
  offer(input);
  offer(physics);
  offer(audio);
  offer(atlas);
  offer(templates);
  offer(project);
  offer(saves);
  offer(preferences);
  offer(renderer);
  offer(world);
  offer(runMode_);
}

Engine& Engine::get() { return *g_engine; }
bool Engine::exists() { return g_engine != nullptr; }

std::filesystem::path Engine::scenePath(const std::string& sceneName) const {
  return options_.assetsDir / "maps" / (sceneName + ".tmj");
}

bool Engine::sceneExists(const std::string& sceneName) const {
  // Scene names come from the game's own tables; a name with a path in it is never a scene.
  if (sceneName.empty() || sceneName.find_first_of("/\\.") != std::string::npos) return false;
  return std::filesystem::is_regular_file(scenePath(sceneName));
}

Entity* Engine::spawn(const std::string& templateName, Vec2 position, float rotation, Entity* parent) {
  SpawnOptions o;
  o.position = position;
  o.rotation = rotation;
  o.parent = parent;
  return templates.spawn(world, templateName, o);
}

void Engine::notifyAppPause(bool paused) { world.broadcastAppPause(paused); }

void Engine::notifyAppQuit() { world.broadcastAppQuit(); }

}  // namespace eng
