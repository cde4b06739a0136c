/*
 * Turns the program's arguments into an AppConfig and builds the text for --help. parseCommandLine
 * walks argv once from left to right, and each option writes into the same config. The first bad
 * option ends the walk with nullopt and a message in error. Numbers pass through two strict
 * helpers first, and the range checks stay with the option that needs them.
 */
#include "engine/app/command_line.h"

#include <cerrno>
#include <cstdlib>

namespace eng {

namespace {

// strtof stops at the first character it cannot use, so end must rest on the terminator: "0.5s"
// fails because end points at the "s". An empty string leaves end on the terminator too, hence its
// own test. out is written even when the result is false.
bool parseFloat(const std::string& s, float& out) {
  char* end = nullptr;
  out = std::strtof(s.c_str(), &end);
  return !s.empty() && *end == 0;
}

// Digits only, and no more than fit: strtoull alone would wrap "-1" and clamp
// an overflow to the largest value without a word.
bool parseUnsigned(const std::string& s, unsigned long long& out) {
  char* end = nullptr;
  // Testing the first character also turns away leading spaces and a plus sign, which strtoull
  // would accept.
  if (s.empty() || s[0] < '0' || s[0] > '9') return false;
  // strtoull sets errno on overflow but does not reset it on success, so a stale ERANGE would
  // reject a good number.
  errno = 0;
  out = std::strtoull(s.c_str(), &end, 10);
  return *end == 0 && errno != ERANGE;
}

}  // namespace

std::string commandLineHelp(const std::string& program, const GameSettings& game) {
  return "Usage: " + program + " [options]\n" + game.appName +
         (game.description.empty() ? "" : ": " + game.description) +
         "\n\n"
         "Options:\n"
         "  --help              show this help and exit\n"
         "  --headless          run without a window, GL or audio device; frames advance by --dt\n"
         "  --dt S              seconds per headless frame (default 0.0166667)\n"
         "  --seed N            seed of the random generators (default 1), for repeatable runs\n"
         "  --exec \"CMDS\"       run console commands, separated by ';'\n"
         "  --script FILE       run console commands from FILE, one a line\n"
         "  --data-dir DIR      keep saves and preferences in DIR instead of the user's data folder\n"
         "  --assets DIR        read the game's content from DIR\n"
         "  --scene NAME        start in scene NAME instead of " +
         (game.firstScene.empty() ? "an empty world" : game.firstScene) +
         "\n"
         "  --touch             force the on-screen touch controls\n"
         "  --width W --height H  window (or headless screen) size in pixels (default 1280 x 720)\n"
         "  --fullscreen        start in desktop fullscreen (F11 toggles)\n\n"
         "With --headless the commands run in order and the program exits when they are done:\n"
         "0 if all succeeded, 1 after any error. In a window, the backquote key opens the console.\n";
}

// --help only sets a flag, so a bad option after it still fails the parse. A repeated option
// overwrites its earlier value, except --exec, which adds to it.
std::optional<AppConfig> parseCommandLine(int argc, char** argv, const GameSettings& game, std::string& error) {
  AppConfig c;
  c.game = game;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the following argument and moves i past it, so the loop does not read the value as an
    // option. Whatever follows is taken, even text that starts with dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        error = a + " needs a value";
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      c.showHelp = true;
    } else if (a == "--headless") {
      c.engine.headless = true;
    } else if (a == "--touch") {
      c.engine.forceTouchControls = true;
    } else if (a == "--fullscreen") {
      c.engine.fullscreen = true;
    } else if (a == "--dt") {
      if (!value(v)) return std::nullopt;
      // Written so that "nan" fails too.
      if (!parseFloat(v, c.engine.frameTime) || !(c.engine.frameTime > 0 && c.engine.frameTime <= 1)) {
        error = "--dt needs seconds between 0 and 1, not \"" + v + "\"";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      unsigned long long n = 0;
      if (!parseUnsigned(v, n)) {
        error = "--seed needs a whole number, not \"" + v + "\"";
        return std::nullopt;
      }
      c.engine.seed = n;
    } else if (a == "--width" || a == "--height") {
      if (!value(v)) return std::nullopt;
      unsigned long long n = 0;
      // The range is tested on the wide type, so the cast to int below cannot lose anything.
      if (!parseUnsigned(v, n) || n < 64 || n > 16384) {
        error = std::string(a).append(" needs a size in pixels, not \"").append(v).append("\"");
        return std::nullopt;
      }
      (a == "--width" ? c.engine.windowWidth : c.engine.windowHeight) = static_cast<int>(n);
    } else if (a == "--exec") {
      if (!value(v)) return std::nullopt;
      // Two uses, --exec "a" --exec "b", give "a;b".
      c.exec += (c.exec.empty() ? "" : ";") + v;
    } else if (a == "--script") {
      if (!value(c.scriptFile)) return std::nullopt;
      if (c.scriptFile.empty()) {
        error = "--script needs a file name";
        return std::nullopt;
      }
    } else if (a == "--data-dir") {
      if (!value(c.engine.dataDir)) return std::nullopt;
      // An empty folder name would quietly mean the player's real saves.
      if (c.engine.dataDir.empty()) {
        error = "--data-dir needs a folder name";
        return std::nullopt;
      }
    } else if (a == "--assets") {
      if (!value(v)) return std::nullopt;
      c.engine.assetsDir = v;
    } else if (a == "--scene") {
      if (!value(v)) return std::nullopt;
      // An empty name still sets the optional, which keeps it distinct from leaving --scene out.
      c.startScene = v;
    } else {
      error = "unknown option \"" + a + "\" (see --help)";
      return std::nullopt;
    }
  }
  return c;
}

}  // namespace eng
