#pragma once
// Reading JSON content files, with errors that name the file.
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// No file of ours nests deeper than this; a deeper one is hand-made to hurt
// (every walk over it, and the writer, would recurse once per level).
inline constexpr int kMaxJsonNesting = 100;

// Whether no array or object in the JSON text lies more than maxDepth deep.
// Counts brackets outside strings, so it needs no parse and no recursion.
bool jsonNestingWithin(std::string_view text, int maxDepth = kMaxJsonNesting);

// The parsed file. Throws ContentError naming it when it cannot be opened
// ("file not found"), is not JSON ("not valid JSON ...") or nests deeper than
// kMaxJsonNesting ("nested too deeply"); what the document must hold is the
// caller's to check.
nlohmann::json readJsonFile(const std::filesystem::path& file);

// The first key of an object that is not one of allowed, or nothing when every
// key is known: a misspelt key is refused rather than silently ignored.
std::optional<std::string> unknownKey(const nlohmann::json& object, std::initializer_list<std::string_view> allowed);

}  // namespace eng
