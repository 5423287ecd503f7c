#pragma once

#include <array>
#include <string>

#include "academics/lessons/PanelClassEndData.h"
#include "core/state/RoleInfo.h"
#include "core/tables/SettingRecords.h"
#include "core/tables/StudyRecords.h"
#include "engine/base/Status.h"

namespace Veltric {

// The five gains of the attributes, in the result screen's row order: knowledge, expression,
// memorization, logic, emotion; and the course progress. Unrounded 32-bit floats.
struct LessonGains {
  std::array<float, 5> attributes{};
  float course = 0.0f;
};

// The numbers of a lesson: the success rate of an option and what a lesson teaches. All in
// 32-bit floats, step by step as the rules give them.
class LessonRules {
 public:
  static constexpr int kSkipOption = 3;
  static constexpr int kRateSetting = 36;

  // A setting 36 of 0 would divide the rates by zero: a configuration error at load.
  static engine::Status CheckSettings(const std::vector<SettingData>& settings);

  // value + change kept within 0 to 100: fatigue, pressure and motivation.
  static int Percent(int value, int change);

  // The talent's value when the role has it, else 0.
  static float TalentValue(const RoleInfo& role, int talentId);
  static bool HasTalent(const RoleInfo& role, int talentId);

  // Base rate plus the attribute terms (attribute - requirement) / setting 36 for each required
  // attribute, the perk DLSZ and talents 26 to 28, kept within 0 to 1.
  static float SuccessRate(const ClassBehaviourData& option, const CourseElectiveData& course, const RoleInfo& role);
  // "成功率100.0" for the skip option, else "成功率" and the rate as a percentage with two decimals.
  static std::string RateText(int optionId, float rate);

  // Rounds a weight to a multiple of 100 at random (up with a chance of (r + 1) / 100).
  // Draws only when the weight is not already a multiple of 100.
  static int RoundWeight(int weight);
  // The gains of a finished lesson for the role as it is now; draws the weight roundings (in the
  // order memorization, emotion, expression, knowledge, logic) and the course fraction.
  static LessonGains Gains(const PanelClassEndData& result, const RoleInfo& role);
  // The whole-number gain shown and applied.
  static int Whole(float gain);
};

}  // namespace Veltric
