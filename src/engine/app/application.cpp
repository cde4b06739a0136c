#include "engine/app/application.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/app/content_names.h"
#include "engine/app/install_layout.h"
#include "engine/app/platform_checks.h"
#include "engine/app/scene_builder.h"
#include "engine/app/stored_controls.h"
#include "engine/app/world_drawing.h"
#include "engine/components/camera.h"
#include "engine/components/physics_body.h"
#include "engine/components/sprite_animator.h"
#include "engine/components/touch_stick.h"
#include "engine/content/tiled_map.h"
#include "engine/core/content_error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/dialogue/dialogue_service.h"
#include "engine/input/sdl_input.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/render/window.h"
#include "engine/scene/field.h"
#include "engine/services/app_services.h"
#include "engine/services/local_ad_provider.h"
#include "engine/storage/data_dir.h"
#include "engine/ui/ui_pointer_router.h"

namespace eng {

namespace {
// A script of console commands is a few hundred lines at most.
constexpr std::size_t kMaxScriptBytes = std::size_t{1} << 20;
}  // namespace

Application::Application(AppConfig config) : config_(std::move(config)) {
  console_.printLine = [](const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  };
  console_.add("console", "console show|hide|scroll ROWS — the console panel of a window (scroll: back in the history)",
               [this](const std::vector<std::string>& args, const std::string&) {
                 if (args.size() == 1 && (args[0] == "show" || args[0] == "hide")) {
                   consoleOverlay_.setOpen(args[0] == "show");
                   return CommandResult{};
                 }
                 if (args.size() == 2 && args[0] == "scroll") {
                   consoleOverlay_.scroll(fieldjson::parseText(args[1], FieldType::Int).get<int>());
                   return CommandResult{};
                 }
                 return CommandResult::fail("usage: console show|hide|scroll ROWS");
               });
}

Application::~Application() {
  // The conversation service outlives an application; leave nothing running.
  DialogueService::instance().stop();
  engine_.reset();
  window_.reset();
  sdlInput_.reset();
  if (sdlStarted_) SDL_Quit();
}

bool Application::init() {
  EngineOptions& o = config_.engine;
  if (auto installed = installedDataDirectory()) {
    if (o.assetsDir.empty()) o.assetsDir = *installed / "assets";
    if (o.generatedAssetsDir.empty()) o.generatedAssetsDir = *installed;
  }
  if (o.assetsDir.empty()) o.assetsDir = GRUBBLES_ASSETS_DIR;
  if (o.generatedAssetsDir.empty()) o.generatedAssetsDir = GRUBBLES_GENERATED_ASSETS_DIR;
  const GameSettings& game = config_.game;
  if (std::string missing = game.missingField(); !missing.empty()) {
    logError("the game settings (AppConfig::game) leave " + missing + " empty: the game must name it");
    return false;
  }
  try {
    EnvReader env = [](const char* name) { return static_cast<const char*>(std::getenv(name)); };
    if (!o.headless) {
      if (std::string problem = missingDisplay(env); !problem.empty()) {
        logError(problem);
        return false;
      }
      if (const char* driver = preferredVideoDriver(env)) SDL_SetHint(SDL_HINT_VIDEODRIVER, driver);
    }
    // The sound device is opened by the audio system, after the window.
    Uint32 flags = o.headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER;
    if (SDL_Init(flags) != 0) {
      logError(o.headless ? std::string("cannot start SDL: ") + SDL_GetError() : noDisplayMessage(SDL_GetError()));
      return false;
    }
    sdlStarted_ = true;
    if (const char* driver = SDL_GetCurrentVideoDriver(); !o.headless && driver && invisibleVideoDriver(driver, env)) {
      logError(noDisplayMessage("only SDL's \"" + std::string(driver) +
                                "\" video driver, which shows nothing, could start"));
      return false;
    }
    engine_ = std::make_unique<Engine>(o);
    Engine& e = *engine_;

    std::filesystem::path data = userDataDirectory(o.dataDir, game.dataOrganisation, game.dataFolder);
    e.saves = std::make_unique<SaveStore>(data, game.defaultSaveFile);
    e.preferences = std::make_unique<Preferences>(data / game.preferencesFile);

    e.project = ProjectSettings::load(e.asset("project.json"));
    for (int i = 0; i < static_cast<int>(e.project.physicsLayers.size()); ++i)
      e.physics.setLayerName(i, e.project.physicsLayers[i]);
    for (auto& [a, b] : e.project.ignoredCollisions)
      e.physics.setLayersCollide(e.project.physicsLayerIndex(a), e.project.physicsLayerIndex(b), false);
    e.input.setBindings(InputBindings::load(e.asset("input/bindings.json")));
    applyStoredControls(e.input, *e.preferences, game);
    e.input.setPlatform(sdlPlatform());
    e.input.setMovementAxes(game.horizontalAxis, game.verticalAxis);
    DialogueService::instance().setButtons(game.confirmButton, game.clickButton);
    // Asked for touch controls: the hints name them until another device is used.
    if (o.forceTouchControls) e.input.setLastUsed(InputKind::Touch);

    if (o.headless) {
      e.atlas.load(e.asset("sprites"), 100, false);
      e.renderer = makeNullRenderer({float(o.windowWidth), float(o.windowHeight)});
    } else {
      // The sprites are drawn on worker threads while the window opens and
      // the sounds load, at the density the asked-for window size needs.
      if (std::filesystem::path cache = userCacheDirectory(game.dataFolder); !cache.empty())
        e.atlas.setCacheDirectory(cache / "atlas");
      e.atlas.load(e.asset("sprites"), 0, false);
      Vec2 expected{float(o.windowWidth), float(o.windowHeight)};
      SDL_DisplayMode desktop;
      if (o.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) expected = {float(desktop.w), float(desktop.h)};
      e.atlas.rerasteriseInBackground(atlasDensity(expected));
      window_ = std::make_unique<Window>();
      window_->create(game.appName, o.windowWidth, o.windowHeight);
      if (o.fullscreen) window_->toggleFullscreen();
    }
    if (!o.headless) quietSoundLibraryMessages();
    e.audio.open(o.headless);
    if (std::filesystem::is_directory(o.generatedAssetsDir / "sounds"))
      e.audio.loadDirectory(o.generatedAssetsDir / "sounds");
    if (std::filesystem::is_directory(e.asset("sounds"))) e.audio.loadDirectory(e.asset("sounds"));
    if (window_) {
      e.atlas.finishBackgroundDraw(true);
      e.renderer = makeGlRenderer(*window_, e.atlas, GRUBBLES_FONT);
      sdlInput_ = std::make_unique<SdlInputAdapter>();
      // Draws the sprites again if the window came out much bigger than asked.
      onResize();
    }
    if (o.headless) e.input.layoutJoysticks(float(o.windowWidth), float(o.windowHeight));
    e.input.touchClaimedElsewhere = [&e](Vec2 p) { return uiControlAt(e.world, p); };

    e.services = ServicesSettings::load(e.asset("services.json"));
    e.ads = std::make_unique<LocalAdProvider>(e.services);
    e.appServices = std::make_unique<LocalAppServices>(e.services.simulatedDependencyStatus);

    e.templates.loadDirectory(e.asset("templates"));
    // Before any scene: a misspelt class, field or operation stops the start
    // naming it, instead of surfacing when that object is made deep in a run.
    if (game.checkContentNames) checkContentNames(e.templates, e.asset(""));
    e.world.setSceneBuilder([&e, layer = game.tileObjectLayer](World& world, const std::string& name) {
      if (!e.sceneExists(name)) throw ContentError(e.scenePath(name).string(), "no scene named \"" + name + "\"");
      auto map = std::make_shared<const MapData>(loadTiledMap(e.scenePath(name)));
      buildMapScene(world, e.templates, map, layer);
    });

    if (!config_.scriptFile.empty()) {
      // A folder, a missing file or an endless device is an error, not an empty script.
      const auto script = readWholeFile(config_.scriptFile, kMaxScriptBytes);
      if (!script) {
        logError("cannot read script " + config_.scriptFile + " (missing, a folder, or over " +
                 std::to_string(kMaxScriptBytes >> 20) + " MB)");
        return false;
      }
      console_.queue(*script);
    }
    if (!config_.exec.empty()) console_.queue(config_.exec);

    if (const std::string& scene = config_.startScene.value_or(game.firstScene); !scene.empty()) {
      e.world.loadScene(scene);
      e.world.flushSceneLoad();
    }
  } catch (const ContentError& err) {
    logError(err.what());
    return false;
  } catch (const std::exception& err) {
    logError(err.what());
    return false;
  }
  return true;
}

float Application::atlasDensity(Vec2 screen) {
  // The density a default camera needs on this screen, a little more for
  // zooming, capped to keep the atlas small.
  return std::clamp(screen.y / (2 * Camera::kDefaultOrthographicSize) * 1.25f, 100.0f, 400.0f);
}

void Application::onResize() {
  if (!window_) return;
  Vec2 size = window_->drawableSize();
  // A much bigger window (fullscreen) draws the SVGs again so they stay
  // sharp; meanwhile the current pages, scaled up, keep the game moving.
  float wanted = atlasDensity(size);
  SpriteAtlas& atlas = engine_->atlas;
  float drawnOrDrawing = std::max(atlas.pixelsPerUnit(), atlas.pendingPixelsPerUnit());
  if (atlas.rasterised() && wanted > drawnOrDrawing * 1.25f) atlas.rerasteriseInBackground(wanted);
  int w = 0, h = 0;
  SDL_GetWindowSize(window_->sdlWindow(), &w, &h);
  sdlInput_->setWindowSize(w, h);
  engine_->input.layoutJoysticks(size.x, size.y);
}

void Application::pollEvents() {
  if (!window_) return;
  SDL_Event ev;
  while (SDL_PollEvent(&ev)) {
    switch (ev.type) {
      case SDL_QUIT:
        engine_->notifyAppQuit();
        engine_->requestQuit();
        continue;
      case SDL_APP_WILLENTERBACKGROUND: engine_->notifyAppPause(true); continue;
      case SDL_APP_DIDENTERFOREGROUND: engine_->notifyAppPause(false); continue;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) onResize();
        break;
      case SDL_KEYDOWN:
        if (ev.key.keysym.sym == SDLK_F11) {
          window_->toggleFullscreen();
          continue;
        }
        break;
      default: break;
    }
    if (consoleHandles(ev)) continue;
    sdlInput_->handle(ev, engine_->input);
  }
}

