#pragma once

namespace Veltric {

class ScreenDirectory;

// The graduation report, the ending screen, the gallery and the developer tools.
void RegisterEndingScreens(ScreenDirectory& screens);

}  // namespace Veltric
