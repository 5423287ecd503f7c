/*
 * Keeps each save file in memory as a sorted map from key to its JSON text and writes the whole
 * file out again on every change. Each access goes through Open, which reads a file on first use,
 * caches it and sets corrupt content aside. A save turns one value into a fragment, puts it in the
 * map and lets Write join all fragments; a load finds the entry and parses only that fragment's
 * value. Changes to the map are undone when the write fails, so memory and disk agree.
 */
#include "engine/save/SaveStore.h"
#include "engine/base/JsonParse.h"

#include <cmath>
#include <optional>
#include <system_error>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {

// The empty name and "default" give the same string, so both reach one cached file. The default is
// static because a reference to it is returned.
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

// Used when the corrupt file could not be moved aside, where a write would destroy the bytes still
// in place.
Status Damaged(const std::string& file) {
  return Status::Fail(ErrorCode::Io, "save file " + NameOrDefault(file) + " is damaged and left alone");
}

// Versions before the two-copy files replaced a file through "<name>.sav.tmp".
void RemoveLeftoverTempFiles(const std::filesystem::path& dataDir) {
  std::error_code ec;
  // With the error_code overloads a data directory that does not exist yet just ends the loop
  // instead of throwing.
  for (std::filesystem::directory_iterator it(dataDir, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (!name.ends_with(std::string(SaveStore::kExtension) + ".tmp")) continue;
    std::error_code removed;
    if (!std::filesystem::remove(it->path(), removed)) {
      Log::Warn("cannot remove leftover ", it->path().string(), ": ", removed.message());
    }
  }
}

}  // namespace