bool Application::consoleHandles(const SDL_Event& ev) {
  ConsoleOverlay& overlay = consoleOverlay_;
  if (ev.type == SDL_KEYDOWN && ev.key.keysym.scancode == SDL_SCANCODE_GRAVE) {
    overlay.setOpen(!overlay.isOpen());
    if (overlay.isOpen()) SDL_StartTextInput();
    else SDL_StopTextInput();
    engine_->input.releaseAll();
    return true;
  }
  if (!overlay.isOpen()) return false;
  switch (ev.type) {
    case SDL_KEYDOWN:
      switch (ev.key.keysym.sym) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
          take(console_.run(overlay.typed()));
          overlay.typed().clear();
          overlay.scrollToEnd();
          break;
        case SDLK_BACKSPACE:
          // Drop the whole last UTF-8 character, not just its last byte.
          while (!overlay.typed().empty()) {
            bool continuation = (static_cast<unsigned char>(overlay.typed().back()) & 0xC0) == 0x80;
            overlay.typed().pop_back();
            if (!continuation) break;
          }
          break;
        case SDLK_PAGEUP: overlay.scroll(overlay.pageRows()); break;
        case SDLK_PAGEDOWN: overlay.scroll(-overlay.pageRows()); break;
        case SDLK_ESCAPE:
          overlay.setOpen(false);
          SDL_StopTextInput();
          break;
        default: break;
      }
      return true;
    case SDL_KEYUP: return true;
    case SDL_TEXTINPUT:
      if (std::string(ev.text.text) != "`") overlay.typed() += ev.text.text;
      return true;
    case SDL_MOUSEWHEEL: {
      int steps = ev.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -ev.wheel.y : ev.wheel.y;
      overlay.scroll(3 * steps);  // Three rows a notch, as text views do.
      return true;
    }
    default: return false;
  }
}

