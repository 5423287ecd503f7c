#pragma once

namespace Veltric {

// Asks for the ending screen: isNormalEnd chooses a career and a life ending by rules
// (graduation); a non-zero eventId plays that career ending alone.
struct PanelGameEndData {
  bool isNormalEnd = false;
  int eventId = 0;
};

}  // namespace Veltric
