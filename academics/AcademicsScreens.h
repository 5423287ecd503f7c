#pragma once

namespace Veltric {

class ScreenDirectory;

// The course selection (system type 1), the mid-term ranking (2) and the timetable.
void RegisterAcademicsScreens(ScreenDirectory& screens);

}  // namespace Veltric