void Application::frame(float seconds) {
  Engine& e = *engine_;
  pollEvents();
  ui_.handlePointer(e.world, e.input);
  // Advert and app-service answers arrive before the components tick.
  e.ads->update();
  e.appServices->update();

  int steps = e.time.beginFrame(seconds);
  for (int i = 0; i < steps; ++i) {
    e.time.setInFixedStep(true);
    e.world.runFixedStep();
    PhysicsBridge::beforeStep();
    e.physics.step(Time::kFixedStep);
    PhysicsBridge::afterStep();
    e.time.setInFixedStep(false);
  }
  e.scheduler.update(e.time.gameClock(), e.time.realClock(),
                     [&e](std::uint64_t id) { return e.world.resolve(EntityId{id}) != nullptr; });
  e.world.runFrame();
  SpriteAnimator::updateAll(e.world, e.time.deltaTime(), e.time.unscaledDeltaTime());
  e.world.runLateFrame();
  DialogueService::instance().update(e.input);
  if (Camera* cam = Camera::main()) e.audio.setListener(cam->entity().position());
  e.audio.update(e.time.unscaledDeltaTime());
  if (e.options().draw) render();
  e.world.endFrame();
  // Edges are cleared after the frame has seen them, so presses fed between
  // frames (the console, tests) reach the next frame like window events do.
  e.input.beginFrame();
}

