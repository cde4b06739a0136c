/*
 * Reads two preferences as text, parses each and hands the result to the input, even when the
 * parser reported problems. Bindings are parsed against the input's own defaults, so those must be
 * set up before this runs.
 */
#include "engine/app/stored_controls.h"

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace eng {

namespace {

void warn(const Preferences& preferences, const std::string& key, const std::vector<std::string>& problems) {
  if (problems.empty()) return;
  std::string message = preferences.file().filename().string() + " \"" + key + "\": ";
  for (std::size_t i = 0; i < problems.size(); ++i) message += (i ? "; " : "") + problems[i];
  logWarning(message + " (the defaults are used there)");
}

}  // namespace

void applyStoredControls(Input& input, const Preferences& preferences, const GameSettings& game) {
  std::vector<std::string> problems;
  // A value that is no text reads as none; the preferences warn of it.
  std::string text = preferences.getString(game.bindingsPreference, "");
  input.setBindingOverrides(BindingOverrides::parse(text, input.defaultBindings(), problems));
  warn(preferences, game.bindingsPreference, problems);

  // Both parses share this list; emptying it keeps binding problems out of the warning about the
  // sticks.
  problems.clear();
  text = preferences.getString(game.touchSticksPreference, "");
  input.setTouchStickLayout(TouchStickLayout::parse(text, problems));
  warn(preferences, game.touchSticksPreference, problems);
}

}  // namespace eng
