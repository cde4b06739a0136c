// Starting where there is no display: refused with a clear line before SDL
// tries, or after it fell back to a driver that shows nothing.
#include "engine/app/platform_checks.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace eng {
namespace {

// The lambda holds its own copy of the map, so the returned pointers stay valid as long as the
// reader does, even when it was built from a temporary. An unset name gives null, as getenv does,
// and a name set to nothing gives "", so both cases can be tested.
EnvReader fakeEnv(const std::map<std::string, std::string>& vars) {
  return [vars](const char* name) -> const char* {
    auto it = vars.find(name);
    return it == vars.end() ? nullptr : it->second.c_str();
  };
}

TEST(PlatformChecks, AWindowWithoutAnyDisplayIsRefusedAndSaysHowToRunHeadless) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> env;
    bool refused;
    const char* driver;  ///< What SDL is asked for.
  };
  // Only DISPLAY on its own asks for x11. With a Wayland session, or a driver named by hand, null
  // leaves the choice alone, and a named driver is accepted with no display set.
  for (const Case& k :
       std::vector<Case>{{"nothing set", {}, true, nullptr},
                         {"empty DISPLAY", {{"DISPLAY", ""}}, true, nullptr},
                         {"an X display", {{"DISPLAY", ":0"}}, false, "x11"},
                         {"a Wayland session", {{"WAYLAND_DISPLAY", "wayland-0"}}, false, nullptr},
                         {"both", {{"DISPLAY", ":0"}, {"WAYLAND_DISPLAY", "wayland-0"}}, false, nullptr},
                         {"a driver named by hand", {{"SDL_VIDEODRIVER", "kmsdrm"}}, false, nullptr}}) {
    std::string problem = missingDisplay(fakeEnv(k.env));
    EXPECT_EQ(!problem.empty(), k.refused) << k.name;
    if (k.refused) {
      EXPECT_NE(problem.find("no display found"), std::string::npos) << k.name;
      EXPECT_NE(problem.find("--headless"), std::string::npos) << k.name;
    }
    const char* driver = preferredVideoDriver(fakeEnv(k.env));
    // Null becomes "-" first, since a std::string must not be built from a null pointer.
    EXPECT_EQ(std::string(driver ? driver : "-"), std::string(k.driver ? k.driver : "-")) << k.name;
  }
}

TEST(PlatformChecks, AnInvisibleDriverCountsAsNoDisplayUnlessAskedFor) {
  // Even with DISPLAY set, offscreen shows nothing; only naming it in SDL_VIDEODRIVER, as in the
  // last check, makes it acceptable.
  EXPECT_TRUE(invisibleVideoDriver("offscreen", fakeEnv({{"DISPLAY", ":9"}})));
  EXPECT_TRUE(invisibleVideoDriver("dummy", fakeEnv({})));
  EXPECT_FALSE(invisibleVideoDriver("x11", fakeEnv({})));
  EXPECT_FALSE(invisibleVideoDriver("offscreen", fakeEnv({{"SDL_VIDEODRIVER", "offscreen"}})));
}

}  // namespace
}  // namespace eng
