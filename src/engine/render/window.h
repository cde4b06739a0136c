#pragma once
// The game window and its OpenGL 3.3 core context.
#include <string>

#include "engine/core/math.h"

struct SDL_Window;

namespace eng {

class Window {
 public:
  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // Opens a resizable window with a GL 3.3 core context (vsync on where the
  // driver allows). Throws std::runtime_error with SDL's message on failure.
  void create(const std::string& title, int width, int height);
  // Switches between windowed and desktop fullscreen.
  void toggleFullscreen();
  bool fullscreen() const;
  // Size of the GL drawable in pixels.
  Vec2 drawableSize() const;
  void swap();
  SDL_Window* sdlWindow() const { return window_; }

 private:
  void destroy();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;  // SDL_GLContext
  bool ownsVideo_ = false;   // we initialised SDL's video subsystem and shut it down again
};

}  // namespace eng
