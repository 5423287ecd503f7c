/*
 * Wraps the POSIX file calls in whole operations that report failure as a message built from
 * errno. Replace and Overwrite both push the bytes through a write loop and sync them before
 * reporting success; Replace works on a temp file and renames it, Overwrite works on the file
 * itself. Operations that add, rename or remove a name finish with SyncFolder, since syncing a
 * file does not cover its folder entry. Fd owns each descriptor, so an early return does not leak
 * it.
 */
#include "engine/save/DurableFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>

namespace engine {

namespace {

// Reads errno, so it has to run straight after the failed call, before a cleanup such as unlink
// can change it.
std::string Describe(const char* what, const std::filesystem::path& path) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Closes a descriptor on every exit path.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }
  // Closing can report a deferred write error, so callers that wrote check it.
  bool Close() {
    // The member is cleared first so that the destructor does not close the same number again,
    // which by then could belong to another open file.
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

// write() may accept only part of the bytes, so the loop moves on by what was taken; a call
// interrupted by a signal is repeated.
bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// Passes its own offset, starting at 0, with each call, so the write begins at the file's start
// whatever the descriptor's position is.
bool PositionedWriteAll(int fd, std::string_view bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(n);
  }
  return true;
}

// A bare name such as "a.sav" has an empty parent path, which open() would refuse; "." names the
// same folder.
std::filesystem::path FolderOf(const std::filesystem::path& path) {
  std::filesystem::path folder = path.parent_path();
  return folder.empty() ? std::filesystem::path(".") : folder;
}

// A rename or unlink is only durable once the folder entry itself is on disk.
bool SyncFolder(const std::filesystem::path& path, std::string& error) {
  std::filesystem::path folder = FolderOf(path);
  Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (dir.get() < 0) {
    error = Describe("cannot open folder", folder);
    return false;
  }
  if (::fsync(dir.get()) != 0) {
    error = Describe("cannot sync folder", folder);
    return false;
  }
  return true;
}

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
  return text;
}

}  // namespace

DurableFile::ReadOutcome DurableFile::Read(const std::filesystem::path& path, std::string& out,
                                           std::string& error) {
  // Cleared up front so that Absent leaves nothing from an earlier read. After Failed it may hold
  // the first part of the file, so only Read makes the content usable.
  out.clear();
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) {
    // Only a missing file is Absent. A refused permission, for example, is Failed, so a caller
    // does not take an unreadable file for an empty one.
    if (errno == ENOENT) return ReadOutcome::Absent;
    error = Describe("cannot open", path);
    return ReadOutcome::Failed;
  }
  char buffer[64 * 1024];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      error = Describe("cannot read", path);
      return ReadOutcome::Failed;
    }
    if (n == 0) break;
    out.append(buffer, static_cast<size_t>(n));
  }
  return ReadOutcome::Read;
}

std::filesystem::path DurableFile::TempPathFor(const std::filesystem::path& path) {
  std::filesystem::path temp = path;
  temp += ".tmp";
  return temp;
}

bool DurableFile::Replace(const std::filesystem::path& path, std::string_view bytes,
                          std::string& error, unsigned mode) {
  const std::filesystem::path temp = TempPathFor(path);
  Fd fd(::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, static_cast<mode_t>(mode)));
  if (fd.get() < 0) {
    error = Describe("cannot create", temp);
    return false;
  }
  // A temp file left by a crash keeps its old bits through O_CREAT; set them before writing.
  if (::fchmod(fd.get(), static_cast<mode_t>(mode)) != 0) {
    error = Describe("cannot set the mode of", temp);
    ::unlink(temp.c_str());
    return false;
  }
  bool written = WriteAll(fd.get(), bytes);
  if (!written) error = Describe("cannot write", temp);
  // The sync has to come before the rename; otherwise a crash could leave the final name pointing
  // at bytes that had not reached the disk.
  if (written && ::fsync(fd.get()) != 0) {
    written = false;
    error = Describe("cannot sync", temp);
  }
  // Close runs even after a failed write, but its error is recorded only when nothing failed
  // earlier, so the first cause is the one reported.
  if (!fd.Close() && written) {
    written = false;
    error = Describe("cannot close", temp);
  }
  if (!written) {
    ::unlink(temp.c_str());
    return false;
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = Describe("cannot replace", path);
    ::unlink(temp.c_str());
    return false;
  }
  return SyncFolder(path, error);
}

bool DurableFile::Overwrite(const std::filesystem::path& path, std::string_view bytes,
                            std::string& error) {
  bool created = false;
  // Opening without O_CREAT first shows whether the file is new, which decides at the end if the
  // folder needs a sync too.
  int raw = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (raw < 0 && errno == ENOENT) {
    raw = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    created = true;
  }
  Fd fd(raw);
  if (fd.get() < 0) {
    error = Describe("cannot open", path);
    return false;
  }
  if (!PositionedWriteAll(fd.get(), bytes)) {
    error = Describe("cannot write", path);
    return false;
  }
  struct stat info {};
  // Cuts only when the old file was longer: 80 bytes written over 100 leave 20 stale ones at the
  // end.
  if (::fstat(fd.get(), &info) != 0 ||
      (info.st_size > static_cast<off_t>(bytes.size()) && ::ftruncate(fd.get(), static_cast<off_t>(bytes.size())) != 0)) {
    error = Describe("cannot cut", path);
    return false;
  }
  // The size is part of what fdatasync makes durable; other metadata is not needed to read back.
  if (::fdatasync(fd.get()) != 0) {
    error = Describe("cannot sync", path);
    return false;
  }
  if (!fd.Close()) {
    error = Describe("cannot close", path);
    return false;
  }
  return !created || SyncFolder(path, error);
}

bool DurableFile::Remove(const std::filesystem::path& path, std::string& error) {
  if (::unlink(path.c_str()) != 0) {
    // Nothing was unlinked, so there is no folder change to sync.
    if (errno == ENOENT) return true;
    error = Describe("cannot remove", path);
    return false;
  }
  return SyncFolder(path, error);
}

std::filesystem::path DurableFile::MoveAside(const std::filesystem::path& path, std::string& error) {
  const std::string base = path.string() + ".corrupt-" + UtcStamp();
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::filesystem::path aside = attempt == 0 ? base : base + "-" + std::to_string(attempt);
    // link() fails when the target exists, so an earlier aside file is never replaced.
    if (::link(path.c_str(), aside.c_str()) != 0) {
      if (errno == EEXIST) continue;
      error = Describe("cannot move aside", path);
      return {};
    }
    // When the old name cannot be removed, the new link is taken back so that the file keeps a
    // single name.
    if (::unlink(path.c_str()) != 0) {
      error = Describe("cannot remove after moving aside", path);
      ::unlink(aside.c_str());
      return {};
    }
    // Both names are in the same folder, so one sync covers the link and the unlink.
    if (!SyncFolder(path, error)) return {};
    return aside;
  }
  error = "too many aside files for " + path.string();
  return {};
}

}  // namespace engine
