#pragma once

namespace Veltric {

// The points of a finished self-study run per current course, already multiplied by its score
// factor.
struct PanelSelftOverData {
  float score1 = 0.0f;
  float score2 = 0.0f;
  float score3 = 0.0f;
};

}  // namespace Veltric
