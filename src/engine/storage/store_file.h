#pragma once
// The file format shared by the save store and the preferences, and the
// in-memory copy of one such file. A file is JSON on one line (shown spread
// out here):
//
//   {
//     "version": 1,
//     "values": {
//       "activeSave": {"bool": true},
//       "round": {"int": 3},
//       "gameTimer": {"float": 1.0},
//       "mapName": {"string": "House"},
//       "playerUnlockedTraps": {"strings": ["Nailtrap", "IceTrap"]},
//       "PlayerScript": {"json": {"points": 500}}
//     }
//   }
//
// Each value carries its type tag, so an int 1 and a float 1.0 (or a string
// "1") read back as what was stored. A file that does not match this shape
// is treated as unreadable as a whole rather than guessed at.
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace eng {

using SaveValue = std::variant<bool, int, float, std::string, std::vector<std::string>>;

struct StoreFile {
  nlohmann::json values = nlohmann::json::object();  // key -> {"<type>": value}
  bool onDisk = false;                               // the file exists (read from disk, or written since)
  bool corrupt = false;  // the file on disk is unreadable; keep it aside before replacing it
  bool dirty = false;    // values has changes not yet written
  // Keys already reported as holding another type than the one asked for, so
  // a value read every frame warns once.
  mutable std::set<std::string> wrongTypeReported;
};

// Reads path. A missing file gives an empty StoreFile; an unreadable one (not
// JSON, a number out of range, nested deeper than kMaxJsonNesting, not the
// shape above) gives an empty StoreFile marked corrupt, after one warning
// naming the file. Never throws.
StoreFile readStoreFile(const std::filesystem::path& path);

// Renames an unreadable file at path to the first free "<path>.corrupt",
// ".corrupt.2" ...; true when it is aside (or was gone already). Logs why not.
bool keepUnreadableAside(const std::filesystem::path& path);

// Writes file atomically to path, first renaming an unreadable original to
// "<path>.corrupt" (or ".corrupt.2", ".corrupt.3" ... when that is taken).
// Clears dirty on success; logs and returns false otherwise.
bool writeStoreFile(const std::filesystem::path& path, StoreFile& file);

// The tagged entry for a value. Non-finite floats have no JSON form: nothing.
std::optional<nlohmann::json> makeEntry(const SaveValue& value);

// The value under key, or nothing when the key is missing or holds a JSON blob.
std::optional<SaveValue> readEntry(const nlohmann::json& values, const std::string& key);

// The value under key when it holds a T; an int also reads as a float.
template <class T>
std::optional<T> readAs(const nlohmann::json& values, const std::string& key) {
  std::optional<SaveValue> value = readEntry(values, key);
  if (!value) return std::nullopt;
  if (T* exact = std::get_if<T>(&*value)) return std::move(*exact);
  if constexpr (std::is_same_v<T, float>) {
    if (const int* whole = std::get_if<int>(&*value)) return static_cast<float>(*whole);
  }
  return std::nullopt;
}

// What the value under key is, in words for a warning ("a string", "a list").
std::string describeEntry(const nlohmann::json& values, const std::string& key);
// One warning, the first time only, that `key` of `fileName` holds `found`
// where `wanted` was asked for and reads as its default.
void reportWrongType(const StoreFile& file, std::string_view fileName, const std::string& key, const char* wanted);

template <class T>
constexpr const char* typeWords() {
  if constexpr (std::is_same_v<T, bool>) return "true or false";
  if constexpr (std::is_same_v<T, int>) return "a whole number";
  if constexpr (std::is_same_v<T, float>) return "a number";
  if constexpr (std::is_same_v<T, std::string>) return "a text";
  if constexpr (std::is_same_v<T, std::vector<std::string>>) return "a list of texts";
}

// readAs on a whole file: a key that is there but holds another type reads as
// nothing, after one warning naming the file and the key.
template <class T>
std::optional<T> readChecked(const StoreFile& file, std::string_view fileName, const std::string& key) {
  std::optional<T> value = readAs<T>(file.values, key);
  if (!value && file.values.contains(key)) reportWrongType(file, fileName, key, typeWords<T>());
  return value;
}

}  // namespace eng
