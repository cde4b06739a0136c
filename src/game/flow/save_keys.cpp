/*
 * Reads and writes saved values and preferences through typed keys that are indexes into the
 * tables kRows and kPreferenceRows. A row supplies the key text, the default and the permitted
 * values, and for saves also the file. Checking happens on reading: a bad value is replaced in the
 * result and logged, but the corrected value is not written back. continuableRun builds on these
 * reads to decide whether a run can be offered.
 */
#include "game/flow/save_keys.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/field.h"
#include "engine/storage/preferences_service.h"
#include "engine/storage/saves_service.h"

namespace game {
namespace saveKeys {

namespace {

template <class T>
const SaveKeyRow& rowOf(Key<T> k) {
  return kRows[k.row];
}

void warnChanged(const SaveKeyRow& row, const std::string& was, const std::string& now) {
  eng::logWarning(std::string(row.file) + ": \"" + row.key + "\" holds " + was + "; read as " + now);
}

// A text with no point, such as "inf" or "nan", is passed through unchanged; "0.500000" becomes
// "0.5".
std::string text(double v) {
  std::string s = std::to_string(v);
  // "12.000000" -> "12"
  if (s.find('.') != std::string::npos) {
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
  }
  return s;
}

// A value that is not finite takes the default whatever the row's policy, because clamping cannot
// repair NaN. For a row with range 1 to 4 and default 2, a stored 9 becomes 2 under
// OutOfRange::Default and 4 otherwise.
double checkedNumber(const SaveKeyRow& row, double value) {
  if (!std::isfinite(value)) return row.number;
  if (value >= row.min && value <= row.max) return value;
  return row.outOfRange == OutOfRange::Default ? row.number : std::clamp(value, row.min, row.max);
}

std::string checkedText(const SaveKeyRow& row, const std::string& value) {
  // An empty list means that any text is accepted.
  if (row.allowed.empty()) return value;
  for (const char* allowed : row.allowed)
    if (value == allowed) return value;
  return row.text;
}

const char* typeName(SaveType t) {
  switch (t) {
    case SaveType::Bool: return "bool";
    case SaveType::Int: return "int";
    case SaveType::Float: return "float";
    case SaveType::String: return "string";
    case SaveType::StringList: return "strings";
  }
  return "";
}

std::string defaultText(SaveType t, double number, const char* text, bool onlyWhenPresent) {
  if (onlyWhenPresent) return "(read only when present)";
  switch (t) {
    case SaveType::Bool: return number != 0 ? "true" : "false";
    case SaveType::Int: return std::to_string(static_cast<long long>(number));
    // Narrowed to float first, as read does with the default, so the table shows the value a
    // caller would get.
    case SaveType::Float: return eng::fieldjson::formatValue(nlohmann::json(static_cast<float>(number)));
    case SaveType::String: return nlohmann::json(std::string(text)).dump();
    case SaveType::StringList: return "[]";
  }
  return "";
}
}  // namespace

std::string describeTable() {
  std::string out;
  for (const SaveKeyRow& row : kRows)
    out += std::string(row.file) + " " + (row.followsAName ? "NAME" : "") + row.key + " " + typeName(row.type) + " " +
           defaultText(row.type, row.number, row.text, row.readOnlyWhenPresent) + "\n";
  for (const PreferenceRow& row : kPreferenceRows)
    out += std::string("Preferences.json ") + row.key + " " + typeName(row.type) + " " +
           defaultText(row.type, row.number, row.text, false) + " (" + row.readBy + ")\n";
  // Drops the last line break; the test is there because pop_back on an empty string is undefined.
  if (!out.empty()) out.pop_back();
  return out;
}

bool read(Key<bool> k) {
  const SaveKeyRow& row = rowOf(k);
  // The numeric default doubles as the flag's default: anything but 0 means true.
  return eng::saves().getBool(row.key, row.file, row.number != 0);
}

int read(Key<int> k) {
  const SaveKeyRow& row = rowOf(k);
  const int stored = eng::saves().getInt(row.key, row.file, static_cast<int>(row.number));
  const int checked = static_cast<int>(checkedNumber(row, stored));
  if (checked != stored) warnChanged(row, std::to_string(stored), std::to_string(checked));
  return checked;
}

float read(Key<float> k) {
  const SaveKeyRow& row = rowOf(k);
  const float stored = eng::saves().getFloat(row.key, row.file, static_cast<float>(row.number));
  const float checked = static_cast<float>(checkedNumber(row, stored));
  // A stored NaN is reported too, since it compares unequal to any replacement.
  if (checked != stored) warnChanged(row, text(stored), text(checked));
  return checked;
}

std::string read(Key<std::string> k) {
  const SaveKeyRow& row = rowOf(k);
  const std::string stored = eng::saves().getString(row.key, row.file, row.text);
  std::string checked = checkedText(row, stored);
  if (checked != stored) warnChanged(row, "\"" + stored + "\"", "\"" + checked + "\"");
  return checked;
}

// keep is the caller's present list. It comes back untouched when a row marked readOnlyWhenPresent
// has no key; other rows hand it to the store as the default.
std::vector<std::string> read(Key<std::vector<std::string>> k, const std::vector<std::string>& keep) {
  const SaveKeyRow& row = rowOf(k);
  if (row.readOnlyWhenPresent && !eng::saves().keyExists(row.key, row.file)) return keep;
  return eng::saves().getStrings(row.key, row.file, keep);
}

// Unlike read, this never substitutes a default: a missing key, another type or a text outside the
// row's list all give nullopt, so the caller can tell a real value from a fallback.
std::optional<std::string> readExact(Key<std::string> k) {
  const SaveKeyRow& row = rowOf(k);
  auto& store = eng::saves();
  if (!store.keyExists(row.key, row.file)) return std::nullopt;
  // A sentinel no allowed value equals tells "another type" from a value.
  const std::string stored = store.getString(row.key, row.file, std::string(1, '\0'));
  // The sentinel is built with a count because a "\0" literal would convert to an empty string,
  // which could be a stored value.
  if (stored == std::string(1, '\0') || checkedText(row, stored) != stored) return std::nullopt;
  return stored;
}

std::string keyOf(KeyFamily f, const std::string& name) { return name + kRows[f.row].key; }

bool read(KeyFamily f, const std::string& name) {
  const SaveKeyRow& row = kRows[f.row];
  return eng::saves().getBool(keyOf(f, name), row.file, row.number != 0);
}

void write(KeyFamily f, const std::string& name, bool value) {
  eng::saves().put(keyOf(f, name), value, kRows[f.row].file);
}

// Finds the row, and with it the file, for a complete key given as text, and stores true. The
// first matching Bool row wins, so row order counts when one suffix ends with another.
void writeFlag(const std::string& key) {
  for (const SaveKeyRow& row : kRows) {
    if (row.type != SaveType::Bool) continue;
    const std::string suffix = row.key;
    // A family key must be longer than its suffix, so a bare suffix without a name does not match.
    // The length test also has to come first, as the subtraction would wrap around for a shorter
    // key.
    const bool matches = row.followsAName ? key.size() > suffix.size() &&
                                                key.compare(key.size() - suffix.size(), suffix.size(), suffix) == 0
                                          : key == suffix;
    if (matches) {
      eng::saves().put(key, true, row.file);
      return;
    }
  }
  eng::logError("save: the flag \"" + key + "\" is no key of the save-key table; not written");
}

// The write overloads store the value as given, without a range or list check; read applies those
// when the value comes back.
void write(Key<bool> k, bool value) { eng::saves().put(rowOf(k).key, value, rowOf(k).file); }
void write(Key<int> k, int value) { eng::saves().put(rowOf(k).key, value, rowOf(k).file); }
void write(Key<float> k, float value) { eng::saves().put(rowOf(k).key, value, rowOf(k).file); }
void write(Key<std::string> k, const std::string& value) { eng::saves().put(rowOf(k).key, value, rowOf(k).file); }
void write(Key<std::vector<std::string>> k, const std::vector<std::string>& value) {
  eng::saves().put(rowOf(k).key, value, rowOf(k).file);
}

float read(Pref<float> p) {
  const PreferenceRow& row = kPreferenceRows[p.row];
  const float stored = eng::preferences().getFloat(row.key, static_cast<float>(row.number));
  // Preferences outside their range go straight to the default and are never clamped to the
  // nearest bound, unlike save keys.
  if (std::isfinite(stored) && stored >= row.min && stored <= row.max) return stored;
  const float fallback = static_cast<float>(row.number);
  eng::logWarning(std::string("Preferences.json: \"") + row.key + "\" holds " + text(stored) + ", outside " +
                  text(row.min) + " to " + text(row.max) + "; read as " + text(fallback));
  return fallback;
}

std::string read(Pref<std::string> p) {
  const PreferenceRow& row = kPreferenceRows[p.row];
  const std::string stored = eng::preferences().getString(row.key, row.text);
  if (row.allowed.empty() || std::find(row.allowed.begin(), row.allowed.end(), stored) != row.allowed.end())
    return stored;
  eng::logWarning(std::string("Preferences.json: \"") + row.key + "\" holds \"" + stored + "\"; read as \"" + row.text +
                  "\"");
  return row.text;
}

// Entry 0 of kSwitchValues means on and entry 1 off; writeSwitch relies on the same order, so the
// two must change together.
bool enabled(Pref<std::string> p) { return read(p) == kSwitchValues[0]; }

void write(Pref<float> p, float value) {
  eng::preferences().setFloat(kPreferenceRows[p.row].key, value);
  // Flushed with every change, whereas the save-key writes above only put the value in the store.
  eng::preferences().flush();
}

void write(Pref<std::string> p, const std::string& value) {
  eng::preferences().setString(kPreferenceRows[p.row].key, value);
  eng::preferences().flush();
}

void writeSwitch(Pref<std::string> p, bool on) { write(p, kSwitchValues[on ? 0 : 1]); }

}  // namespace saveKeys

std::optional<ContinuableRun> continuableRun() {
  auto& store = eng::saves();
  // The file test comes first, so the flag is not looked up when there is no run file.
  if (!store.fileExists(kRunSaveFile) || !saveKeys::read(saveKeys::kActiveSave)) return std::nullopt;
  auto map = saveKeys::readExact(saveKeys::kMapName);
  auto difficulty = saveKeys::readExact(saveKeys::kDifficulty);
  if (!map || !difficulty) {
    eng::logWarning(kRunSaveFile + std::string(": the saved run names no map or difficulty of the game; not offered"));
    return std::nullopt;
  }
  // The round uses the forgiving read, since a bad number can be corrected, while a default map or
  // difficulty would continue a different run from the one saved. RoundManager writes all three
  // keys in onStart, the map name only when there is a game manager.
  return ContinuableRun{*map, *difficulty, saveKeys::read(saveKeys::kRound)};
}

}  // namespace game
