#pragma once

#include "engine/app/App.h"
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/base/Status.h"
#include "engine/save/SaveType.h"

namespace engine {

// A save file that was unreadable and has been moved out of the way.
struct CorruptSave {
  std::string file;                 // the save file's name as the game gave it
  std::filesystem::path asidePath;  // where its bytes now are, unchanged
  std::string reason;
};

// Key-value save files in one data directory: files by name (for example "university1") plus the
// default file. Each file is one JSON document {key: {"type": tag, "value": value}} named
// "<name>.sav". A file is parsed once, on first use; loads are served from memory and return an
// independent copy. Every change is on disk before the call returns, or it is reported and not
// made. A file that cannot be parsed is moved aside, reported, and then reads as empty.
class SaveStore : public AppService {
 public:
  using CorruptHandler = std::function<void(const CorruptSave&)>;

  static constexpr const char* kDefaultFile = "default";  // what an empty file name means
  static constexpr const char* kExtension = ".sav";

  explicit SaveStore(std::filesystem::path dataDir);
  // The App's own, in its data directory: App::Service<SaveStore>().
  explicit SaveStore(App& app) : SaveStore(app.options().dataDir) {}

  template <class T>
  Status Save(const std::string& key, const T& value, const std::string& file = {}) {
    nlohmann::json json;
    try {
      json = value;
    } catch (const std::exception& e) {
      return Status::Fail(ErrorCode::BadValue, "cannot store " + key + ": " + e.what());
    }
    return StoreEntry(file, key, SaveType<T>::Tag(), std::move(json));
  }

  // A text literal is saved as a string.
  Status Save(const std::string& key, const char* value, const std::string& file = {}) {
    return Save(key, std::string(value), file);
  }

  template <class T>
  Result<T> Load(const std::string& key, const std::string& file = {}) {
    Result<const nlohmann::json*> entry = FindEntry(file, key, SaveType<T>::Tag());
    if (!entry) return Result<T>::Fail(entry.status());
    try {
      return Result<T>::Ok(entry.value()->template get<T>());
    } catch (const std::exception& e) {
      return Result<T>::Fail(ErrorCode::BadValue, "cannot read " + key + ": " + e.what());
    }
  }

  // False also when the file name is refused or the file cannot be read.
  bool KeyExists(const std::string& key, const std::string& file = {});
  // Deleting an absent key succeeds without writing.
  Status DeleteKey(const std::string& key, const std::string& file = {});
  bool FileExists(const std::string& file = {});
  Status DeleteFile(const std::string& file = {});

  // Called once for every corrupt file found from now on; the reports are also kept.
  void SetCorruptHandler(CorruptHandler handler) { corruptHandler_ = std::move(handler); }
  const std::vector<CorruptSave>& CorruptReports() const { return corruptReports_; }

  // True for a name that stays inside the data directory ("" means the default file).
  static bool IsValidFileName(const std::string& file);
  std::filesystem::path PathOf(const std::string& file) const;

 private:
  struct OpenFile {
    nlohmann::json document = nlohmann::json::object();
    bool onDisk = false;
    bool writable = true;  // false while a corrupt file could not be moved aside
  };

  Result<OpenFile*> Open(const std::string& file);
  OpenFile ReadFile(const std::string& file, const std::filesystem::path& path);
  void ReportCorrupt(const std::string& file, const std::filesystem::path& path, OpenFile& open,
                     const std::string& reason);
  Status StoreEntry(const std::string& file, const std::string& key, std::string tag,
                        nlohmann::json value);
  Status Write(const std::string& file, OpenFile& open);
  Result<const nlohmann::json*> FindEntry(const std::string& file, const std::string& key,
                                              const std::string& tag);

  std::filesystem::path dataDir_;
  std::map<std::string, OpenFile> files_;  // by normalised name
  CorruptHandler corruptHandler_;
  std::vector<CorruptSave> corruptReports_;
};

}  // namespace engine
