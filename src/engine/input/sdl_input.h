#pragma once
// Turns SDL events into Input calls. The only place that sees SDL's event
// structs; the game loop hands every event here before updating the frame.
#include <SDL.h>

#include "engine/input/input.h"

namespace eng {

// Desktop, or the phone platform SDL was built for.
Platform sdlPlatform();

class SdlInputAdapter {
 public:
  SdlInputAdapter() = default;
  SdlInputAdapter(const SdlInputAdapter&) = delete;
  SdlInputAdapter& operator=(const SdlInputAdapter&) = delete;
  ~SdlInputAdapter();

  // Finger events come normalised to the window; this scales them to pixels.
  // Window resize events update it too.
  void setWindowSize(int width, int height);

  void handle(const SDL_Event& event, Input& input);

 private:
  void openGamepad(int deviceIndex, Input& input);
  void closeGamepad(Input& input);

  int width_ = 1;
  int height_ = 1;
  SDL_GameController* gamepad_ = nullptr;
  SDL_JoystickID gamepadId_ = -1;
};

}  // namespace eng
