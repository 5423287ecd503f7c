/*
 * Ties system type 4 in the screen directory to opening the self-study panel with default data.
 */
#include "academics/selfstudy/SelfStudyScreens.h"

#include "academics/selfstudy/PanelSelfStudy.h"
#include "core/ui/ScreenDirectory.h"

namespace Veltric {

void RegisterSelfStudyScreens(ScreenDirectory& screens) {
  screens.SetSystemScreen(4, OpenPanel<PanelSelfStudy>(PanelSelfStudyData{}));
}

}  // namespace Veltric
