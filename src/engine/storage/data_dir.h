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

}  // namespace eng