void Application::render() {
  Engine& e = *engine_;
  if (e.atlas.finishBackgroundDraw()) e.atlas.upload();
  drawWorld(e.world, *e.renderer, lighting_);
  ui_.draw(e.world, *e.renderer);
  DialogueService::instance().draw(*e.renderer);
  drawTouchSticks(e.world, *e.renderer);
  if (consoleOverlay_.isOpen()) consoleOverlay_.draw(*e.renderer, console_);
  e.renderer->endFrame();
  if (window_) window_->swap();
}

void Application::take(const CommandResult& r) {
  framesToRun_ += r.framesToAdvance;
  if (r.secondsToAdvance > 0) waitUntil_ = engine_->time.realClock() + r.secondsToAdvance;
}

bool Application::waiting() const { return framesToRun_ > 0 || engine_->time.realClock() < waitUntil_; }

int Application::run() {
  Engine& e = *engine_;
  const bool headless = config_.engine.headless;
  auto last = std::chrono::steady_clock::now();
  try {
    while (!e.quitRequested()) {
      while (!waiting() && console_.hasQueued() && !e.quitRequested()) {
        // Window events that arrived before a command are taken first, so
        // the command's input wins: the pointer entering a window that just
        // opened, or moving while a map loaded, never undoes a `mouse`.
        pollEvents();
        take(console_.runNext());
        // Commands may load a scene; do it now so the next command sees it.
        e.world.flushSceneLoad();
      }
      if (e.quitRequested()) break;
      if (headless && !waiting() && !console_.hasQueued()) break;
      float dt = config_.engine.frameTime;
      if (!headless) {
        auto now = std::chrono::steady_clock::now();
        dt = std::chrono::duration<float>(now - last).count();
        // Without vsync, keep to about 250 frames a second rather than spin.
        if (dt < 0.004f) {
          SDL_Delay(static_cast<Uint32>((0.004f - dt) * 1000) + 1);
          now = std::chrono::steady_clock::now();
          dt = std::chrono::duration<float>(now - last).count();
        }
        last = now;
      }
      frame(dt);
      if (framesToRun_ > 0) --framesToRun_;
    }
  } catch (const ContentError& err) {
    logError(err.what());
    return 1;
  } catch (const std::exception& err) {
    // Anything else that escapes a frame still ends with a message, not an abort.
    logError(std::string("the game stopped: ") + err.what());
    return 1;
  }
  // A save or setting that could not be written (a full or read-only disk) fails the run too.
  const int failedWrites = e.saves->failedWrites() + e.preferences->failedWrites();
  if (failedWrites > 0) logError(std::to_string(failedWrites) + " save or settings write(s) failed");
  return console_.errorCount() > 0 || failedWrites > 0 ? 1 : 0;
}

}  // namespace eng
