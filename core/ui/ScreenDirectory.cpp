/*
 * Maps layout paths and system types to opener functions and runs the matching one on request.
 * Registration comes first: an Open call for an unknown key returns AbsentKey, otherwise the
 * opener's own status.
 */
#include "core/ui/ScreenDirectory.h"

namespace Veltric {

void ScreenDirectory::SetScreen(std::string_view layoutPath, Opener opener) {
  // A second registration of the same path replaces the first.
  screens_.insert_or_assign(std::string(layoutPath), std::move(opener));
}

void ScreenDirectory::SetSystemScreen(int systemType, Opener opener) {
  systemScreens_.insert_or_assign(systemType, std::move(opener));
}

bool ScreenDirectory::HasScreen(std::string_view layoutPath) const { return screens_.contains(layoutPath); }

bool ScreenDirectory::HasSystemScreen(int systemType) const { return systemScreens_.contains(systemType); }

engine::Status ScreenDirectory::OpenScreen(std::string_view layoutPath) const {
  auto it = screens_.find(layoutPath);
  // An empty opener is refused like a missing key, since calling an empty std::function throws.
  if (it == screens_.end() || !it->second)
    return engine::Status::Fail(engine::ErrorCode::AbsentKey, "no screen registered for " + std::string(layoutPath));
  return it->second();
}

engine::Status ScreenDirectory::OpenSystemScreen(int systemType) const {
  auto it = systemScreens_.find(systemType);
  if (it == systemScreens_.end() || !it->second)
    return engine::Status::Fail(engine::ErrorCode::AbsentKey,
                                "no screen registered for system type " + std::to_string(systemType));
  return it->second();
}

}  // namespace Veltric
