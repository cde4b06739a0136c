/*
 * Turns a StoreFile into JSON text and back, and single values into tagged entries. On reading,
 * the text passes a nesting check, the parser and problemWith, and one failure marks the whole
 * file corrupt with empty values. On writing, a corrupt original is moved aside first, then the
 * document replaces the path atomically. makeEntry produces the entry shape that isValidEntry
 * accepts and readEntry unpacks without checking, so a new type tag has to be added to all three,
 * and to describeEntry.
 */
#include "engine/storage/store_file.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/core/files.h"
#include "engine/core/json_file.h"
#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"

namespace eng {
namespace {

using nlohmann::json;

constexpr int kVersion = 1;

bool isInt32(const json& v) {
  // The parser stores numbers without a minus sign as unsigned, so these are compared as such:
  // 2147483647 passes, 2147483648 does not.
  if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<std::int32_t>::max();
  if (!v.is_number_integer()) return false;
  const auto i = v.get<std::int64_t>();
  return i >= std::numeric_limits<std::int32_t>::min() && i <= std::numeric_limits<std::int32_t>::max();
}

bool isFloat32(const json& v) {
  // Tested as a double, so 1e39 is refused here instead of overflowing when readEntry takes it as
  // a float; whole numbers pass too.
  return v.is_number() && std::fabs(v.get<double>()) <= std::numeric_limits<float>::max();
}

bool isStringList(const json& v) {
  if (!v.is_array()) return false;
  for (const json& s : v)
    if (!s.is_string()) return false;
  return true;
}

bool isValidEntry(const json& entry) {
  if (!entry.is_object() || entry.size() != 1) return false;
  const auto first = entry.begin();
  const std::string& tag = first.key();
  const json& v = first.value();
  if (tag == "bool") return v.is_boolean();
  if (tag == "int") return isInt32(v);
  if (tag == "float") return isFloat32(v);
  if (tag == "string") return v.is_string();
  if (tag == "strings") return isStringList(v);
  return tag == "json";
}

// Why the document cannot be used, or empty when it is fine.
std::string problemWith(const json& doc) {
  if (!doc.is_object()) return "not a JSON object";
  const auto version = doc.find("version");
  if (version == doc.end() || !version->is_number_integer() || version->get<int>() != kVersion)
    return "missing or unsupported version";
  const auto values = doc.find("values");
  if (values == doc.end() || !values->is_object()) return "no values object";
  for (const auto& [key, entry] : values->items())
    if (!isValidEntry(entry)) return "bad entry \"" + key + "\"";
  return {};
}

// The double whose shortest decimal form is the float's own (0.1f is written
// as 0.1, not 0.10000000149011612), when that still reads back as the same,
// in-range float (the shortest form of FLT_MAX lies just above it).
double readableDouble(float f) {
  // For 0.1f the text is "0.1", which parses to the double 0.1 and casts back to the same float,
  // so 0.1 is kept. The range test comes first and matters: a value just above FLT_MAX would fail
  // isFloat32 on the next read and make the whole file unreadable.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, f).ptr;
  double d = 0;
  std::from_chars(text, end, d);
  const bool same = std::fabs(d) <= std::numeric_limits<float>::max() && static_cast<float>(d) == f;
  return same ? d : static_cast<double>(f);
}

StoreFile unreadable(const std::filesystem::path& path, const std::string& why) {
  logWarning(path.string() + ": unreadable (" + why + "); reading it as empty and keeping it aside as " +
             path.filename().string() + ".corrupt before it is replaced");
  // Only the flags record the problem; the file itself is not moved until something writes or
  // deletes it.
  StoreFile file;
  file.onDisk = true;
  file.corrupt = true;
  return file;
}

// "<file>.corrupt", or "<file>.corrupt.2", ".3" ... when earlier ones are
// taken: a second unreadable file never replaces the first one kept.
std::optional<std::filesystem::path> freeAsideName(const std::filesystem::path& path) {
  constexpr int kMaxKept = 1000;
  for (int n = 1; n <= kMaxKept; ++n) {
    std::filesystem::path aside = path;
    aside += n == 1 ? std::string(".corrupt") : ".corrupt." + std::to_string(n);
    std::error_code ec;
    // A failed lookup counts as taken, so a name is returned only when it is known to be free.
    if (!std::filesystem::exists(aside, ec) && !ec) return aside;
  }
  return std::nullopt;
}

}  // namespace

StoreFile readStoreFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) return {};
  const auto bytes = readWholeFile(path);
  if (!bytes) return unreadable(path, "cannot be read");
  // Deeper nesting is no file of ours, and every later walk over it (the
  // writer's too) would recurse once per level.
  if (!jsonNestingWithin(*bytes)) return unreadable(path, "nested too deeply");
  json doc;
  try {
    doc = json::parse(*bytes);
    if (const std::string problem = problemWith(doc); !problem.empty()) return unreadable(path, problem);
  } catch (const json::exception& e) {
    // Parse errors, and numbers out of range such as 1e400, alike.
    return unreadable(path, e.what());
  }
  StoreFile file;
  file.values = std::move(doc["values"]);
  file.onDisk = true;
  return file;
}

