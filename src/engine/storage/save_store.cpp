/*
 * Serves typed values from cached StoreFiles and writes changes back. Every access goes through
 * load, which checks the name and reads the file into files_ the first time. A put or a key
 * deletion edits the cached copy and calls changed, which marks it dirty and writes at once unless
 * a Batch is open. A closing Batch calls endBatch, and the last one out writes whatever is still
 * dirty. Deleting a file bypasses this and acts on the disk straight away.
 */
#include "engine/storage/save_store.h"

#include <system_error>
#include <utility>

#include "engine/core/log.h"
#include "engine/storage/atomic_file.h"

namespace eng {
namespace {

// File names come from game code and sometimes from saved text; none may
// reach outside the save directory.
bool isPlainName(const std::string& file) {
  // Two dots are refused anywhere in the name, so "a..b" fails as well as "../a"; a NUL would end
  // the name early in system calls.
  return !file.empty() && file != "." && file.find_first_of("/\\") == std::string::npos &&
         file.find("..") == std::string::npos && file.find('\0') == std::string::npos;
}

}  // namespace

SaveStore::Batch::Batch(SaveStore& store) : store_(&store) { ++store_->openBatches_; }

// The count is left alone: the new object takes over the unit counted for other, whose null store_
// makes its destructor do nothing.
SaveStore::Batch::Batch(Batch&& other) noexcept : store_(std::exchange(other.store_, nullptr)) {}

SaveStore::Batch::~Batch() {
  if (store_) store_->endBatch();
}

SaveStore::SaveStore(std::filesystem::path directory, std::string defaultFile)
    : directory_(std::move(directory)), defaultFile_(std::move(defaultFile)) {
  std::error_code ec;
  std::filesystem::create_directories(directory_, ec);
  if (ec) logError("cannot create save directory " + directory_.string() + " (" + ec.message() + ")");
  else removeStaleTemporaries(directory_);
}

StoreFile* SaveStore::load(const std::string& file) const {
  if (!isPlainName(file)) {
    logError("save file name \"" + file + "\" rejected: it must be a plain file name");
    return nullptr;
  }
  auto it = files_.find(file);
  // Map nodes stay put when other files are added, so the returned pointer remains good; entries
  // are never erased, only reset.
  if (it == files_.end()) it = files_.emplace(file, readStoreFile(directory_ / file)).first;
  return &it->second;
}

void SaveStore::write(const std::string& file, StoreFile& cached) {
  if (!writeStoreFile(directory_ / file, cached)) ++failedWrites_;
}

void SaveStore::changed(const std::string& file, StoreFile& cached) {
  // Set before writing, so a failed write leaves the file marked and the next change or the next
  // batch to close tries again.
  cached.dirty = true;
  if (openBatches_ == 0) write(file, cached);
}

void SaveStore::endBatch() {
  // With two nested batches the count goes from 2 to 1 and returns; only 1 to 0 reaches the loop.
  if (--openBatches_ > 0) return;
  for (auto& [name, cached] : files_)
    if (cached.dirty) write(name, cached);
}

void SaveStore::put(const std::string& key, const SaveValue& value) { put(key, value, defaultFile_); }

void SaveStore::put(const std::string& key, const SaveValue& value, const std::string& file) {
  StoreFile* cached = load(file);
  if (!cached) return;
  // Built before values is touched, so a refused float leaves the old entry and causes no write.
  std::optional<nlohmann::json> entry = makeEntry(value);
  if (!entry) {
    logError("save key \"" + key + "\" in " + file + ": a NaN or infinite float cannot be saved");
    return;
  }
  cached->values[key] = std::move(*entry);
  changed(file, *cached);
}

void SaveStore::putJson(const std::string& key, nlohmann::json value, const std::string& file) {
  StoreFile* cached = load(file);
  if (!cached) return;
  // The "json" tag keeps a blob apart from typed values: the typed getters give their default for
  // it, and getJson finds it by this tag.
  cached->values[key] = nlohmann::json{{"json", std::move(value)}};
  changed(file, *cached);
}

template <class T>
T SaveStore::get(const std::string& key, const std::string& file, T def) const {
  const StoreFile* cached = load(file);
  return cached ? readChecked<T>(*cached, file, key).value_or(std::move(def)) : def;
}

bool SaveStore::getBool(const std::string& key, bool def) const { return get(key, defaultFile_, def); }
int SaveStore::getInt(const std::string& key, int def) const { return get(key, defaultFile_, def); }
float SaveStore::getFloat(const std::string& key, float def) const { return get(key, defaultFile_, def); }
std::string SaveStore::getString(const std::string& key, const std::string& def) const {
  return get(key, defaultFile_, def);
}
std::vector<std::string> SaveStore::getStrings(const std::string& key, const std::vector<std::string>& def) const {
  return get(key, defaultFile_, def);
}

bool SaveStore::getBool(const std::string& key, const std::string& file, bool def) const { return get(key, file, def); }
int SaveStore::getInt(const std::string& key, const std::string& file, int def) const { return get(key, file, def); }
float SaveStore::getFloat(const std::string& key, const std::string& file, float def) const {
  return get(key, file, def);
}
std::string SaveStore::getString(const std::string& key, const std::string& file, const std::string& def) const {
  return get(key, file, def);
}
std::vector<std::string> SaveStore::getStrings(const std::string& key, const std::string& file,
                                               const std::vector<std::string>& def) const {
  return get(key, file, def);
}

std::optional<nlohmann::json> SaveStore::getJson(const std::string& key, const std::string& file) const {
  const StoreFile* cached = load(file);
  if (!cached) return std::nullopt;
  const auto it = cached->values.find(key);
  if (it == cached->values.end() || !it->contains("json")) return std::nullopt;
  return (*it)["json"];
}

bool SaveStore::keyExists(const std::string& key) const { return keyExists(key, defaultFile_); }

bool SaveStore::keyExists(const std::string& key, const std::string& file) const {
  const StoreFile* cached = load(file);
  return cached && cached->values.contains(key);
}

std::vector<std::string> SaveStore::keys(const std::string& file) const {
  std::vector<std::string> names;
  if (const StoreFile* cached = load(file))
    for (const auto& [key, entry] : cached->values.items()) names.push_back(key);
  return names;
}

bool SaveStore::fileExists(const std::string& file) const {
  const StoreFile* cached = load(file);
  // dirty covers a new file whose first write is still waiting for a batch or has failed.
  return cached && (cached->onDisk || cached->dirty);
}

void SaveStore::deleteFile(const std::string& file) {
  StoreFile* cached = load(file);
  if (!cached) return;
  // An unreadable file is kept aside rather than lost: deleting it is how a
  // new run replaces the old one.
  if (cached->corrupt) {
    // If the rename fails, corrupt stays set, so a later write must still move the original before
    // replacing it.
    if (keepUnreadableAside(directory_ / file)) *cached = StoreFile{};
    return;
  }
  std::error_code ec;
  std::filesystem::remove(directory_ / file, ec);
  // Removing a file that is not there is no error, so one existing only in memory is reset too;
  // clearing dirty keeps a closing batch from writing it back.
  if (ec) {
    logError("cannot delete save file " + (directory_ / file).string() + " (" + ec.message() + ")");
    return;
  }
  *cached = StoreFile{};
}

void SaveStore::deleteKey(const std::string& key, const std::string& file) {
  StoreFile* cached = load(file);
  if (cached && cached->values.erase(key) > 0) changed(file, *cached);
}

}  // namespace eng
