#pragma once

namespace Veltric {

class ScreenDirectory;

// The summer activities' sheets (17) and settlements (11, 12, 18).
void RegisterSummerScreens(ScreenDirectory& screens);

}  // namespace Veltric
