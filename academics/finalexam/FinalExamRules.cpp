/*
 * Pure arithmetic for the exam: the launcher's values from the role's attributes, then points,
 * target kinds and averages. Nothing here keeps state, so a result depends on the arguments alone.
 */
#include "academics/finalexam/FinalExamRules.h"

#include <climits>

namespace Veltric {

FinalExamWeapon FinalExamRules::WeaponOf(const RoleInfo& role) {
  FinalExamWeapon w;
  w.attackDMG = 1000.f + static_cast<float>(role.KnowLedge);
  w.attackSpd = 0.3f - static_cast<float>(role.Logic) * 0.00015f;
  w.overLoadDecline = 15.f + static_cast<float>(role.Memorization) * 0.015f;
  w.projectileSpeed = 3.f - static_cast<float>(role.Expression) * 0.0015f;
  w.qianbiInitSize = 0.8f + static_cast<float>(role.Emotion) * 0.0008f;
  return w;
}

// Progress is 0..1000, so the whole-number forms are exact where the float forms could round up.
int FinalExamRules::StartPoints(int progress) { return progress <= 0 ? 0 : (2 * progress + 4) / 5; }

int FinalExamRules::SkipPoints(int progress) { return progress <= 0 ? 0 : (progress + 4) / 5; }

int FinalExamRules::Boosted(int points) {
  const float product = static_cast<float>(points) * 1.01f;
  // 2147483520 is the largest float below 2^31; capping from there avoids a cast to int that would
  // overflow.
  return product >= 2147483520.f ? INT_MAX : static_cast<int>(product);
}

int FinalExamRules::KindOf(int roll, bool shiftedWeights) {
  if (roll <= 40) return 1;
  if (roll <= 60) return 2;
  if (roll <= 70) return 3;
  // Shifted weights widen kind 4 from 10 rolls (71..80) to 15 (71..85); kinds 5 and 6 keep 10 and
  // 9.
  if (roll <= (shiftedWeights ? 85 : 80)) return 4;
  if (roll <= (shiftedWeights ? 95 : 90)) return 5;
  return 6;
}

int FinalExamRules::Average(int sum) { return sum <= 0 ? 0 : (sum + 2) / 3; }

}  // namespace Veltric
