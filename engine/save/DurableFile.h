#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// File operations that survive a crash or power loss at any moment: a reader afterwards finds
// either the old content or the new one, never a mix. Used by the save store and the preferences.
// One process owns a data directory; concurrent writers of one file are not supported.
class DurableFile {
 public:
  enum class ReadOutcome { Read, Absent, Failed };

  // Reads the whole file into `out`. Absent when the file does not exist.
  static ReadOutcome Read(const std::filesystem::path& path, std::string& out, std::string& error);

  // Replaces the file with `bytes`: write a temp file beside it, fsync it, rename it over the old
  // file, fsync the folder. Returns false with `error` set when any step fails. `mode` is the new
  // file's permission bits (0600 for a file holding a secret), set before any byte is written.
  static bool Replace(const std::filesystem::path& path, std::string_view bytes, std::string& error,
                      unsigned mode = 0644);

  // Writes `bytes` over the file from its start in place, cuts what lies beyond, and syncs the
  // data once (and the folder when the file was new). Not atomic: a crash can leave a mix of old
  // and new bytes, so callers keep another copy (see AlternatingFile).
  static bool Overwrite(const std::filesystem::path& path, std::string_view bytes, std::string& error);

  // Removes the file (absent counts as removed) and makes the removal durable.
  static bool Remove(const std::filesystem::path& path, std::string& error);

  // Moves a damaged file out of the way as "<name>.corrupt-<UTC time>[-n]", never replacing an
  // earlier such file. Returns the new path, or an empty path with `error` set.
  static std::filesystem::path MoveAside(const std::filesystem::path& path, std::string& error);

  // The temp file Replace writes before the rename; a crash can leave it behind, and the next
  // Replace simply overwrites it.
  static std::filesystem::path TempPathFor(const std::filesystem::path& path);
};

}  // namespace engine
