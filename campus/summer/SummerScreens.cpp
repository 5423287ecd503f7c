#include "campus/summer/SummerScreens.h"

#include "core/ui/ScreenDirectory.h"

namespace Veltric {

void RegisterSummerScreens(ScreenDirectory& screens) { (void)screens; }

}  // namespace Veltric
