#include "engine/app/stored_controls.h"

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace eng {

namespace {

// The stored text of a preference; a value that is no text is a problem.
std::string storedText(const Preferences& preferences, const std::string& key, std::vector<std::string>& problems) {
  std::string text = preferences.getString(key, "");
  // Only a value of another type reads as either default.
  if (text.empty() && preferences.hasKey(key) && preferences.getString(key, "-") == "-")
    problems.emplace_back("must be a text");
  return text;
}

void warn(const Preferences& preferences, const std::string& key, const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  std::string message = preferences.file().filename().string() + " \"" + key + "\": ";
  for (std::size_t i = 0; i < problems.size(); ++i) message += (i ? "; " : "") + problems[i];
  logWarning(message + " (the defaults are used there)");
}

}  // namespace

void applyStoredControls(Input& input, const Preferences& preferences, const GameSettings& game) {
  std::vector<std::string> problems;
  std::string text = storedText(preferences, game.bindingsPreference, problems);
  input.setBindingOverrides(BindingOverrides::parse(text, input.defaultBindings(), problems));
  warn(preferences, game.bindingsPreference, problems);

  problems.clear();
  text = storedText(preferences, game.touchSticksPreference, problems);
  input.setTouchStickLayout(TouchStickLayout::parse(text, problems));
  warn(preferences, game.touchSticksPreference, problems);
}

}  // namespace eng
