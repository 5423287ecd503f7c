#include "engine/save/SaveStore.h"

#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/save/DurableFile.h"

namespace engine {

namespace {

const std::string& NameOrDefault(const std::string& file) {
  static const std::string defaultName = SaveStore::kDefaultFile;
  return file.empty() ? defaultName : file;
}

// JSON text has no NaN or infinity (nlohmann would write null), so such a value could not be
// read back; refuse it before it reaches the disk.
bool AllNumbersFinite(const nlohmann::json& value) {
  if (value.is_number_float()) return std::isfinite(value.get<double>());
  if (value.is_structured()) {
    for (const auto& item : value) {
      if (!AllNumbersFinite(item)) return false;
    }
  }
  return true;
}

bool IsWellFormedEntry(const nlohmann::json& entry) {
  return entry.is_object() && entry.contains("type") && entry.at("type").is_string() &&
         entry.contains("value");
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

bool SaveStore::IsValidFileName(const std::string& file) {
  if (file.empty()) return true;
  return file.front() != '.' && file.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
         file.find("..") == std::string::npos;
}

std::filesystem::path SaveStore::PathOf(const std::string& file) const {
  return dataDir_ / (NameOrDefault(file) + kExtension);
}

bool SaveStore::KeyExists(const std::string& key, const std::string& file) {
  Result<OpenFile*> open = Open(file);
  return open && open.value()->document.contains(key);
}

bool SaveStore::FileExists(const std::string& file) {
  Result<OpenFile*> open = Open(file);
  return open && open.value()->onDisk;
}

Status SaveStore::DeleteKey(const std::string& key, const std::string& file) {
  Result<OpenFile*> open = Open(file);
  if (!open) return open.status();
  OpenFile& target = *open.value();
  auto found = target.document.find(key);
  if (found == target.document.end()) return Status::Ok();
  if (!target.writable) {
    return Status::Fail(ErrorCode::Io, "save file " + NameOrDefault(file) + " is damaged and left alone");
  }
  nlohmann::json previous = std::move(*found);
  target.document.erase(found);
  Status status = Write(file, target);
  if (!status) target.document[key] = std::move(previous);
  return status;
}

Status SaveStore::DeleteFile(const std::string& file) {
  // Opening first moves a corrupt file aside, so deleting a slot never destroys damaged bytes.
  Result<OpenFile*> open = Open(file);
  if (!open) return open.status();
  OpenFile& target = *open.value();
  if (!target.writable) {
    return Status::Fail(ErrorCode::Io, "save file " + NameOrDefault(file) + " is damaged and left alone");
  }
  std::string error;
  if (!DurableFile::Remove(PathOf(file), error)) return Status::Fail(ErrorCode::Io, error);
  target = OpenFile{};
  return Status::Ok();
}

Result<SaveStore::OpenFile*> SaveStore::Open(const std::string& file) {
  if (!IsValidFileName(file)) {
    return Result<OpenFile*>::Fail(ErrorCode::BadPath, "save file name refused: " + file);
  }
  const std::string& name = NameOrDefault(file);
  auto cached = files_.find(name);
  if (cached != files_.end()) return Result<OpenFile*>::Ok(&cached->second);

  std::string bytes;
  std::string error;
  const std::filesystem::path path = PathOf(file);
  OpenFile open;
  switch (DurableFile::Read(path, bytes, error)) {
    case DurableFile::ReadOutcome::Failed:
      // Not cached: the next access tries again, and nothing overwrites the unread file.
      return Result<OpenFile*>::Fail(ErrorCode::Io, error);
    case DurableFile::ReadOutcome::Absent:
      break;
    case DurableFile::ReadOutcome::Read: {
      nlohmann::json document = nlohmann::json::parse(bytes, nullptr, /*allow_exceptions=*/false);
      if (document.is_object()) {
        open.document = std::move(document);
        open.onDisk = true;
      } else {
        ReportCorrupt(name, path, open,
                      document.is_discarded() ? "not valid JSON" : "not a JSON object");
      }
      break;
    }
  }
  auto inserted = files_.emplace(name, std::move(open)).first;
  return Result<OpenFile*>::Ok(&inserted->second);
}

void SaveStore::ReportCorrupt(const std::string& file, const std::filesystem::path& path,
                              OpenFile& open, const std::string& reason) {
  CorruptSave report{file, {}, reason};
  std::string error;
  report.asidePath = DurableFile::MoveAside(path, error);
  if (report.asidePath.empty()) {
    // The damaged bytes stay where they are, and no save may replace them.
    open.writable = false;
    report.reason += "; " + error;
  }
  corruptReports_.push_back(report);
  if (corruptHandler_) corruptHandler_(report);
}

Status SaveStore::StoreEntry(const std::string& file, const std::string& key, std::string tag,
                                 nlohmann::json value) {
  if (!AllNumbersFinite(value)) {
    return Status::Fail(ErrorCode::BadValue, "cannot store " + key + ": not a finite number");
  }
  Result<OpenFile*> open = Open(file);
  if (!open) return open.status();
  OpenFile& target = *open.value();
  if (!target.writable) {
    return Status::Fail(ErrorCode::Io, "save file " + NameOrDefault(file) + " is damaged and left alone");
  }

  std::optional<nlohmann::json> previous;
  auto found = target.document.find(key);
  if (found != target.document.end()) previous = std::move(*found);

  nlohmann::json entry = nlohmann::json::object();
  entry["type"] = std::move(tag);
  entry["value"] = std::move(value);
  target.document[key] = std::move(entry);

  Status status = Write(file, target);
  if (!status) {
    // Memory must not hold a value the disk does not.
    if (previous) {
      target.document[key] = std::move(*previous);
    } else {
      target.document.erase(key);
    }
  }
  return status;
}

Status SaveStore::Write(const std::string& file, OpenFile& open) {
  std::string bytes;
  try {
    bytes = open.document.dump();
  } catch (const nlohmann::json::exception& e) {
    // Text that is not UTF-8 cannot be written as JSON.
    return Status::Fail(ErrorCode::BadValue, std::string("cannot write save file: ") + e.what());
  }
  std::error_code ec;
  std::filesystem::create_directories(dataDir_, ec);
  if (ec) {
    return Status::Fail(ErrorCode::Io, "cannot create " + dataDir_.string() + ": " + ec.message());
  }
  std::string error;
  if (!DurableFile::Replace(PathOf(file), bytes, error)) return Status::Fail(ErrorCode::Io, error);
  open.onDisk = true;
  return Status::Ok();
}

Result<const nlohmann::json*> SaveStore::FindEntry(const std::string& file, const std::string& key,
                                                       const std::string& tag) {
  using Found = Result<const nlohmann::json*>;
  Result<OpenFile*> open = Open(file);
  if (!open) return Found::Fail(open.status());
  const nlohmann::json& document = open.value()->document;
  auto found = document.find(key);
  if (found == document.end()) {
    return Found::Fail(ErrorCode::AbsentKey, "no key " + key + " in save file " + NameOrDefault(file));
  }
  if (!IsWellFormedEntry(*found)) {
    return Found::Fail(ErrorCode::BadValue, "key " + key + " in save file " + NameOrDefault(file) +
                                                 " has no type and value");
  }
  const std::string& stored = found->at("type").get_ref<const std::string&>();
  if (stored != tag) {
    return Found::Fail(ErrorCode::WrongType, "key " + key + " holds " + stored + ", not " + tag);
  }
  return Found::Ok(&found->at("value"));
}

}  // namespace engine
