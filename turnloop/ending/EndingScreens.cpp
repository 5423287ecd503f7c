/*
 * Registers how the graduation report, the gallery, the developer tools and the ending screen are
 * opened, so that code holding the directory can reach them by screen name or system type.
 */
#include "turnloop/ending/EndingScreens.h"

#include "core/ui/PanelConf.h"
#include "core/ui/ScreenDirectory.h"
#include "turnloop/ending/PanelFinalCal.h"
#include "turnloop/ending/PanelGameEnd.h"
#include "turnloop/ending/PanelTuJian.h"
#include "turnloop/tools/PanelTools.h"

namespace Veltric {

void RegisterEndingScreens(ScreenDirectory& screens) {
  // The graduation report: the hub's last turn and story lines of system type 16.
  screens.SetSystemScreen(16, OpenPanel<PanelFinalCal>(PanelFinalCalData{}));
  screens.SetScreen(PanelConf::PanelFinalCal, OpenPanel<PanelFinalCal>(PanelFinalCalData{}));
  screens.SetScreen(PanelConf::PanelTuJian, OpenPanel<PanelTuJian>(PanelTuJianData{}));
  screens.SetScreen(PanelConf::PanelTools, OpenPanel<PanelTools>(PanelToolsData{}));
  // Opened through its own static Open with a normal end and event 0, so the lambda supplies the
  // Ok.
  screens.SetScreen(PanelConf::PanelGameEnd, [] {
    PanelGameEnd::Open(PanelGameEndData{.isNormalEnd = true, .eventId = 0});
    return engine::Status::Ok();
  });
}

}  // namespace Veltric
