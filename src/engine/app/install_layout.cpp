#include "engine/app/install_layout.h"

#include <SDL.h>

namespace eng {

std::optional<std::filesystem::path> installedDataDirectory() {
  // Needs no SDL_Init; the folder of the running program, with a trailing separator.
  char* base = SDL_GetBasePath();
  if (!base) return std::nullopt;
  std::filesystem::path bin = base;
  SDL_free(base);
  std::filesystem::path data = (bin / GRUBBLES_INSTALLED_DATA).lexically_normal();
  std::error_code ec;
  if (!std::filesystem::is_regular_file(data / "assets" / "project.json", ec)) return std::nullopt;
  return data;
}

}  // namespace eng
