#include "campus/person/PersonScreens.h"

#include "core/ui/ScreenDirectory.h"

namespace Veltric {

void RegisterPersonScreens(ScreenDirectory& screens) { (void)screens; }

}  // namespace Veltric
