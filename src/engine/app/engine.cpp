#include "engine/app/engine.h"

#include "engine/core/log.h"

namespace eng {

namespace {
Engine* g_engine = nullptr;
}

Engine::Engine(EngineOptions options)
    : random(options.seed), presentationRandom(presentationSeed(options.seed)), options_(std::move(options)) {
  g_engine = this;
  world.setScheduler(&scheduler);
  scheduler.setClockSource([this](Clock c) { return c == Clock::Game ? time.gameClock() : time.realClock(); });
  touchForced_ = options_.forceTouchControls;
}

Engine::~Engine() {
  world.clear();
  if (g_engine == this) g_engine = nullptr;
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

bool Engine::touchControlsWanted() const { return touchForced_ || input.isPhone(); }

}  // namespace eng
