/*
 * Keeps settings as tagged entries in one in-memory StoreFile: the constructor fills it, getters
 * read it through readChecked, setters pass through set, which marks it dirty, and flush writes it
 * out.
 */
#include "engine/storage/preferences.h"

#include <optional>
#include <utility>

#include "engine/core/log.h"

namespace eng {

// path_ is declared before contents_, so it is already set when readStoreFile uses it.
Preferences::Preferences(std::filesystem::path file) : path_(std::move(file)), contents_(readStoreFile(path_)) {}

std::string Preferences::getString(const std::string& key, const std::string& def) const {
  return readChecked<std::string>(contents_, path_.filename().string(), key).value_or(def);
}

float Preferences::getFloat(const std::string& key, float def) const {
  return readChecked<float>(contents_, path_.filename().string(), key).value_or(def);
}

void Preferences::setString(const std::string& key, const std::string& value) { set(key, value); }

void Preferences::setFloat(const std::string& key, float value) { set(key, value); }

void Preferences::set(const std::string& key, const SaveValue& value) {
  std::optional<nlohmann::json> entry = makeEntry(value);
  if (!entry) {
    logError("setting \"" + key + "\": a NaN or infinite value cannot be kept");
    return;
  }
  contents_.values[key] = std::move(*entry);
  contents_.dirty = true;
}

bool Preferences::hasKey(const std::string& key) const { return contents_.values.contains(key); }

void Preferences::flush() {
  // A failed write leaves dirty set, so the next flush tries again; with nothing changed the disk
  // is not touched.
  if (contents_.dirty && !writeStoreFile(path_, contents_)) ++failedWrites_;
}

}  // namespace eng
