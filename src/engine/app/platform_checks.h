#pragma once
// What the application checks about the machine before it opens a window or
// a sound device, so a missing display or sound card reads as one clear line
// instead of a game running invisibly or a page of library messages.
#include <functional>
#include <string>
#include <string_view>

namespace eng {

/// Reads an environment variable; null when it is not set.
using EnvReader = std::function<const char*(const char*)>;

/// Said when a window was asked for and there is nowhere to show it.
std::string noDisplayMessage(std::string_view detail);

/// On a Unix desktop, why no window can open before trying (neither DISPLAY
/// nor WAYLAND_DISPLAY set, and no video driver named in SDL_VIDEODRIVER);
/// empty when a display may be there.
std::string missingDisplay(const EnvReader& env);

/// The video driver to ask SDL for: "x11" when only DISPLAY is set (so an X
/// server that cannot be reached is not followed by a Wayland attempt and its
/// messages), else null to let SDL choose or follow SDL_VIDEODRIVER.
const char* preferredVideoDriver(const EnvReader& env);

/// True when SDL fell back to a video driver that shows nothing ("offscreen",
/// "dummy") without SDL_VIDEODRIVER asking for it.
bool invisibleVideoDriver(std::string_view driver, const EnvReader& env);

/// Stops the sound library below SDL (ALSA) from printing its own errors, so
/// a machine without a sound card gets the engine's one warning only.
void quietSoundLibraryMessages();

}  // namespace eng
