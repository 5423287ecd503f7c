/*
 * Registers the exam panel as system screen 3, to be opened with default PanelFinalTestData.
 */
#include "academics/finalexam/FinalExamScreens.h"

#include "academics/finalexam/PanelFinalTest.h"
#include "core/ui/ScreenDirectory.h"

namespace Veltric {

void RegisterFinalExamScreens(ScreenDirectory& screens) {
  screens.SetSystemScreen(3, OpenPanel<PanelFinalTest>(PanelFinalTestData{}));
}

}  // namespace Veltric
