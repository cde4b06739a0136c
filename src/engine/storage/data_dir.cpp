/*
 * Picks the folders for the user's data and for remakeable files, trying each source in turn and
 * taking the first that is usable.
 */
#include "engine/storage/data_dir.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/log.h"

namespace eng {

std::filesystem::path userDataDirectory(const std::string& overrideDir, const std::string& organisation,
                                        const std::string& app) {
  if (!overrideDir.empty()) return overrideDir;
  // Needs no SDL_Init; SDL also creates the folder.
  if (char* pref = SDL_GetPrefPath(organisation.c_str(), app.c_str())) {
    std::filesystem::path dir = pref;
    // dir holds its own copy of the text, so SDL's buffer can go.
    SDL_free(pref);
    return dir;
  }
  logWarning(std::string("no per-user data folder (") + SDL_GetError() + "); using ./userdata");
  return std::filesystem::path(".") / "userdata";
}

std::filesystem::path userCacheDirectory(const std::string& app) {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  // A relative, empty or unset value is passed over for HOME; "/c" with app "a" gives "/c/a".
  if (xdg && *xdg == '/') return std::filesystem::path(xdg) / app;
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".cache" / app;
  return {};
}

}  // namespace eng
