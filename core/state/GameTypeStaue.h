#pragma once

namespace Veltric {

// Phases of a turn; RoleInfo.GameTypeStaues keeps the value as a plain integer.
enum class GameTypeStaue : int {
  MainType = 0,
  ClassType = 1,
  DormBefore = 2,
  DormIng = 3,
  DormEnd = 4,
  GamIng = 5,
  CheckStatues = 6,
};

}  // namespace Veltric
