#include "startup/boot/ScreenRoutes.h"

#include "engine/base/Log.h"

namespace Veltric {

void ScreenRoutes::Open(const std::function<void()>& opener, const char* what) {
  if (opener) return opener();
  // An error line, so it shows although the road switches logging off.
  engine::Log::Error("start-up: ", what, " is not part of this build; the road stops here");
}

}  // namespace Veltric
