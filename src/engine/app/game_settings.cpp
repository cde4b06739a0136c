/*
 * Finds the first required setting that the game left empty, in table order; description and
 * firstScene are not in the table and may stay empty.
 */
#include "engine/app/game_settings.h"

#include <utility>

namespace eng {

std::string GameSettings::missingField() const {
  // Each row pairs a name with its string; a new required setting needs a row here.
  const std::pair<const char*, const std::string*> fields[] = {
      {"appName", &appName},
      {"dataOrganisation", &dataOrganisation},
      {"dataFolder", &dataFolder},
      {"defaultSaveFile", &defaultSaveFile},
      {"preferencesFile", &preferencesFile},
      {"confirmButton", &confirmButton},
      {"clickButton", &clickButton},
      {"horizontalAxis", &horizontalAxis},
      {"verticalAxis", &verticalAxis},
      {"bindingsPreference", &bindingsPreference},
      {"touchSticksPreference", &touchSticksPreference},
      {"tileObjectLayer", &tileObjectLayer},
  };
  for (const auto& [name, value] : fields)
    if (value->empty()) return name;
  return "";
}

}  // namespace eng
