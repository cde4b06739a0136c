/*
 * Turns a JSON file into a ServicesSettings, starting from the defaults and overwriting just the
 * fields whose keys appear. load() looks each key up in kSettings, and the member pointer found
 * there picks the type read() asks the JSON library for. The value checks run after the last key,
 * so they see the final mix of defaults and file values.
 */
#include "engine/services/services_settings.h"

#include <algorithm>
#include <cctype>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>
#include <variant>

#include "engine/core/content_error.h"
#include "engine/core/json_file.h"
#include "engine/core/log.h"
#include "engine/services/web_page.h"

namespace eng {
namespace {

// Every key the file may hold and the field it sets; any other key is refused.
using Setting = std::variant<std::string ServicesSettings::*, bool ServicesSettings::*, int ServicesSettings::*>;
const std::pair<std::string_view, Setting> kSettings[] = {
    {"appId", &ServicesSettings::appId},
    {"gameOverAdUnit", &ServicesSettings::gameOverAdUnit},
    {"midRoundAdUnit", &ServicesSettings::midRoundAdUnit},
    {"testDeviceId", &ServicesSettings::testDeviceId},
    {"privacyPolicyUrl", &ServicesSettings::privacyPolicyUrl},
    {"simulateAds", &ServicesSettings::simulateAds},
    {"simulatedAdLoadFrames", &ServicesSettings::simulatedAdLoadFrames},
    {"simulatedDependencyStatus", &ServicesSettings::simulatedDependencyStatus},
};

template <class T>
void read(const nlohmann::json& value, const std::string& key, T& out, const std::string& file) {
  try {
    out = value.get<T>();
  } catch (const nlohmann::json::exception&) {
    throw ContentError(file, "\"" + key + "\" has the wrong type");
  }
}

// The lambda takes unsigned char because std::isxdigit is undefined for negative values, which a
// plain char above 0x7F can be.
bool isHexId(const std::string& id) {
  return id.size() == 32 && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

ServicesSettings ServicesSettings::load(const std::filesystem::path& path) {
  const std::string file = path.string();
  ServicesSettings s;
  std::error_code ec;
  // The error_code overload does not throw: a path that cannot be examined gives false too, and so
  // ends in the defaults.
  if (!std::filesystem::exists(path, ec)) {
    logWarning(file + ": not found; adverts and the privacy page use the built-in test settings");
    return s;
  }
  auto j = readJsonFile(path);
  if (!j.is_object()) throw ContentError(file, "not a valid JSON object");
  for (const auto& item : j.items()) {
    // Named copies rather than structured bindings: clang before 16 cannot capture those in a lambda.
    const std::string& key = item.key();
    const auto& value = item.value();
    auto it = std::find_if(std::begin(kSettings), std::end(kSettings), [&](const auto& k) { return k.first == key; });
    if (it == std::end(kSettings)) throw ContentError(file, "unknown setting \"" + key + "\"");
    // The stored alternative fixes T: "simulateAds" holds a bool member pointer, so read<bool>
    // runs, and a JSON string there becomes a ContentError naming that key.
    std::visit([&](auto field) { read(value, key, s.*field, file); }, it->second);
  }
  // An empty id passes. Any other needs exactly 32 digits in either letter case, so 31 digits or a
  // dash throws.
  if (!s.testDeviceId.empty() && !isHexId(s.testDeviceId))
    throw ContentError(file, "\"testDeviceId\" must be 32 hexadecimal digits");
  if (!isWebAddress(s.privacyPolicyUrl))
    throw ContentError(file, "\"privacyPolicyUrl\" must be an http or https address");
  if (s.simulatedAdLoadFrames < 1) throw ContentError(file, "\"simulatedAdLoadFrames\" must be at least 1");
  return s;
}

}  // namespace eng
