#pragma once
// The settings of the main menu and pause screen (volume, brightness, quality
// switches), kept in one file apart from the saves. Values are strings or
// floats; a set only changes memory until flush(), which the settings screens
// call right after each change. Same file format and atomic replace as the
// save store (store_file.h).
#include <filesystem>
#include <string>

#include "engine/storage/store_file.h"

namespace eng {

class Preferences {
 public:
  // Reads file now; a missing file means no settings yet.
  explicit Preferences(std::filesystem::path file);

  const std::filesystem::path& file() const { return path_; }

  // A missing key, or one holding the other type, gives def.
  std::string getString(const std::string& key, const std::string& def) const;
  float getFloat(const std::string& key, float def) const;
  void setString(const std::string& key, const std::string& value);
  // NaN or infinity is refused with an error.
  void setFloat(const std::string& key, float value);
  bool hasKey(const std::string& key) const;
  // Writes the file if anything changed since the last flush.
  void flush();
  /// Flushes that failed (each logged as it happened).
  int failedWrites() const { return failedWrites_; }

 private:
  void set(const std::string& key, const SaveValue& value);

  std::filesystem::path path_;
  StoreFile contents_;
  int failedWrites_ = 0;
};

}  // namespace eng
