#pragma once

namespace Veltric {

class ScreenDirectory;

// The final exam (system type 3) and its results.
void RegisterFinalExamScreens(ScreenDirectory& screens);

}  // namespace Veltric
