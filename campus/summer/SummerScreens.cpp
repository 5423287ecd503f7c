/*
 * Ties the summer panels to the screen directory, so that other code can open them without
 * including their headers. Each opener is given a default-constructed data value.
 */
#include "campus/summer/SummerScreens.h"

#include "campus/summer/PanelDaGongCal.h"
#include "campus/summer/PanelDaGongEnd.h"
#include "campus/summer/PanelLiHui.h"
#include "campus/summer/PanelShiXi.h"
#include "campus/summer/PanelShiXiCal.h"
#include "campus/summer/PanelSummer.h"
#include "campus/summer/PanelSummerCal.h"
#include "core/ui/ScreenDirectory.h"

namespace Veltric {

void RegisterSummerScreens(ScreenDirectory& screens) {
  screens.SetSystemScreen(11, OpenPanel<PanelDaGongCal>(PanelDaGongCalData{}));
  screens.SetSystemScreen(12, OpenPanel<PanelSummerCal>(PanelSummerCalData{}));
  screens.SetSystemScreen(17, OpenPanel<PanelLiHui>(PanelLiHuiData{}));
  screens.SetSystemScreen(18, OpenPanel<PanelShiXiCal>(PanelShiXiCalData{}));
  // These three are keyed by a PanelConf layout name, while the four above are keyed by a system
  // screen number.
  screens.SetScreen(PanelConf::PanelDaGongEnd, OpenPanel<PanelDaGongEnd>(PanelDaGongEndData{}));
  screens.SetScreen(PanelConf::PanelSummer, OpenPanel<PanelSummer>(PanelSummerData{}));
  screens.SetScreen(PanelConf::PanelShiXi, OpenPanel<PanelShiXi>(PanelShiXiData{}));
}

}  // namespace Veltric
