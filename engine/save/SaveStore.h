#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/app/App.h"
#include "engine/base/Status.h"
#include "engine/save/AlternatingFile.h"
#include "engine/save/CheckedDecode.h"
#include "engine/save/SaveType.h"

namespace engine {

// A save file that was unreadable and has been moved out of the way.
struct CorruptSave {
  std::string file;                 // the save file's name as the game gave it
  std::filesystem::path asidePath;  // where its bytes now are, unchanged
  std::string reason;
};

// Key-value save files in one data directory: files by name (for example "university1") plus the
// default file. Each file holds one JSON document {key: {"type": tag, "value": value}}, kept as
// the two copies of an AlternatingFile named "<name>.sav" and "<name>.sav.alt". A file is read
// once, on first use; the store keeps each key's text, so a save encodes only its own key, and
// the value a save was given or a load decoded, until the key or its file changes. Loads return an
// independent copy (LoadShared hands out the kept one). Every change is on disk before the call
// returns, or it is reported and not made. A file that cannot be read is moved aside, reported,
// and then reads as empty.
class SaveStore : public AppService {
 public:
  using CorruptHandler = std::function<void(const CorruptSave&)>;

  static constexpr const char* kDefaultFile = "default";  // what an empty file name means
  static constexpr const char* kExtension = ".sav";

  // Removes the temp files an earlier version of the store could leave behind after a crash.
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
    // Every saved type writes all its fields, so the value given is what a load would decode:
    // later readers share a copy of it instead of parsing the text back.
    return StoreEntry(file, key, SaveType<T>::Tag(), json, std::make_shared<const T>(value), &typeid(T));
  }

  // A text literal is saved as a string.
  Status Save(const std::string& key, const char* value, const std::string& file = {}) {
    return Save(key, std::string(value), file);
  }

  template <class T>
  Result<T> Load(const std::string& key, const std::string& file = {}) {
    Result<std::shared_ptr<const T>> shared = LoadShared<T>(key, file);
    if (!shared) return Result<T>::Fail(shared.status());
    return Result<T>::Ok(T(*shared.value()));
  }

  // The store's own decoded value, shared and never changed: a reader that only looks at a key
  // saves the copy. A later save of the key gives later readers a new value; this one stays.
  template <class T>
  Result<std::shared_ptr<const T>> LoadShared(const std::string& key, const std::string& file = {}) {
    using Shared = Result<std::shared_ptr<const T>>;
    Result<Entry*> found = FindEntry(file, key, SaveType<T>::Tag());
    if (!found) return Shared::Fail(found.status());
    Entry& entry = *found.value();
    if (entry.decodedType && *entry.decodedType == typeid(T)) {
      return Shared::Ok(std::static_pointer_cast<const T>(entry.decoded));
    }
    Result<T> decoded = DecodeChecked<T>(ParseValue(entry));
    if (!decoded) return Shared::Fail(ErrorCode::BadValue, Where(key, file) + ": " + decoded.error());
    auto shared = std::make_shared<const T>(std::move(decoded).value());
    entry.decoded = shared;
    entry.decodedType = &typeid(T);
    return Shared::Ok(std::move(shared));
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

  // Where the bytes of every later write go (tests make the disk refuse with it).
  void SetWriter(AlternatingFile::Writer writer) { writer_ = std::move(writer); }

  // True for a name that stays inside the data directory ("" means the default file).
  static bool IsValidFileName(const std::string& file);
  std::filesystem::path PathOf(const std::string& file) const;

 private:
  struct Entry {
    std::string tag;       // empty when the stored member is not {"type": ..., "value": ...}
    std::string fragment;  // the member as written: "key":{"type":...,"value":...}
    size_t valueAt = 0;    // where the value's text starts; it ends before the closing brace
    std::shared_ptr<const void> decoded;  // the value a load decoded, until the key changes
    const std::type_info* decodedType = nullptr;
  };
  struct OpenFile {
    explicit OpenFile(std::filesystem::path path) : disk(std::move(path)) {}
    AlternatingFile disk;
    std::map<std::string, Entry> entries;  // sorted: the file lists its keys in order
    bool onDisk = false;
    bool writable = true;  // false while a corrupt file could not be moved aside
  };

  static Entry MakeEntry(const std::string& key, const std::string& tag, std::string_view valueText);
  static nlohmann::json ParseValue(const Entry& entry);
  static std::string Where(const std::string& key, const std::string& file);

  Result<OpenFile*> Open(const std::string& file);
  Status ReadEntries(const std::string& payload, OpenFile& open);
  void ReportCorrupt(const std::string& file, OpenFile& open, const std::string& reason);
  Status StoreEntry(const std::string& file, const std::string& key, const std::string& tag,
                    const nlohmann::json& value, std::shared_ptr<const void> decoded,
                    const std::type_info* decodedType);
  Status Write(OpenFile& open);
  Result<Entry*> FindEntry(const std::string& file, const std::string& key, const std::string& tag);

  std::filesystem::path dataDir_;
  std::map<std::string, OpenFile> files_;  // by normalised name
  AlternatingFile::Writer writer_ = AlternatingFile::DiskWriter;
  std::string payload_;  // reused from write to write
  CorruptHandler corruptHandler_;
  std::vector<CorruptSave> corruptReports_;
};

}  // namespace engine
