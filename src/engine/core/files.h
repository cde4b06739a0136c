#pragma once
// Whole-file reads and folder walks for the content loaders.
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// The file's bytes, or nothing when it cannot be opened.
std::optional<std::string> readWholeFile(const std::filesystem::path& file);

// The regular files anywhere under dir whose extension, in lower case, is one
// of extensions (written ".png"), sorted so every run loads them in one order.
// A missing folder has none; callers that need it check for it themselves.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& dir,
                                              std::initializer_list<std::string_view> extensions);

}  // namespace eng
