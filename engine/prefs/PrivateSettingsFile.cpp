/*
 * Reads and replaces a JSON object file through DurableFile, and keeps a random hex secret in one
 * of its members. EnsureHexSecret reads the whole object, returns a well-formed secret as it is,
 * or else draws one, adds it to the object and writes everything back. A failed read stops it
 * before any write, so a file that cannot be parsed is not replaced.
 */
#include "engine/prefs/PrivateSettingsFile.h"
#include "engine/base/JsonParse.h"

#include <sys/stat.h>

#include <openssl/rand.h>

#include <vector>

#include "engine/save/DurableFile.h"

namespace engine {

Result<nlohmann::json> PrivateSettingsFile::Read(const std::filesystem::path& path) {
  std::string bytes, error;
  switch (DurableFile::Read(path, bytes, error)) {
    case DurableFile::ReadOutcome::Absent:
      return nlohmann::json::object();
    case DurableFile::ReadOutcome::Failed:
      return Result<nlohmann::json>::Fail(ErrorCode::Io, error);
    case DurableFile::ReadOutcome::Read:
      break;
  }
  Result<nlohmann::json> doc = ParseJson(bytes);
  // The error names only the path, so no content of the file gets into the message.
  if (!doc || !doc->is_object())
    return Result<nlohmann::json>::Fail(ErrorCode::Format, path.string() + " is not a JSON object");
  return doc;
}

Status PrivateSettingsFile::Write(const std::filesystem::path& path, const nlohmann::json& object) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  // ec stays clear when the path has no parent folder, so a bare file name passes this check.
  if (ec) return Status::Fail(ErrorCode::Io, "cannot create " + path.parent_path().string() + ": " + ec.message());
  std::string error;
  if (!DurableFile::Replace(path, object.dump(2) + "\n", error, 0600)) return Status::Fail(ErrorCode::Io, error);
  return Status::Ok();
}

bool PrivateSettingsFile::IsLowerHex(const std::string& text, std::size_t digits) {
  if (text.size() != digits) return false;
  for (char c : text)
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
  return true;
}

Result<std::string> PrivateSettingsFile::EnsureHexSecret(const std::filesystem::path& path, const std::string& member,
                                                         std::size_t hexDigits) {
  Result<nlohmann::json> read = Read(path);
  if (!read) return Result<std::string>::Fail(read.status());
  nlohmann::json doc = std::move(read).value();
  auto it = doc.find(member);
  // A value of another type, of the wrong length or with uppercase digits counts as missing and is
  // replaced.
  if (it != doc.end() && it->is_string() && IsLowerHex(it->get<std::string>(), hexDigits)) {
    // An older copy may have been written with looser bits.
    ::chmod(path.c_str(), 0600);
    return it->get<std::string>();
  }
  // Rounds up for odd lengths: 5 digits take 3 bytes, which give 6 characters, and the resize
  // below cuts them to 5.
  std::vector<unsigned char> bytes((hexDigits + 1) / 2);
  if (RAND_bytes(bytes.data(), static_cast<int>(bytes.size())) != 1)
    return Result<std::string>::Fail(ErrorCode::Io, "the secure random source failed");
  static constexpr char kHex[] = "0123456789abcdef";
  std::string secret;
  for (unsigned char b : bytes) {
    // High half first, so the byte 0xA7 becomes "a7".
    secret += kHex[b >> 4];
    secret += kHex[b & 15];
  }
  secret.resize(hexDigits);
  doc[member] = secret;
  // The secret is handed out only once it is stored; otherwise the next call would draw a
  // different one.
  if (Status written = Write(path, doc); !written) return Result<std::string>::Fail(written);
  return secret;
}

}  // namespace engine
