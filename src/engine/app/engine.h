#pragma once
// The running engine: it owns every service and provides each one to its
// accessor (eng::time(), eng::physics(), ... in the service's own module), so
// engine modules reach only what they use. Game code reaches time,
// randomness, input, physics, audio, storage and content only through the
// engine, so a seeded headless run is reproducible frame for frame.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/audio_system.h"
#include "engine/content/project_settings.h"
#include "engine/content/template_library.h"
#include "engine/core/event_bus.h"
#include "engine/core/random_service.h"
#include "engine/core/run_mode.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/world.h"
#include "engine/services/ad_provider.h"
#include "engine/services/app_services.h"
#include "engine/services/services_settings.h"
#include "engine/storage/preferences.h"
#include "engine/storage/save_store.h"

namespace eng {

struct EngineOptions {
  bool headless = false;
  /// Seconds per frame in headless runs.
  float frameTime = 1.0f / 60.0f;
  std::uint64_t seed = 1;
  /// Saves and preferences; empty means the user's data folder.
  std::string dataDir;
  /// Hand-made content (maps, templates, sprites).
  std::filesystem::path assetsDir;
  /// Content made at build time (rendered sounds).
  std::filesystem::path generatedAssetsDir;
  bool forceTouchControls = false;
  int windowWidth = 1280;
  int windowHeight = 720;
  bool fullscreen = false;
  /// Whether a frame is drawn. Off only for headless measurements of the
  /// simulation: nothing that decides play happens while drawing.
  bool draw = true;
};

class Engine {
 public:
  explicit Engine(EngineOptions options);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine components talk to (there is one per process).
  static Engine& get();
  static bool exists();

  const EngineOptions& options() const { return options_; }
  bool headless() const { return options_.headless; }

  Time time;
  /// The gameplay stream: every draw that can change what happens in play
  /// (who spawns where, critical hits, drops). Seeded from --seed.
  Random random;
  /// The presentation stream: draws that only change how play looks or sounds
  /// (particles, screen shake, sound variation). Derived from --seed but
  /// separate, so adding a spark or a footstep variation never shifts a
  /// gameplay draw.
  Random presentationRandom;
  Scheduler scheduler;
  Input input;
  PhysicsWorld physics;
  AudioSystem audio;
  SpriteAtlas atlas;
  TemplateLibrary templates;
  ProjectSettings project;
  std::unique_ptr<SaveStore> saves;
  std::unique_ptr<Preferences> preferences;
  std::unique_ptr<Renderer> renderer;
  /// Advert and app-service identifiers (assets/services.json).
  ServicesSettings services;
  /// Full-screen adverts; on the desktop a local provider that has none.
  std::unique_ptr<AdProvider> ads;
  std::unique_ptr<AppServices> appServices;
  /// Typed events between subsystems; declared before the world so every
  /// component (and its subscriptions) goes first.
  EventBus events;
  World world;

  /// Path of a hand-made asset.
  std::filesystem::path asset(const std::string& relative) const { return options_.assetsDir / relative; }
  /// Scene files live in assets/maps/<Name>.tmj.
  std::filesystem::path scenePath(const std::string& sceneName) const;
  bool sceneExists(const std::string& sceneName) const;

  /// Spawns a template at a position (the game's "instantiate").
  Entity* spawn(const std::string& templateName, Vec2 position, float rotation = 0, Entity* parent = nullptr);

  // The application's notifications: window close and quit, and a phone app
  // going to the background or coming back.
  void notifyAppPause(bool paused);
  void notifyAppQuit();
  void requestQuit() { runMode_.quitRequested = true; }
  bool quitRequested() const { return runMode_.quitRequested; }

  /// Touch controls are on for phones, with --touch, or once the console drives a stick.
  bool touchControlsWanted() const { return input.touchControlsWanted(); }
  void setTouchControlsForced(bool on) { input.setTouchControlsForced(on); }

 private:
  // Hands each service to its accessor, or withdraws them all.
  void provideServices(bool provide);

  EngineOptions options_;
  RunMode runMode_;
};

inline Engine& engine() { return Engine::get(); }

}  // namespace eng