bool keepUnreadableAside(const std::filesystem::path& path) {
  std::error_code ec;
  const std::optional<std::filesystem::path> aside = freeAsideName(path);
  if (aside) std::filesystem::rename(path, *aside, ec);
  if (!aside || (ec && ec != std::errc::no_such_file_or_directory)) {
    logError("cannot keep " + path.string() + " aside (" + (aside ? ec.message() : "too many kept already") +
             "); not replacing it");
    return false;
  }
  return true;
}

bool writeStoreFile(const std::filesystem::path& path, StoreFile& file) {
  std::error_code ec;
  // The error is not examined: a folder that is really missing makes the write below fail and be
  // logged.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  if (file.corrupt) {
    // If the original cannot be moved, nothing is written and dirty stays as it was. Once moved,
    // the flag is cleared at once, since a retry after a failed write has no unreadable original
    // left at path.
    if (!keepUnreadableAside(path)) return false;
    file.corrupt = false;
  }
  const json doc = {{"version", kVersion}, {"values", file.values}};
  // Compact: indenting a deep value costs its depth in spaces on every line.
  // Strings that are not valid UTF-8 are written with replacement characters
  // rather than failing the whole save.
  if (!writeFileAtomically(path, doc.dump(-1, ' ', false, json::error_handler_t::replace) + "\n")) return false;
  file.onDisk = true;
  file.dirty = false;
  return true;
}

std::optional<json> makeEntry(const SaveValue& value) {
  return std::visit(
      [](const auto& v) -> std::optional<json> {
        using T = std::decay_t<decltype(v)>;
        // The exact type picks the tag, so true becomes {"bool": true} and not an int of 1.
        if constexpr (std::is_same_v<T, bool>) return json{{"bool", v}};
        if constexpr (std::is_same_v<T, int>) return json{{"int", v}};
        if constexpr (std::is_same_v<T, float>) {
          if (!std::isfinite(v)) return std::nullopt;
          return json{{"float", readableDouble(v)}};
        }
        if constexpr (std::is_same_v<T, std::string>) return json{{"string", v}};
        if constexpr (std::is_same_v<T, std::vector<std::string>>) return json{{"strings", v}};
      },
      value);
}

std::optional<SaveValue> readEntry(const json& values, const std::string& key) {
  const auto it = values.find(key);
  if (it == values.end()) return std::nullopt;
  // The first member is taken unchecked: entries come from a file that passed problemWith, or from
  // makeEntry or putJson, and all have exactly one tag.
  const auto first = it->begin();
  const std::string& tag = first.key();
  const json& v = first.value();
  if (tag == "bool") return v.get<bool>();
  if (tag == "int") return v.get<int>();
  if (tag == "float") return v.get<float>();
  if (tag == "string") return v.get<std::string>();
  if (tag == "strings") return v.get<std::vector<std::string>>();
  // A "json" entry ends up here, so readChecked reports a typed read of it as a wrong type rather
  // than a missing key.
  return std::nullopt;
}

std::string describeEntry(const json& values, const std::string& key) {
  const auto it = values.find(key);
  if (it == values.end() || !it->is_object() || it->empty()) return "nothing readable";
  const std::string& tag = it->begin().key();
  if (tag == "bool") return "true or false";
  if (tag == "int") return "a whole number";
  if (tag == "float") return "a number";
  if (tag == "string") return "a text";
  if (tag == "strings") return "a list of texts";
  if (tag == "json") return "saved state";
  return "an unknown kind of value";
}

void reportWrongType(const StoreFile& file, std::string_view fileName, const std::string& key, const char* wanted) {
  // insert reports false for a key already in the set, so one warning covers the key even if it is
  // later asked for as another type; the set starts empty again when the StoreFile is replaced.
  if (!file.wrongTypeReported.insert(key).second) return;
  logWarning(std::string(fileName) + ": \"" + key + "\" holds " + describeEntry(file.values, key) + ", not " + wanted +
             "; read as its default");
}

}  // namespace eng
