#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "engine/base/Status.h"

namespace engine {

// A file kept as two copies, "<path>" and "<path>.alt", written in turn, so that a durable write
// needs one data sync: the copy not holding the current content is overwritten in place, and a
// crash during that write damages only it while the other still holds the previous content.
// Each copy starts with the line "#save <sequence> <size> <crc32>"; the file's content is the
// payload of the valid copy with the higher sequence. A copy without that line is a file of the
// former single-copy format and counts as sequence 0. One process owns the file.
class AlternatingFile {
 public:
  // Writes bytes over the file at path and makes them durable (DurableFile::Overwrite).
  // Replaceable so that a test can make the disk refuse.
  using Writer = std::function<Status(const std::filesystem::path& path, std::string_view bytes)>;
  static Status DiskWriter(const std::filesystem::path& path, std::string_view bytes);

  enum class Found { Absent, Valid, Damaged };
  struct Contents {
    Found found = Found::Absent;
    std::string payload;  // Valid: the current content
    std::string reason;   // Damaged: why no copy could be used
  };

  explicit AlternatingFile(std::filesystem::path path);

  // Reads both copies and takes the newer valid one as current. An empty copy, or a damaged copy
  // beside a valid one (an interrupted write), is simply overwritten later. Fails with Io when a
  // copy exists but cannot be read.
  Result<Contents> Read();
  // Makes payload the content. On failure the previous content is still the file's.
  Status Write(std::string_view payload, const Writer& writer);
  // Removes both copies, the stale one first, so a crash in between keeps the current content.
  Status Remove();
  // Moves every existing copy aside (DurableFile::MoveAside); afterwards the file is absent.
  // Returns the main copy's new path (or the other's when only it existed), empty on failure.
  std::filesystem::path MoveAside(std::string& error);

  const std::filesystem::path& path() const { return copies_[0]; }

 private:
  std::filesystem::path copies_[2];
  std::uint64_t sequence_ = 0;  // of the current copy
  int current_ = -1;            // the copy holding the content; -1 while there is none
  std::string image_;           // reused from write to write
};

}  // namespace engine
