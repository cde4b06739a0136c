#include "engine/input/device_names.h"

#include <SDL.h>

#include "engine/core/text.h"

namespace eng {

std::string foldName(std::string_view name) { return toLower(name); }

// These SDL look-ups are plain table searches: they work before SDL_Init,
// which keeps bindings loadable in headless tests and tools.
bool isKeyName(std::string_view name) {
  return !name.empty() && SDL_GetKeyFromName(std::string(name).c_str()) != SDLK_UNKNOWN;
}

bool isGamepadButtonName(std::string_view name) {
  return SDL_GameControllerGetButtonFromString(std::string(name).c_str()) != SDL_CONTROLLER_BUTTON_INVALID;
}

bool isGamepadAxisName(std::string_view name) {
  return SDL_GameControllerGetAxisFromString(std::string(name).c_str()) != SDL_CONTROLLER_AXIS_INVALID;
}

bool isTriggerName(std::string_view name) {
  const SDL_GameControllerAxis axis = SDL_GameControllerGetAxisFromString(std::string(name).c_str());
  return axis == SDL_CONTROLLER_AXIS_TRIGGERLEFT || axis == SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
}

bool isGamepadControlName(std::string_view name) { return isGamepadButtonName(name) || isTriggerName(name); }

}  // namespace eng
