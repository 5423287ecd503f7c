#pragma once

namespace Veltric {

class ScreenDirectory;

// The thesis screens: proposal (15), library (13), study room (14).
void RegisterThesisScreens(ScreenDirectory& screens);
// The list elements of the thesis layouts.
void RegisterThesisComponents();

}  // namespace Veltric
