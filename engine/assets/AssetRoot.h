#pragma once

#include <filesystem>
#include <string>

namespace engine {

// The assets folder as it really is on disk. Paths are checked for ".." before they get here,
// but a symbolic link inside the folder could still point anywhere; Contain() resolves links
// and keeps only what lies inside.
class AssetRoot {
 public:
  explicit AssetRoot(const std::string& root);

  // The real path of `file` when it lies inside the root (the root itself included); empty
  // (with a log line naming `what`) when it leads outside or cannot be resolved.
  std::filesystem::path Contain(const std::filesystem::path& file, const std::string& what) const;

 private:
  std::filesystem::path real_;
};

}  // namespace engine
