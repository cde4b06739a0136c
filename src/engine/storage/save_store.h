#pragma once
// The game's save store: typed values under string keys, kept in named files
// (the game keeps lasting progress in one and the current run in another)
// inside one directory. See store_file.h for the byte format.
//
// Each file is read once, on first use, and then served from memory; every
// change is written straight through with an atomic replace, so a crash leaves
// either the old or the new file. A full save touches hundreds of keys, so it
// opens a Batch: the files it touches are then written once, when it closes.
// Only one SaveStore should own a directory at a time, since each caches what
// it read.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/storage/store_file.h"

namespace eng {

class SaveStore {
 public:
  // Defers writes while alive; the outermost one to close writes every file
  // touched meanwhile, each once. Must not outlive its store.
  class [[nodiscard]] Batch {
   public:
    explicit Batch(SaveStore& store);
    Batch(Batch&& other) noexcept;
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;
    Batch& operator=(Batch&&) = delete;
    ~Batch();

   private:
    SaveStore* store_;
  };

  // Creates directory when missing and clears the temporaries that killed
  // writes left in it. Keys given without a file go to defaultFile.
  SaveStore(std::filesystem::path directory, std::string defaultFile);

  const std::filesystem::path& directory() const { return directory_; }
  const std::string& defaultFile() const { return defaultFile_; }

  Batch batch() { return Batch(*this); }

  // A float that is NaN or infinite is refused with an error (the key keeps its old value).
  void put(const std::string& key, const SaveValue& value);
  void put(const std::string& key, const SaveValue& value, const std::string& file);

  // Missing file or key, or a value of another type, gives def. An int reads as a float.
  bool getBool(const std::string& key, bool def) const;
  int getInt(const std::string& key, int def) const;
  float getFloat(const std::string& key, float def) const;
  std::string getString(const std::string& key, const std::string& def) const;
  std::vector<std::string> getStrings(const std::string& key, const std::vector<std::string>& def) const;
  bool getBool(const std::string& key, const std::string& file, bool def) const;
  int getInt(const std::string& key, const std::string& file, int def) const;
  float getFloat(const std::string& key, const std::string& file, float def) const;
  std::string getString(const std::string& key, const std::string& file, const std::string& def) const;
  std::vector<std::string> getStrings(const std::string& key, const std::string& file,
                                      const std::vector<std::string>& def) const;
  // getBool(key, "File.es3") would otherwise quietly read as getBool(key, true).
  bool getBool(const std::string& key, const char* file) const = delete;

  // A component's saved state. getJson gives nothing for a missing key or a typed value.
  void putJson(const std::string& key, nlohmann::json value, const std::string& file);
  std::optional<nlohmann::json> getJson(const std::string& key, const std::string& file) const;

  bool keyExists(const std::string& key) const;
  bool keyExists(const std::string& key, const std::string& file) const;
  std::vector<std::string> keys(const std::string& file) const;  // sorted
  // True when the file is on disk, or will be once the open batch closes.
  bool fileExists(const std::string& file) const;
  // Removes the file at once, batch or not; later puts start it afresh. A
  // file that was unreadable is kept aside as NAME.corrupt instead.
  void deleteFile(const std::string& file);
  void deleteKey(const std::string& key, const std::string& file);
  /// Writes that failed (each logged as it happened): a full or read-only disk.
  int failedWrites() const { return failedWrites_; }

 private:
  template <class T>
  T get(const std::string& key, const std::string& file, T def) const;
  // The cached file, read on first use; nothing for a rejected name.
  StoreFile* load(const std::string& file) const;
  void changed(const std::string& file, StoreFile& cached);
  void endBatch();
  void write(const std::string& file, StoreFile& cached);

  std::filesystem::path directory_;
  std::string defaultFile_;
  mutable std::map<std::string, StoreFile, std::less<>> files_;
  int openBatches_ = 0;
  int failedWrites_ = 0;
};

}  // namespace eng