SaveStore::SaveStore(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {
  RemoveLeftoverTempFiles(dataDir_);
}

bool SaveStore::IsValidFileName(const std::string& file) {
  if (file.empty()) return true;
  // The explicit length 3 keeps the zero byte in the set; without it the string would end before
  // that byte, and a name containing one would pass.
  return file.front() != '.' && file.find_first_of(std::string("/\\\0", 3)) == std::string::npos &&
         file.find("..") == std::string::npos;
}

std::filesystem::path SaveStore::PathOf(const std::string& file) const {
  return dataDir_ / (NameOrDefault(file) + kExtension);
}

std::string SaveStore::Where(const std::string& key, const std::string& file) {
  return "key " + key + " in save file " + NameOrDefault(file);
}

// Key "hp", tag "int" and text "7" give "hp":{"type":"int","value":7}, with valueAt 27. Key and
// tag go through dump() so that quotes and control characters in them are escaped.
SaveStore::Entry SaveStore::MakeEntry(const std::string& key, const std::string& tag,
                                      std::string_view valueText) {
  Entry entry;
  entry.tag = tag;
  entry.fragment = nlohmann::json(key).dump();
  entry.fragment += R"(:{"type":)";
  entry.fragment += nlohmann::json(tag).dump();
  entry.fragment += R"(,"value":)";
  entry.valueAt = entry.fragment.size();
  entry.fragment += valueText;
  entry.fragment += '}';
  return entry;
}

nlohmann::json SaveStore::ParseValue(const Entry& entry) {
  // Takes what lies between valueAt and the closing brace. In a 29-character fragment with valueAt
  // 27 that is 29 - 27 - 1 = 1 character. An entry without a tag has no valueAt set, so FindEntry
  // has to filter those out first.
  const std::string_view text =
      std::string_view(entry.fragment).substr(entry.valueAt, entry.fragment.size() - entry.valueAt - 1);
  return nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
}

bool SaveStore::KeyExists(const std::string& key, const std::string& file) {
  Result<OpenFile*> open = Open(file);
  // Also true for a member without type and value, although a load of it fails with BadValue.
  return open && open.value()->entries.contains(key);
}

bool SaveStore::FileExists(const std::string& file) {
  Result<OpenFile*> open = Open(file);
  // Tells whether the file is stored, not whether it has keys: it stays true after the last key is
  // deleted, and is false for a corrupt file that reads as empty.
  return open && open.value()->onDisk;
}

Status SaveStore::DeleteKey(const std::string& key, const std::string& file) {
  Result<OpenFile*> open = Open(file);
  if (!open) return open.status();
  OpenFile& target = *open.value();
  auto found = target.entries.find(key);
  if (found == target.entries.end()) return Status::Ok();
  if (!target.writable) return Damaged(file);
  // Write builds the file from the map, so the entry has to leave the map first; it is kept here
  // to be put back if the write fails.
  Entry previous = std::move(found->second);
  target.entries.erase(found);
  Status status = Write(target);
  if (!status) target.entries.emplace(key, std::move(previous));
  return status;
}

Status SaveStore::DeleteFile(const std::string& file) {
  // Opening first moves a corrupt file aside, so deleting a slot never destroys damaged bytes.
  Result<OpenFile*> open = Open(file);
  if (!open) return open.status();
  OpenFile& target = *open.value();
  if (!target.writable) return Damaged(file);
  // Memory is cleared only after the disk removal succeeded, so a failure leaves the loaded
  // entries usable.
  if (Status removed = target.disk.Remove(); !removed) return removed;
  target.entries.clear();
  target.onDisk = false;
  return Status::Ok();
}

Result<SaveStore::OpenFile*> SaveStore::Open(const std::string& file) {
  // Only names that passed the check are ever cached.
  const std::string& name = NameOrDefault(file);
  auto cached = files_.find(name);
  // The pointer stays good while other files are opened, because a std::map does not move its
  // elements on insert.
  if (cached != files_.end()) return Result<OpenFile*>::Ok(&cached->second);
  if (!IsValidFileName(file)) {
    return Result<OpenFile*>::Fail(ErrorCode::BadPath, "save file name refused: " + file);
  }

  OpenFile open(PathOf(file));
  Result<AlternatingFile::Contents> contents = open.disk.Read();
  // Not cached: the next access tries again, and nothing overwrites the unread file.
  if (!contents) return Result<OpenFile*>::Fail(contents.status());
  switch (contents->found) {
    case AlternatingFile::Found::Absent:
      break;
    case AlternatingFile::Found::Damaged:
      // A corrupt file is still cached below, with no entries, so it is reported once and not on
      // every access.
      ReportCorrupt(name, open, contents->reason);
      break;
    case AlternatingFile::Found::Valid:
      if (Status read = ReadEntries(contents->payload, open); !read) {
        ReportCorrupt(name, open, read.message());
      } else {
        open.onDisk = true;
      }
      break;
  }
  auto inserted = files_.emplace(name, std::move(open)).first;
  return Result<OpenFile*>::Ok(&inserted->second);
}

// Both failures return before the first entry is added, so a refused document leaves the map
// empty.
Status SaveStore::ReadEntries(const std::string& payload, OpenFile& open) {
  Result<nlohmann::json> parsed = ParseJson(payload);
  if (!parsed) return parsed.status();
  const nlohmann::json& document = *parsed;
  if (!document.is_object()) return Status::Fail(ErrorCode::Format, "not a JSON object");
  for (auto it = document.begin(); it != document.end(); ++it) {
    if (IsWellFormedEntry(it.value())) {
      open.entries.emplace(it.key(), MakeEntry(it.key(), it.value().at("type").get<std::string>(),
                                               it.value().at("value").dump()));
    } else {
      // Kept as it is, so that a later save does not drop it; a load reports it.
      Entry entry;
      // The tag stays empty, which is how FindEntry recognises such a member.
      entry.fragment = nlohmann::json(it.key()).dump() + ":" + it.value().dump();
      open.entries.emplace(it.key(), std::move(entry));
    }
  }
  return Status::Ok();
}

void SaveStore::ReportCorrupt(const std::string& file, OpenFile& open, const std::string& reason) {
  CorruptSave report{file, {}, reason};
  std::string error;
  report.asidePath = open.disk.MoveAside(error);
  if (report.asidePath.empty()) {
    // The damaged bytes stay where they are, and no save may replace them.
    open.writable = false;
    report.reason += "; " + error;
  }
  // Stored before the handler runs, so the handler already finds the report in CorruptReports.
  corruptReports_.push_back(report);
  if (corruptHandler_) corruptHandler_(report);
}

Status SaveStore::StoreEntry(const std::string& file, const std::string& key, const std::string& tag,
                             const nlohmann::json& value, std::shared_ptr<const void> decoded,
                             const std::type_info* decodedType) {
  // The value is checked and encoded before the file is opened, so one that cannot be stored
  // changes neither memory nor disk.
  if (!AllNumbersFinite(value)) {
    return Status::Fail(ErrorCode::BadValue, "cannot store " + key + ": not a finite number");
  }
  std::string text;
  try {
    text = value.dump();
  } catch (const nlohmann::json::exception& e) {
    // Text that is not UTF-8 cannot be written as JSON.
    return Status::Fail(ErrorCode::BadValue, "cannot store " + key + ": " + e.what());
  }
  Result<OpenFile*> open = Open(file);
  if (!open) return open.status();
  OpenFile& target = *open.value();
  if (!target.writable) return Damaged(file);

  Entry entry = MakeEntry(key, tag, text);
  entry.decoded = std::move(decoded);
  entry.decodedType = decodedType;
  std::optional<Entry> previous;
  // try_emplace finds the key's entry or adds an empty one, and inserted tells which. That decides
  // the undo below: an old entry is moved back, a new one is erased.
  auto [slot, inserted] = target.entries.try_emplace(key);
  if (!inserted) previous = std::move(slot->second);
  slot->second = std::move(entry);

  Status status = Write(target);
  if (!status) {
    // Memory must not hold a value the disk does not.
    if (previous) {
      slot->second = std::move(*previous);
    } else {
      target.entries.erase(slot);
    }
  }
  return status;
}

// Joins fragments that are already encoded, so values of untouched keys are not encoded again. A
// size above 1 means that something follows the opening brace, so the first fragment gets no
// comma.
Status SaveStore::Write(OpenFile& open) {
  payload_.clear();
  payload_ += '{';
  for (const auto& [key, entry] : open.entries) {
    if (payload_.size() > 1) payload_ += ',';
    payload_ += entry.fragment;
  }
  payload_ += '}';
  std::error_code ec;
  // An existing folder is not an error here, so this can run before each write and creates the
  // folder on the first one.
  std::filesystem::create_directories(dataDir_, ec);
  if (ec) {
    return Status::Fail(ErrorCode::Io, "cannot create " + dataDir_.string() + ": " + ec.message());
  }
  if (Status written = open.disk.Write(payload_, writer_); !written) return written;
  open.onDisk = true;
  return Status::Ok();
}

// The checks go from absent key to missing type to other type, so the error code tells the caller
// which it was. The pointer leads into the cached map, which lets LoadShared keep its decoded
// value in the entry.
Result<SaveStore::Entry*> SaveStore::FindEntry(const std::string& file, const std::string& key,
                                               const std::string& tag) {
  using Found = Result<Entry*>;
  Result<OpenFile*> open = Open(file);
  if (!open) return Found::Fail(open.status());
  auto& entries = open.value()->entries;
  auto found = entries.find(key);
  if (found == entries.end()) return Found::Fail(ErrorCode::AbsentKey, "no " + Where(key, file));
  if (found->second.tag.empty()) {
    return Found::Fail(ErrorCode::BadValue, Where(key, file) + " has no type and value");
  }
  if (found->second.tag != tag) {
    return Found::Fail(ErrorCode::WrongType, Where(key, file) + " holds " + found->second.tag + ", not " + tag);
  }
  return Found::Ok(&found->second);
}

}  // namespace engine
