#pragma once
// Reading JSON content files, with errors that name the file.
#include <filesystem>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The parsed file. Throws ContentError naming it when it cannot be opened
// ("file not found") or is not JSON ("not valid JSON ..."); what the document
// must hold is the caller's to check.
nlohmann::json readJsonFile(const std::filesystem::path& file);

// The first key of an object that is not one of allowed, or nothing when every
// key is known: a misspelt key is refused rather than silently ignored.
std::optional<std::string> unknownKey(const nlohmann::json& object, std::initializer_list<std::string_view> allowed);

}  // namespace eng
