#include "engine/core/json_file.h"

#include <algorithm>
#include <fstream>

#include "engine/core/content_error.h"

namespace eng {

nlohmann::json readJsonFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) throw ContentError(file.string(), "file not found");
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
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
