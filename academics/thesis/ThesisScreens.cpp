#include "academics/thesis/ThesisScreens.h"

#include "core/ui/ScreenDirectory.h"

namespace Veltric {

void RegisterThesisScreens(ScreenDirectory& screens) { (void)screens; }

}  // namespace Veltric
