/*
 * Translates each SDL event into calls on the engine's input object, naming keys, gamepad buttons
 * and axes by SDL's own strings. The adapter keeps just two things between events: the window
 * size, which turns finger positions into pixels, and the one gamepad it has open. A gamepad is
 * opened when it is plugged in and none is held, and the destructor closes whichever is still
 * open.
 */
#include "engine/input/sdl_input.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/core/log.h"

namespace eng {

// Matches the name SDL reports; one that is neither "Android" nor "iOS", such as "Windows" or
// "Linux", counts as Desktop.
Platform sdlPlatform() {
  std::string_view name = SDL_GetPlatform();
  if (name == "Android") return Platform::Android;
  if (name == "iOS") return Platform::IPhone;
  return Platform::Desktop;
}

SdlInputAdapter::~SdlInputAdapter() {
  if (gamepad_) SDL_GameControllerClose(gamepad_);
}

void SdlInputAdapter::setWindowSize(int width, int height) {
  // Kept at 1 or more, since a size of 0 would put every finger at the same pixel.
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void SdlInputAdapter::handle(const SDL_Event& e, Input& input) {
  switch (e.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      const char* name = SDL_GetKeyName(e.key.keysym.sym);
      // SDL gives an empty string, not null, for a key without a name; such keys are dropped.
      if (*name) input.setKey(name, e.type == SDL_KEYDOWN);
      break;
    }
    case SDL_MOUSEMOTION:
      // Phones also report touches as a mouse; those are handled as fingers.
      if (e.motion.which != SDL_TOUCH_MOUSEID) input.setMousePosition({float(e.motion.x), float(e.motion.y)});
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (e.button.which == SDL_TOUCH_MOUSEID) break;
      // The position goes first, so the press or release is applied where it happened even if no
      // motion event came before it.
      input.setMousePosition({float(e.button.x), float(e.button.y)});
      input.setMouseButton(e.button.button, e.type == SDL_MOUSEBUTTONDOWN);
      break;
    case SDL_MOUSEWHEEL:
      if (e.wheel.which != SDL_TOUCH_MOUSEID)
        input.scrollWheel(float(e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y));
      break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // A finger at x 0.5 in a window 800 wide is at pixel 400.
      Vec2 px{e.tfinger.x * float(width_), e.tfinger.y * float(height_)};
      if (e.type == SDL_FINGERDOWN) input.touchDown(e.tfinger.fingerId, px);
      if (e.type == SDL_FINGERMOTION) input.touchMove(e.tfinger.fingerId, px);
      if (e.type == SDL_FINGERUP) input.touchUp(e.tfinger.fingerId, px);
      break;
    }
    case SDL_CONTROLLERDEVICEADDED:
      // For an added device `which` is a device index, as SDL_GameControllerOpen wants; for a
      // removed one it is the instance id, hence the comparison with gamepadId_ below.
      if (!gamepad_) openGamepad(e.cdevice.which, input);
      break;
    case SDL_CONTROLLERDEVICEREMOVED:
      if (gamepad_ && e.cdevice.which == gamepadId_) {
        // Must come before the loop, which runs only while gamepad_ is null and so stops at the
        // first pad that opens.
        closeGamepad(input);
        // Fall back to another pad that is still plugged in.
        for (int i = 0; i < SDL_NumJoysticks() && !gamepad_; ++i)
          if (SDL_IsGameController(i)) openGamepad(i, input);
      }
      break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (const char* name = SDL_GameControllerGetStringForButton(SDL_GameControllerButton(e.cbutton.button)))
        input.setGamepadButton(name, e.type == SDL_CONTROLLERBUTTONDOWN);
      break;
    case SDL_CONTROLLERAXISMOTION:
      // SDL's values run from -32768 to 32767, so 32767 gives exactly 1 and the far negative end
      // falls a hair below -1.
      if (const char* name = SDL_GameControllerGetStringForAxis(SDL_GameControllerAxis(e.caxis.axis)))
        input.setGamepadAxis(name, float(e.caxis.value) / 32767.0f);
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) setWindowSize(e.window.data1, e.window.data2);
      // Releases that happen while another window has focus never arrive.
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.releaseAll();
      break;
    default: break;
  }
}

void SdlInputAdapter::openGamepad(int deviceIndex, Input& input) {
  gamepad_ = SDL_GameControllerOpen(deviceIndex);
  // After a failure gamepad_ stays null, so a later device can still be taken.
  if (!gamepad_) {
    logWarning(std::string("cannot open gamepad: ") + SDL_GetError());
    return;
  }
  gamepadId_ = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(gamepad_));
  input.setGamepadConnected(true);
}

void SdlInputAdapter::closeGamepad(Input& input) {
  SDL_GameControllerClose(gamepad_);
  gamepad_ = nullptr;
  gamepadId_ = -1;
  input.setGamepadConnected(false);
}

}  // namespace eng
