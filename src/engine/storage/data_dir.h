#pragma once
// Where the game keeps saves and settings for this user.
#include <filesystem>
#include <string>

namespace eng {

// overrideDir when non-empty (tests, portable installs, the command line);
// otherwise the platform's per-user data folder <organisation>/<app>, created
// if needed. Falls back to "./userdata" with a warning when there is none.
std::filesystem::path userDataDirectory(const std::string& overrideDir, const std::string& organisation,
                                        const std::string& app);

// The per-user folder for files the game can make again (drawn sprites):
// $XDG_CACHE_HOME/<app>, else ~/.cache/<app>. Empty when there is no home to
// put it in; nothing is cached then.
std::filesystem::path userCacheDirectory(const std::string& app);

}  // namespace eng
