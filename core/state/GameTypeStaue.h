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

// The phases as the plain integers the role record keeps.
struct GamePhase {
  static constexpr int MainType = static_cast<int>(GameTypeStaue::MainType);
  static constexpr int ClassType = static_cast<int>(GameTypeStaue::ClassType);
  static constexpr int DormBefore = static_cast<int>(GameTypeStaue::DormBefore);
  static constexpr int DormIng = static_cast<int>(GameTypeStaue::DormIng);
  static constexpr int DormEnd = static_cast<int>(GameTypeStaue::DormEnd);
  static constexpr int GamIng = static_cast<int>(GameTypeStaue::GamIng);
  static constexpr int CheckStatues = static_cast<int>(GameTypeStaue::CheckStatues);
};

}  // namespace Veltric
