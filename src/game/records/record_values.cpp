#include "game/records/record_values.h"

#include "engine/core/log.h"
#include "engine/storage/saves_service.h"
#include "game/flow/save_files.h"

namespace game::records {

namespace {

// The store answers a value of another type with the default it was given, so
// asking twice with two different defaults tells "of another type" apart.
bool intPresent(const std::string& key, int& value) {
  const auto& store = eng::saves();
  if (!store.keyExists(key, kPlayerDataFile)) return false;
  const int a = store.getInt(key, kPlayerDataFile, 0);
  const int b = store.getInt(key, kPlayerDataFile, 1);
  if (a != b) return false;
  value = a;
  return true;
}

void warn(const std::string& key, const std::string& why) {
  eng::logWarning(kPlayerDataFile + std::string(": \"") + key + "\" " + why + "; it reads as its default");
}

}  // namespace

bool holdsCount(const std::string& key, int min, int max) {
  int value = 0;
  return intPresent(key, value) && value >= min && value <= max;
}

int readCount(const std::string& key, int def, int min, int max) {
  const auto& store = eng::saves();
  if (!store.keyExists(key, kPlayerDataFile)) return def;
  int value = 0;
  if (!intPresent(key, value)) {
    warn(key, "is not a whole number");
    return def;
  }
  if (value < min || value > max) {
    warn(key, "holds " + std::to_string(value) + ", outside " + std::to_string(min) + ".." + std::to_string(max));
    return def;
  }
  return value;
}

}  // namespace game::records
