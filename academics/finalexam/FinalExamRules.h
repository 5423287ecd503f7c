#pragma once

#include "core/state/RoleInfo.h"

namespace Veltric {

// The launcher's values from the role's five study attributes, in 32-bit floats.
struct FinalExamWeapon {
  float attackDMG = 1000;       // hit points taken by one pencil
  float attackSpd = 0.3f;       // seconds between automatic shots
  float overLoadDecline = 15;   // gauge points lost per second
  float projectileSpeed = 3;    // a pencil's lifetime in seconds
  float qianbiInitSize = 0.8f;  // scale of the launcher
};

// The arithmetic of the final exam, apart from its screen.
class FinalExamRules {
 public:
  FinalExamRules() = delete;

  static constexpr int kTestSeconds = 46;
  static constexpr int kTimeTalent = 30;       // +6 s a test
  static constexpr int kLongTimeTalent = 67;   // +11 s a test
  static constexpr int kTargetSpawnX = -380;
  static constexpr int kCatchUpSpawnX = 380;   // kind 5 comes from the right

  static FinalExamWeapon WeaponOf(const RoleInfo& role);
  // Points a test starts with: ceil(progress / 2.5), so 0 to 400.
  static int StartPoints(int progress);
  // Points of a skipped course: ceil(progress / 5).
  static int SkipPoints(int progress);
  // A kind-4 target: points times 1.01 in single precision, truncated.
  static int Boosted(int points);
  // The kind of a target from a roll of 0..99 (0..104 with talent 32).
  static int KindOf(int roll, bool shiftedWeights);
  // ceil(sum / 3) of the exam's scores.
  static int Average(int sum);
};

}  // namespace Veltric
