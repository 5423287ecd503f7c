#pragma once

namespace Veltric {

class ScreenDirectory;

// Self-study (system type 4) and its result.
void RegisterSelfStudyScreens(ScreenDirectory& screens);

}  // namespace Veltric
