#pragma once
// Whole-file reads and folder walks for the content loaders.
#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

// Content and save files are far smaller; anything bigger is not one of ours.
inline constexpr std::size_t kMaxReadBytes = 256u << 20;

// The file's bytes, or nothing when it cannot be opened, is a folder, or holds
// more than maxBytes (a device such as /dev/zero never ends).
std::optional<std::string> readWholeFile(const std::filesystem::path& file, std::size_t maxBytes = kMaxReadBytes);

// The regular files anywhere under dir whose extension, in lower case, is one
// of extensions (written ".png"), sorted so every run loads them in one order.
// A missing folder has none; callers that need it check for it themselves.
std::vector<std::filesystem::path> filesUnder(const std::filesystem::path& dir,
                                              std::initializer_list<std::string_view> extensions);

}  // namespace eng
