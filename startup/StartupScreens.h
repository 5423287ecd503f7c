#pragma once

namespace Veltric {

class ScreenDirectory;

// The settings dialog, which the hub opens as well as the title screen.
void RegisterStartupScreens(ScreenDirectory& screens);

}  // namespace Veltric
