#include "engine/app/application.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>

#include "engine/components/camera.h"
#include "engine/components/physics_body.h"
#include "engine/components/render_system.h"
#include "engine/components/sprite_animator.h"
#include "engine/content/scene_builder.h"
#include "engine/content/tiled_map.h"
#include "engine/core/content_error.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/dialogue/dialogue_service.h"
#include "engine/services/app_services.h"
#include "engine/services/local_ad_provider.h"
#include "engine/input/sdl_input.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/render/window.h"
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
  if (o.assetsDir.empty()) o.assetsDir = GRUBBLES_ASSETS_DIR;
  if (o.generatedAssetsDir.empty()) o.generatedAssetsDir = GRUBBLES_GENERATED_ASSETS_DIR;
  try {
    Uint32 flags = o.headless ? 0 : SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_AUDIO;
    if (SDL_Init(flags) != 0) {
      logError(std::string("cannot start SDL: ") + SDL_GetError());
      return false;
    }
    sdlStarted_ = true;
    engine_ = std::make_unique<Engine>(o);
    Engine& e = *engine_;

    std::filesystem::path data = userDataDirectory(o.dataDir);
    e.saves = std::make_unique<SaveStore>(data, "SaveData.es3");
    e.preferences = std::make_unique<Preferences>(data / "Preferences.json");

    e.project = ProjectSettings::load(e.asset("project.json"));
    for (int i = 0; i < static_cast<int>(e.project.physicsLayers.size()); ++i)
      e.physics.setLayerName(i, e.project.physicsLayers[i]);
    for (auto& [a, b] : e.project.ignoredCollisions)
      e.physics.setLayersCollide(e.project.physicsLayerIndex(a), e.project.physicsLayerIndex(b), false);
    e.input.setBindings(InputBindings::load(e.asset("input/bindings.json")));
    e.input.setPlatform(sdlPlatform());

    if (o.headless) {
      e.atlas.load(e.asset("sprites"), 100, false);
      e.renderer = makeNullRenderer({float(o.windowWidth), float(o.windowHeight)});
    } else {
      window_ = std::make_unique<Window>();
      window_->create("Grubbles", o.windowWidth, o.windowHeight);
      if (o.fullscreen) window_->toggleFullscreen();
      e.atlas.load(e.asset("sprites"), atlasDensity(window_->drawableSize()), true);
      e.renderer = makeGlRenderer(*window_, e.atlas, GRUBBLES_FONT);
      sdlInput_ = std::make_unique<SdlInputAdapter>();
      onResize();
    }
    e.audio.open(o.headless);
    if (std::filesystem::is_directory(o.generatedAssetsDir / "sounds")) e.audio.loadDirectory(o.generatedAssetsDir / "sounds");
    if (std::filesystem::is_directory(e.asset("sounds"))) e.audio.loadDirectory(e.asset("sounds"));
    if (o.headless) e.input.layoutJoysticks(float(o.windowWidth), float(o.windowHeight));
    e.input.touchClaimedElsewhere = [&e](Vec2 p) { return uiControlAt(e.world, p); };

    e.services = ServicesSettings::load(e.asset("services.json"));
    e.ads = std::make_unique<LocalAdProvider>(e.services);
    e.appServices = std::make_unique<LocalAppServices>(e.services.simulatedDependencyStatus);

    e.templates.loadDirectory(e.asset("templates"));
    e.world.setSceneBuilder([&e](World& world, const std::string& name) {
      if (!e.sceneExists(name)) throw ContentError(e.scenePath(name).string(), "no scene named \"" + name + "\"");
      auto map = std::make_shared<const MapData>(loadTiledMap(e.scenePath(name)));
      buildMapScene(world, e.templates, map);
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

    if (!config_.startScene.empty()) {
      e.world.loadScene(config_.startScene);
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
  // A much bigger window (fullscreen) draws the SVGs again so they stay sharp.
  float wanted = atlasDensity(size);
  if (engine_->atlas.rasterised() && wanted > engine_->atlas.pixelsPerUnit() * 1.25f) {
    engine_->atlas.rerasterise(wanted);
    engine_->atlas.upload();
  }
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
      case SDL_APP_WILLENTERBACKGROUND:
        engine_->notifyAppPause(true);
        continue;
      case SDL_APP_DIDENTERFOREGROUND:
        engine_->notifyAppPause(false);
        continue;
      case SDL_WINDOWEVENT:
        if (ev.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) onResize();
        break;
      case SDL_KEYDOWN:
        if (ev.key.keysym.scancode == SDL_SCANCODE_GRAVE) {
          consoleOpen_ = !consoleOpen_;
          if (consoleOpen_) SDL_StartTextInput();
          else SDL_StopTextInput();
          engine_->input.releaseAll();
          continue;
        }
        if (ev.key.keysym.sym == SDLK_F11) {
          window_->toggleFullscreen();
          continue;
        }
        if (consoleOpen_) {
          if (ev.key.keysym.sym == SDLK_RETURN) {
            take(console_.run(consoleLine_));
            consoleLine_.clear();
          } else if (ev.key.keysym.sym == SDLK_BACKSPACE && !consoleLine_.empty()) {
            consoleLine_.pop_back();
          } else if (ev.key.keysym.sym == SDLK_ESCAPE) {
            consoleOpen_ = false;
            SDL_StopTextInput();
          }
          continue;
        }
        break;
      case SDL_TEXTINPUT:
        if (consoleOpen_ && std::string(ev.text.text) != "`") consoleLine_ += ev.text.text;
        continue;
      case SDL_KEYUP:
        if (consoleOpen_) continue;
        break;
      default:
        break;
    }
    sdlInput_->handle(ev, engine_->input);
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
  render();
  e.world.endFrame();
  // Edges are cleared after the frame has seen them, so presses fed between
  // frames (the console, tests) reach the next frame like window events do.
  e.input.beginFrame();
}

void Application::render() {
  Engine& e = *engine_;
  drawWorld(e.world, *e.renderer);
  ui_.draw(e.world, *e.renderer);
  DialogueService::instance().draw(*e.renderer);
  drawTouchControls(*e.renderer);
  if (consoleOpen_) drawConsoleOverlay();
  e.renderer->endFrame();
  if (window_) window_->swap();
}

void Application::drawConsoleOverlay() {
  Renderer& r = *engine_->renderer;
  Vec2 screen = r.screenSize();
  float line = std::max(14.0f, screen.y / 45);
  float h = screen.y * 0.45f;
  r.drawScreenRect({0, 0, screen.x, h}, {0.05f, 0.05f, 0.08f, 0.85f});
  const auto& history = console_.history();
  int rows = static_cast<int>(h / (line * 1.2f)) - 1;
  int first = std::max(0, static_cast<int>(history.size()) - rows);
  float y = line;
  for (int i = first; i < static_cast<int>(history.size()); ++i, y += line * 1.2f) {
    const std::string& text = history[i];
    Color c = text.starts_with("error:") ? Color{1, 0.45f, 0.4f, 1} : Color{0.85f, 0.9f, 0.85f, 1};
    r.drawScreenText(text, {8, y}, line, c, TextAlign::Left);
  }
  r.drawScreenText("> " + consoleLine_ + "_", {8, h - line}, line, {1, 1, 0.6f, 1}, TextAlign::Left);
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
      if (!waiting() && console_.hasQueued()) {
        take(console_.runQueued());
        // Commands may load a scene; do it now so the next command sees it.
        e.world.flushSceneLoad();
        if (e.quitRequested()) break;
      }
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
