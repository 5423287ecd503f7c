#include "academics/finalexam/FinalExamScreens.h"

#include "core/ui/ScreenDirectory.h"

namespace Veltric {

void RegisterFinalExamScreens(ScreenDirectory& screens) { (void)screens; }

}  // namespace Veltric
