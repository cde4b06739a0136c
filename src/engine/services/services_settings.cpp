#include "engine/services/services_settings.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/content_error.h"
#include "engine/core/log.h"
#include "engine/services/web_page.h"

namespace eng {
namespace {

template <class T>
void read(const nlohmann::json& j, const char* key, T& out, const std::string& file) {
  auto it = j.find(key);
  if (it == j.end()) return;
  try {
    out = it->get<T>();
  } catch (const nlohmann::json::exception&) {
    throw ContentError(file, std::string("\"") + key + "\" has the wrong type");
  }
}

bool isHexId(const std::string& id) {
  return id.size() == 32 && std::all_of(id.begin(), id.end(), [](unsigned char c) { return std::isxdigit(c) != 0; });
}

}  // namespace

ServicesSettings ServicesSettings::load(const std::filesystem::path& path) {
  const std::string file = path.string();
  ServicesSettings s;
  std::ifstream in(path);
  if (!in) {
    logWarning(file + ": not found; adverts and the privacy page use the built-in test settings");
    return s;
  }
  auto j = nlohmann::json::parse(in, nullptr, false);
  if (j.is_discarded() || !j.is_object()) throw ContentError(file, "not a valid JSON object");
  static const char* const kKeys[] = {
      "appId",       "gameOverAdUnit",        "midRoundAdUnit",           "testDeviceId", "privacyPolicyUrl",
      "simulateAds", "simulatedAdLoadFrames", "simulatedDependencyStatus"};
  for (const auto& [key, value] : j.items())
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys))
      throw ContentError(file, "unknown setting \"" + key + "\"");
  read(j, "appId", s.appId, file);
  read(j, "gameOverAdUnit", s.gameOverAdUnit, file);
  read(j, "midRoundAdUnit", s.midRoundAdUnit, file);
  read(j, "testDeviceId", s.testDeviceId, file);
  read(j, "privacyPolicyUrl", s.privacyPolicyUrl, file);
  read(j, "simulateAds", s.simulateAds, file);
  read(j, "simulatedAdLoadFrames", s.simulatedAdLoadFrames, file);
  read(j, "simulatedDependencyStatus", s.simulatedDependencyStatus, file);
  if (!s.testDeviceId.empty() && !isHexId(s.testDeviceId))
    throw ContentError(file, "\"testDeviceId\" must be 32 hexadecimal digits");
  if (!isWebAddress(s.privacyPolicyUrl))
    throw ContentError(file, "\"privacyPolicyUrl\" must be an http or https address");
  if (s.simulatedAdLoadFrames < 1) throw ContentError(file, "\"simulatedAdLoadFrames\" must be at least 1");
  return s;
}

}  // namespace eng
