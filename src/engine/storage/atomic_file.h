#pragma once
// Replacing a file so that a crash or power loss mid-write leaves either the
// old contents or the new ones, never a mix. Saves and settings depend on it.
#include <filesystem>
#include <string_view>

namespace eng {

// Writes bytes to a temporary "<target>.<pid>.<n>.tmp" in the same directory, flushes it to disk,
// then renames it over target. Returns false (and logs an error) on failure;
// target is then untouched and no temporary file is left behind.
bool writeFileAtomically(const std::filesystem::path& target, std::string_view bytes);

// Deletes the temporaries that writes of saves and settings ("*.es3" and
// "*.json" targets) left in dir when their process was killed mid-write: those
// whose process is gone, and any bearing this process's id, since it has not
// written yet when it calls this at start. Returns how many went.
int removeStaleTemporaries(const std::filesystem::path& dir);

}  // namespace eng
