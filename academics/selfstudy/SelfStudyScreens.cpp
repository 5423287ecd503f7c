#include "academics/selfstudy/SelfStudyScreens.h"

#include "core/ui/ScreenDirectory.h"

namespace Veltric {

void RegisterSelfStudyScreens(ScreenDirectory& screens) { (void)screens; }

}  // namespace Veltric
