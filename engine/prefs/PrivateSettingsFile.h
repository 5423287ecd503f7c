#pragma once

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Status.h"

namespace engine {

// A small JSON object file that may hold a secret (a signing key): written durably with mode
// 0600, so only the owner can read it. Values are never logged by this class.
class PrivateSettingsFile {
 public:
  // The object in the file; an absent file reads as an empty object. A file that is not a
  // JSON object fails (its bytes are left as they are).
  static Result<nlohmann::json> Read(const std::filesystem::path& path);
  // Replaces the file with `object`, mode 0600, creating the folder when needed.
  static Status Write(const std::filesystem::path& path, const nlohmann::json& object);

  // The secret under `member`: kept when it already holds `hexDigits` lowercase hex digits,
  // otherwise freshly drawn from the system's secure random source and written back (the
  // file's other members stay). The file ends with mode 0600 either way.
  static Result<std::string> EnsureHexSecret(const std::filesystem::path& path, const std::string& member,
                                             std::size_t hexDigits = 32);

  static bool IsLowerHex(const std::string& text, std::size_t digits);
};

}  // namespace engine
