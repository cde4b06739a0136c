#pragma once
// How this run goes, for the few modules that behave differently headless,
// and the way any of them asks the application to stop.
#include <filesystem>
#include <string>

#include "engine/core/service.h"

namespace eng {

struct RunMode {
  /// No window, GL or audio; frames advance by frameTime.
  bool headless = false;
  /// Seconds of one headless frame.
  float frameTime = 1.0f / 60.0f;
  /// Hand-made content (maps, templates, sprites, animations, conversations).
  std::filesystem::path assetsDir;
  /// Set to end the frame loop after this frame.
  bool quitRequested = false;
};

inline RunMode& runMode() { return Service<RunMode>::get(); }

/// Path of a hand-made asset of the running game.
inline std::filesystem::path assetPath(const std::string& relative) { return runMode().assetsDir / relative; }

}  // namespace eng
