/*
 * Loads a JSON file in three stages: read the bytes, scan the bracket depth, then parse, with a
 * failure at each becoming a ContentError. Callers can then run unknownKey on objects of the
 * result.
 */
#include "engine/core/json_file.h"

#include <algorithm>

#include "engine/core/content_error.h"
#include "engine/core/files.h"

namespace eng {

bool jsonNestingWithin(std::string_view text, int maxDepth) {
  int depth = 0;
  bool inString = false, escaped = false;
  for (char c : text) {
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string
      // and brackets after it stay uncounted.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > maxDepth) return false;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return true;
}

nlohmann::json readJsonFile(const std::filesystem::path& file) {
  const std::optional<std::string> text = readWholeFile(file);
  if (!text) throw ContentError(file.string(), "file not found");
  // Must come before the parse, so text nested too deeply is never built into a tree.
  if (!jsonNestingWithin(*text))
    throw ContentError(file.string(), "nested too deeply (more than " + std::to_string(kMaxJsonNesting) + " levels)");
  // The false turns off parse exceptions; a failure yields a discarded value instead.
  nlohmann::json j = nlohmann::json::parse(*text, nullptr, false);
  if (j.is_discarded()) throw ContentError(file.string(), "not valid JSON (truncated or mistyped?)");
  return j;
}

std::optional<std::string> unknownKey(const nlohmann::json& object, std::initializer_list<std::string_view> allowed) {
  if (!object.is_object()) return std::nullopt;
  for (const auto& [key, value] : object.items())
    if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) return key;
  return std::nullopt;
}

}  // namespace eng
