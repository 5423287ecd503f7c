/*
 * Computes the chance that a lesson option succeeds and the gains of a finished lesson from the
 * role, the course and the setting and talent tables. Missing table rows count as 0 instead of
 * failing. Gains draws random numbers in a fixed order, so moving or adding a draw changes the
 * results for a given random sequence.
 */
#include "academics/lessons/LessonRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ShuChongType.h"
#include "core/state/StatuesType.h"
#include "engine/random/Random.h"

namespace Veltric {

namespace {

float Setting(int id) {
  const SettingData* row = ToolsUtil::GetSettingDataById(id);
  return row ? row->values : 0.0f;
}

// (attribute - requirement) / divisor when the course requires the attribute. Without the
// setting (the load refuses a 0) the attributes count for nothing.
float Term(int attribute, int requirement, float divisor) {
  // With a divisor of 200, an attribute of 120 against a requirement of 100 adds 0.1, and one of
  // 80 takes 0.1 away. The subtraction runs in 64 bits so that extreme values cannot overflow.
  if (requirement <= 0 || divisor == 0.0f) return 0.0f;
  return static_cast<float>(ClampToInt(std::int64_t{attribute} - requirement)) / divisor;
}

// courseTalent 5 to 13 names talents 10 to 18, 14 names talent 65.
int CourseTalentId(int courseTalent) {
  if (courseTalent >= 5 && courseTalent <= 13) return courseTalent + 5;
  if (courseTalent == 14) return 65;
  return 0;
}

}  // namespace

// Rejects a zero, infinite or NaN divisor. A table without the row passes; Setting then returns 0
// and Term leaves the attributes out.
engine::Status LessonRules::CheckSettings(const std::vector<SettingData>& settings) {
  for (const SettingData& row : settings)
    if (row.id == kRateSetting && (row.values == 0.0f || !std::isfinite(row.values)))
      return engine::Status::Fail(engine::ErrorCode::Format,
                                  "Config/setting: setting 36 (the divisor of the lesson success rates) must be a "
                                  "number other than 0");
  return engine::Status::Ok();
}

int LessonRules::Percent(int value, int change) { return std::clamp(SaturatingAdd(value, change), 0, 100); }

bool LessonRules::HasTalent(const RoleInfo& role, int talentId) {
  return std::find(role.TeZiList.begin(), role.TeZiList.end(), talentId) != role.TeZiList.end();
}

float LessonRules::TalentValue(const RoleInfo& role, int talentId) {
  if (!HasTalent(role, talentId)) return 0.0f;
  const TalentData* talent = ToolsUtil::GetTalentDataById(talentId);
  return talent ? talent->values : 0.0f;
}

float LessonRules::SuccessRate(const ClassBehaviourData& option, const CourseElectiveData& course, const RoleInfo& role) {
  const float d = Setting(kRateSetting);
  float rate = option.rate;
  rate = rate + Term(role.Memorization, course.r_mem, d);
  rate = rate + Term(role.KnowLedge, course.r_kno, d);
  rate = rate + Term(role.Logic, course.r_log, d);
  rate = rate + Term(role.Expression, course.r_exp, d);
  rate = rate + Term(role.Emotion, course.R_emo, d);
  rate = rate + static_cast<float>(ToolsUtil::CheckShuChongVal(ShuChongType::DLSZ)) / 100.0f;
  for (int talent : {26, 27, 28})
    if (HasTalent(role, talent)) rate = rate + TalentValue(role, talent) / 100.0f;
  // The limits apply to the finished sum, so a term can push the rate beyond 1 and a later
  // negative one can bring it back.
  if (rate > 1.0f) rate = 1.0f;
  if (rate < 0.0f) rate = 0.0f;
  return rate;
}

std::string LessonRules::RateText(int optionId, float rate) {
  if (optionId == kSkipOption) return "成功率100.0";
  char buffer[32];
  const float percent = rate * 100.0f;
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<double>(percent),
                                 std::chars_format::fixed, 2);
  // A rate of 0.7531 gives "75.31". If the conversion fails, the label stands without a number.
  return "成功率" + std::string(buffer, ec == std::errc{} ? end : buffer);
}

