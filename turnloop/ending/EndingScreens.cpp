#include "turnloop/ending/EndingScreens.h"

#include "core/ui/ScreenDirectory.h"

namespace Veltric {

void RegisterEndingScreens(ScreenDirectory& screens) { (void)screens; }

}  // namespace Veltric
