/*
 * Converts the stick layout to and from its stored JSON text. Parsing starts from the defaults and
 * overwrites a field only once its value has passed its check, so bad input costs just the fields
 * it touches and adds a line to the problems list.
 */
#include "engine/input/touch_stick_layout.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/json_file.h"

namespace eng {

namespace {

using nlohmann::json;

// A number field within [min, max]; anything else keeps the default.
void readNumber(const json& root, const char* field, float min, float max, float& value,
                std::vector<std::string>& problems) {
  if (!root.contains(field)) return;
  const json& node = root[field];
  // A value that is no number becomes NAN, so the finiteness test below rejects it along with the
  // rest.
  const double v = node.is_number() ? node.get<double>() : NAN;
  if (!std::isfinite(v) || v < min || v > max) {
    problems.push_back(std::string("\"") + field + "\" must be a number from " + json(min).dump() + " to " +
                       json(max).dump());
    return;
  }
  value = static_cast<float>(v);
}

}  // namespace

std::string TouchStickLayout::toJson() const {
  return json{{"size", size}, {"side", side}, {"height", height}, {"swapped", swapped}}.dump();
}

TouchStickLayout TouchStickLayout::parse(std::string_view text, std::vector<std::string>& problems) {
  TouchStickLayout out;
  if (text.empty()) return out;
  json root;
  // With exceptions off, malformed text yields a discarded value, and text nested too deeply
  // leaves root null; neither is an object, so both end below.
  if (jsonNestingWithin(text)) root = json::parse(text, nullptr, false);
  if (!root.is_object()) {
    problems.emplace_back("not a JSON object");
    return out;
  }
  // An unknown field is reported, but the known ones are still read.
  if (auto field = unknownKey(root, {"size", "side", "height", "swapped"}))
    problems.push_back("unknown field \"" + *field + "\"");
  // A size of 2, above the maximum 1.6, leaves 1 in place.
  readNumber(root, "size", kMinStickSize, kMaxStickSize, out.size, problems);
  readNumber(root, "side", kMinStickSide, kMaxStickSide, out.side, problems);
  readNumber(root, "height", kMinStickHeight, kMaxStickHeight, out.height, problems);
  if (root.contains("swapped")) {
    if (root["swapped"].is_boolean()) out.swapped = root["swapped"].get<bool>();
    else problems.emplace_back("\"swapped\" must be true or false");
  }
  return out;
}

}  // namespace eng
