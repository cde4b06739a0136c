#include "engine/app/platform_checks.h"

#if defined(__linux__)
#include <dlfcn.h>
#endif

namespace eng {

namespace {

bool set(const EnvReader& env, const char* name) {
  const char* v = env(name);
  return v && *v;
}

#if defined(__linux__)
// ALSA's handler type: file, line, function, error number, printf format, arguments.
using AlsaErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
void ignoreAlsaError(const char*, int, const char*, int, const char*, ...) {}
#endif

}  // namespace

std::string noDisplayMessage(std::string_view detail) {
  return "no display found (" + std::string(detail) +
         "). Run with --headless to play without a window, or start the game in a desktop session "
         "(or under xvfb-run)";
}

std::string missingDisplay(const EnvReader& env) {
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__APPLE__)
  if (!set(env, "DISPLAY") && !set(env, "WAYLAND_DISPLAY") && !set(env, "SDL_VIDEODRIVER"))
    return noDisplayMessage("neither DISPLAY nor WAYLAND_DISPLAY is set");
#else
  (void)env;
#endif
  return {};
}

const char* preferredVideoDriver(const EnvReader& env) {
#if defined(__unix__) && !defined(__ANDROID__) && !defined(__APPLE__)
  if (set(env, "DISPLAY") && !set(env, "WAYLAND_DISPLAY") && !set(env, "SDL_VIDEODRIVER")) return "x11";
#else
  (void)env;
#endif
  return nullptr;
}

bool invisibleVideoDriver(std::string_view driver, const EnvReader& env) {
  if (driver != "offscreen" && driver != "dummy") return false;
  const char* asked = env("SDL_VIDEODRIVER");
  return !asked || std::string_view(asked).find(driver) == std::string_view::npos;
}

void quietSoundLibraryMessages() {
#if defined(__linux__)
  // SDL loads libasound itself; the handle here is the same library, and it
  // stays loaded for the life of the process, as SDL's does.
  void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL);
  if (!alsa) return;
  using SetHandler = int (*)(AlsaErrorHandler);
  if (auto setHandler = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
    setHandler(&ignoreAlsaError);
#endif
}

}  // namespace eng