int LessonRules::RoundWeight(int weight) {
  const int r = weight % 100;
  if (r == 0) return weight;
  // For a weight of 250, r is 50 and k runs from 0 to 99: 0 to 50 give 300, 51 to 99 give 200.
  const int k = engine::Random::Range(0, 100);
  return k > r ? weight - r : weight - r + 100;
}

// Rounds up, so 2.1 becomes 3 and -2.5 becomes -2, then limits the result to the range of int.
int LessonRules::Whole(float gain) { return ClampToInt(static_cast<double>(std::ceil(gain))); }

// Both electiveData and classData must be set, as they are read without a check. The role's
// statuses and talents count as they are at the call, not as they were when the option was chosen.
LessonGains LessonRules::Gains(const PanelClassEndData& result, const RoleInfo& role) {
  const CourseElectiveData& course = *result.electiveData;
  float O = 0.0f;
  if (result.isSucess)
    O = Setting(10);
  else
    O = HasTalent(role, 66) ? TalentValue(role, 66) : Setting(11);
  const float S = Setting(9);

  // The first entry of CurrentCourse is treated as the compulsory course. It selects both the base
  // setting and the talent added to it.
  const bool compulsory = !role.CurrentCourse.empty() && role.CurrentCourse[0].CourseId == course.ID;
  float B = compulsory ? Setting(12) : Setting(14);
  B = B + TalentValue(role, compulsory ? 97 : 96);

  float E = result.classData->efficiency;
  // The two statuses multiply: with both, the efficiency falls to 0.72 of its value.
  if (ToolsUtil::bContainerStue(StatuesType::XiaoChen)) E = E * 0.9f;
  if (ToolsUtil::bContainerStue(StatuesType::JuSang)) E = E * 0.8f;

  const int courseTalent = CourseTalentId(course.courseTalent);
  float T = courseTalent ? TalentValue(role, courseTalent) / 100.0f : 0.0f;
  T = T + TalentValue(role, 25) / 100.0f;
  // Talent values are percentages on top of 1: a course talent of 20 and talent 25 at 10 make T
  // 1.3.
  T = T + 1.0f;

  auto gain = [&](int weight) {
    // A weight of 0 returns before RoundWeight. Otherwise, with weight 300, E 1, O 0.5, S 2 and T
    // 1.3, the gain is 3.9.
    if (weight == 0) return 0.0f;
    const float w = static_cast<float>(RoundWeight(weight)) / 100.0f;
    return T * (S * (O * (E * w)));
  };
  LessonGains gains;
  // Drawn in this order; stored in row order.
  gains.attributes[2] = gain(course.weight_mem);
  gains.attributes[4] = gain(course.weight_emo);
  gains.attributes[1] = gain(course.weight_exp);
  gains.attributes[0] = gain(course.weight_kno);
  gains.attributes[3] = gain(course.weight_log);

  float x = (((B * E) * O) * S) * T;
  const float fraction = x - std::floor(x);
  // The fraction is the chance of one extra point: 7.3 becomes 8.3 about 30 times in 100. A whole
  // x makes no draw.
  if (fraction > 0.0f && fraction > engine::Random::Value()) x = x + 1.0f;
  x = x * (1.0f + static_cast<float>(ToolsUtil::CheckShuChongVal(ShuChongType::XHWY)) / 100.0f);
  gains.course = x;

  const std::pair<int, float> statuses[] = {{StatuesType::DongLiBuZu, 0.9f}, {StatuesType::YanXue, 0.8f},
                                            {StatuesType::DongLIShiZ, 1.2f}, {StatuesType::ShengBing, 0.8f},
                                            {StatuesType::ZHongBing, 0.5f}};
  // Statuses stack by multiplication and scale the attributes and the course progress alike.
  for (const auto& [status, factor] : statuses) {
    if (!ToolsUtil::bContainerStue(status)) continue;
    for (float& g : gains.attributes) g = g * factor;
    gains.course = gains.course * factor;
  }
  return gains;
}

}  // namespace Veltric
