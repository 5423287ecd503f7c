/*
 * Keeps one payload in two sibling files, so a write cut short can spoil only the copy not in use.
 * Read checks both and records the newest valid one in current_ and sequence_; Write replaces the
 * other under the next number. With files already on disk, Read must come before Write, which
 * picks its target from that state alone.
 */
#include "engine/save/AlternatingFile.h"

#include <zlib.h>

#include <charconv>
#include <cstdio>
#include <optional>

#include "engine/save/DurableFile.h"

namespace engine {

namespace {

constexpr std::string_view kMagic = "#save ";

std::uint32_t Checksum(std::string_view bytes) {
  return static_cast<std::uint32_t>(
      crc32_z(0, reinterpret_cast<const Bytef*>(bytes.data()), bytes.size()));
}

struct Copy {
  bool exists = false;
  bool valid = false;
  std::uint64_t sequence = 0;
  std::string bytes;
  size_t payloadAt = 0;
  size_t payloadSize = 0;
};

// Consumes the digits only on success; overflow counts as failure.
bool ReadNumber(std::string_view& text, std::uint64_t& out, int base = 10) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
  if (ec != std::errc{} || end == text.data()) return false;
  text.remove_prefix(static_cast<size_t>(end - text.data()));
  return true;
}

bool Skip(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

// Checks the header line and the checksum; a headerless, non-empty copy is of the former format.
void Examine(Copy& copy) {
  std::string_view text = copy.bytes;
  if (!text.starts_with(kMagic)) {
    // The whole file is the payload and its sequence stays 0, so a copy Write numbered, from 1 up,
    // outranks it.
    copy.valid = !text.empty();
    copy.payloadSize = text.size();
    return;
  }
  text.remove_prefix(kMagic.size());
  std::uint64_t sequence = 0, size = 0, crc = 0;
  if (!ReadNumber(text, sequence) || !Skip(text, ' ') || !ReadNumber(text, size) || !Skip(text, ' ') ||
      !ReadNumber(text, crc, 16) || !Skip(text, '\n') || size > text.size()) {
    return;
  }
  const std::string_view payload = text.substr(0, size);
  if (Checksum(payload) != crc) return;
  copy.valid = true;
  copy.sequence = sequence;
  // text now starts after the newline: for "#save 5 3 352441c2\n" followed by "abc", 22 - 3 gives
  // 19.
  copy.payloadAt = copy.bytes.size() - text.size();
  copy.payloadSize = size;
}

}  // namespace

Status AlternatingFile::DiskWriter(const std::filesystem::path& path, std::string_view bytes) {
  std::string error;
  if (!DurableFile::Overwrite(path, bytes, error)) return Status::Fail(ErrorCode::Io, error);
  return Status::Ok();
}

AlternatingFile::AlternatingFile(std::filesystem::path path) : copies_{path, path} {
  // Appends to the name itself: "a.dat" becomes "a.dat.alt" in the same directory.
  copies_[1] += ".alt";
}

Result<AlternatingFile::Contents> AlternatingFile::Read() {
  Copy copies[2];
  for (int i = 0; i < 2; ++i) {
    std::string error;
    switch (DurableFile::Read(copies_[i], copies[i].bytes, error)) {
      // An unreadable copy may be the newest, so Read fails rather than fall back to older data.
      case DurableFile::ReadOutcome::Failed: return Result<Contents>::Fail(ErrorCode::Io, error);
      case DurableFile::ReadOutcome::Absent: break;
      case DurableFile::ReadOutcome::Read:
        copies[i].exists = true;
        Examine(copies[i]);
        break;
    }
  }
  current_ = -1;
  sequence_ = 0;
  for (int i = 0; i < 2; ++i) {
    // On equal sequences the first copy stays chosen.
    if (copies[i].valid && (current_ < 0 || copies[i].sequence > sequence_)) {
      current_ = i;
      sequence_ = copies[i].sequence;
    }
  }
  Contents contents;
  if (current_ >= 0) {
    const Copy& chosen = copies[current_];
    contents.found = Found::Valid;
    contents.payload = chosen.bytes.substr(chosen.payloadAt, chosen.payloadSize);
  } else if (!copies[0].bytes.empty() || !copies[1].bytes.empty()) {
    contents.found = Found::Damaged;
    contents.reason = "no copy with a matching checksum";
  }
  return contents;
}

Status AlternatingFile::Write(std::string_view payload, const Writer& writer) {
  const int target = current_ == 0 ? 1 : 0;
  const std::uint64_t sequence = sequence_ + 1;
  char header[64];
  // The longest header is 6 + 20 + 1 + 20 + 1 + 8 + 1 = 57 characters, which fits with its
  // terminator.
  const int length = std::snprintf(header, sizeof header, "%s%llu %zu %08x\n", kMagic.data(),
                                   static_cast<unsigned long long>(sequence), payload.size(),
                                   static_cast<unsigned>(Checksum(payload)));
  image_.assign(header, static_cast<size_t>(length));
  image_.append(payload);
  Status written = writer(copies_[target], image_);
  // State moves only after success, so a retry aims at the same copy and spares the current one.
  if (!written) return written;
  current_ = target;
  sequence_ = sequence;
  return Status::Ok();
}

Status AlternatingFile::Remove() {
  // The current copy goes last: if removal stops halfway, the next Read finds the newest payload,
  // not an outdated one.
  const int first = current_ == 0 ? 1 : 0;
  for (int i : {first, 1 - first}) {
    std::string error;
    if (!DurableFile::Remove(copies_[i], error)) return Status::Fail(ErrorCode::Io, error);
  }
  current_ = -1;
  sequence_ = 0;
  return Status::Ok();
}

std::filesystem::path AlternatingFile::MoveAside(std::string& error) {
  std::filesystem::path main;
  for (int i = 0; i < 2; ++i) {
    std::error_code ec;
    if (!std::filesystem::exists(copies_[i], ec)) continue;
    std::filesystem::path aside = DurableFile::MoveAside(copies_[i], error);
    if (aside.empty()) return {};
    // Reports where the plain file went, or the .alt one if only that existed.
    if (main.empty()) main = aside;
  }
  current_ = -1;
  sequence_ = 0;
  return main;
}

}  // namespace engine
