/*
 * Opens one SDL window with its GL context and looks after both until they are released. create()
 * builds them in steps, and destroy() undoes whatever exists, whether called by the destructor, by
 * a failed step or by create() itself before it starts again. Without a window the other methods
 * do nothing or return false or zero.
 */
#include "engine/render/window.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <stdexcept>

#include "engine/core/log.h"

namespace eng {
Window::~Window() { destroy(); }

void Window::destroy() {
  // The context goes before its window and the video subsystem last. The fields are then cleared,
  // so a second call does nothing.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  if (ownsVideo_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  context_ = nullptr;
  window_ = nullptr;
  ownsVideo_ = false;
}

void Window::create(const std::string& title, int width, int height) {
  destroy();
  // Leaves nothing half made behind the exception.
  auto fail = [this](const std::string& what) {
    // The error text is copied before destroy(), whose SDL calls could replace it.
    std::string message = what + ": " + SDL_GetError();
    destroy();
    throw std::runtime_error(message);
  };
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) fail("cannot start SDL video");
    // Set only if video was started here; otherwise destroy() leaves it running for whoever
    // started it.
    ownsVideo_ = true;
  }
  // SDL reads these attributes when it makes the window and context, so they must be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
  if (!window_) fail("cannot open the window");
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) fail("cannot create an OpenGL 3.3 core context");
  // epoxy gives the version as major * 10 + minor, so 3.3 is 33, and it needs the current context
  // just made. SDL reported no error here, so fail() is not used.
  if (epoxy_gl_version() < 33) {
    destroy();
    throw std::runtime_error("OpenGL 3.3 is not available");
  }
  if (SDL_GL_SetSwapInterval(1) != 0) logWarning(std::string("vsync is not available: ") + SDL_GetError());
}

void Window::toggleFullscreen() {
  if (!window_) return;
  if (SDL_SetWindowFullscreen(window_, fullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    logWarning(std::string("cannot switch fullscreen: ") + SDL_GetError());
}

bool Window::fullscreen() const {
  // The desktop flag contains the plain fullscreen bit, so this is true in either fullscreen mode.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

Vec2 Window::drawableSize() const {
  if (!window_) return {};
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::swap() {
  if (window_) SDL_GL_SwapWindow(window_);
}

}  // namespace eng
