#include "engine/assets/AssetRoot.h"

#include <algorithm>
#include <system_error>

#include "engine/base/Log.h"

namespace engine {

namespace fs = std::filesystem;

AssetRoot::AssetRoot(const std::string& root) {
  std::error_code ec;
  fs::path real = fs::weakly_canonical(fs::absolute(root, ec), ec);
  if (ec) real = fs::path(root).lexically_normal();
  real_ = (real / "").parent_path();  // without a trailing separator, whose empty part would never match
}

fs::path AssetRoot::Contain(const fs::path& file, const std::string& what) const {
  std::error_code ec;
  fs::path real = fs::weakly_canonical(file, ec);
  // Component by component: "/a/assets2" is not inside "/a/assets".
  bool inside = !ec && std::distance(real_.begin(), real_.end()) <= std::distance(real.begin(), real.end()) &&
                std::equal(real_.begin(), real_.end(), real.begin());
  if (!inside) {
    Log::Error("asset ", what, " refused: it leads outside the assets folder");
    return {};
  }
  return real;
}

}  // namespace engine
