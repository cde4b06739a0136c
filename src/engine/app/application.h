#pragma once
// The application: sets the engine up from the command line, runs the frame
// loop (window or headless), feeds the console and reports content errors.
#include <memory>

#include "engine/app/command_line.h"
#include "engine/console/console.h"
#include "engine/console/console_overlay.h"
#include "engine/core/math.h"
#include "engine/lighting/lighting_system.h"
#include "engine/ui/ui_system.h"

union SDL_Event;

namespace eng {

class Window;
class SdlInputAdapter;

class Application {
 public:
  explicit Application(AppConfig config);
  ~Application();

  /// Sets everything up; false (after an error line) when it cannot start.
  bool init();
  /// Runs until quit; returns the process exit status.
  int run();
  /// One frame of `seconds` (tests drive this directly).
  void frame(float seconds);

  Console& console() { return console_; }
  Engine& engine() { return *engine_; }

 private:
  void pollEvents();
  void render();
  /// The console's share of a window event; true when the open console took it.
  bool consoleHandles(const SDL_Event& event);
  void onResize();
  static float atlasDensity(Vec2 screen);

  AppConfig config_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<Window> window_;
  std::unique_ptr<SdlInputAdapter> sdlInput_;
  Console console_;
  UISystem ui_;
  /// Hands the world's lights to the renderer each frame, keeping its buffers.
  LightingSystem lighting_;
  bool sdlStarted_ = false;
  ConsoleOverlay consoleOverlay_;
  int framesToRun_ = 0;
  /// Real-time clock value until which the queued commands wait (windowed `wait`).
  double waitUntil_ = -1;
  void take(const CommandResult& r);
  bool waiting() const;
};

}  // namespace eng
