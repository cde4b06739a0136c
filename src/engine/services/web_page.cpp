/*
 * Decides which addresses may go to the system browser and hands them over through SDL.
 * openWebPage() runs isWebAddress() before it looks at the run mode, so a headless run refuses the
 * same addresses as a normal one.
 */
#include "engine/services/web_page.h"

#include <SDL.h>

#include <cctype>

#include "engine/core/log.h"
#include "engine/core/run_mode.h"

namespace eng {
namespace {

// Lowers the text but not the prefix, so the prefix must be given in lower case.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool isHostChar(char c) {
  return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == ':' || c == '[' || c == ']';
}

}  // namespace

bool isWebAddress(std::string_view url) {
  std::size_t hostStart = startsWithNoCase(url, "https://") ? 8 : startsWithNoCase(url, "http://") ? 7 : 0;
  if (hostStart == 0) return false;
  // Printable ASCII only: no spaces, no control characters, no backslashes
  // that some browsers read as slashes.
  for (char c : url)
    if (c <= 0x20 || c >= 0x7F || c == '\\') return false;
  std::size_t hostEnd = url.find_first_of("/?#", hostStart);
  std::string_view host = url.substr(hostStart, hostEnd == std::string_view::npos ? url.npos : hostEnd - hostStart);
  if (host.empty() || host.front() == '.' || host.front() == ':') return false;
  for (char c : host)
    if (!isHostChar(c)) return false;  // also refuses "user@host", which hides the real host
  return true;
}

bool openWebPage(const std::string& url) {
  if (!isWebAddress(url)) {
    logWarning("refused to open \"" + url + "\": only http and https pages open in the browser");
    return false;
  }
  if (Service<RunMode>::exists() && runMode().headless) {
    logInfo("headless: would open " + url);
    return true;
  }
  if (SDL_OpenURL(url.c_str()) != 0) {
    logWarning("cannot open " + url + ": " + SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace eng
