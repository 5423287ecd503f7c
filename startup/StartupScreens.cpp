/*
 * Registers the opener of the settings panel, with default open data, under
 * PanelConf::PanelSetting.
 */
#include "startup/StartupScreens.h"

#include "core/ui/ScreenDirectory.h"
#include "startup/settings/PanelSetting.h"

namespace Veltric {

void RegisterStartupScreens(ScreenDirectory& screens) {
  screens.SetScreen(PanelConf::PanelSetting, OpenPanel<PanelSetting>(PanelSettingData{}));
}

}  // namespace Veltric
