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

}  // namespace eng
