/*
 * Turns wheel angles and item kinds into matches, feedback and scores. Each of the three lanes
 * keeps an angle, and Matches reads it through the colour or the shape table, as the current rule
 * says. A catch runs Matches, the course roll, Combo and then Score; a failed roll stops before
 * Score, though the combo has already counted. SetRule overwrites every angle, so single angles
 * must be set after it.
 */
#include "academics/selfstudy/SelfStudyRules.h"

#include <algorithm>

#include "academics/lessons/LessonRules.h"
#include "core/rules/Saturating.h"

namespace Veltric {

namespace {

// (attribute - requirement) / 500 when the course requires the attribute.
float Term(int attribute, int requirement) {
  if (requirement <= 0) return 0.0f;
  // Widened to 64 bits so that the subtraction cannot overflow. An attribute of 100 against a
  // requirement of 200 gives -0.2, so a shortfall lowers the rate.
  return static_cast<float>(ClampToInt(std::int64_t{attribute} - requirement)) / 500.0f;
}

}  // namespace

int SelfStudyRules::Normalised(int angle) { return angle < 0 ? angle + 360 : angle; }

int SelfStudyRules::ColourIndexByAngle(int angle) {
  switch (Normalised(angle)) {
    case 60: return 1;
    case 120: return 2;
    case 180: return 3;
    case 240: return 4;
    case 300: return 5;
    default: return 0;
  }
}

int SelfStudyRules::ShapeIndexByAngle(int angle) {
  switch (Normalised(angle)) {
    case 60: return 0;
    case 120: return 1;
    case 180: return 4;
    case 240: return 2;
    case 300: return 3;
    default: return 5;
  }
}

int SelfStudyRules::Turned(int angle, int step) {
  // 300 + 60 gives 360, which reads like 0; the next turn starts from 0 and gives 60.
  if (angle >= 360 || angle <= -360) angle = 0;
  return angle + step;
}

int SelfStudyRules::KindByDraw(int r) {
  // Kind 1 also holds draw 0, so the shares are 31, 30, 30, 5, 3 and 1 in 100.
  if (r <= 30) return 1;
  if (r <= 60) return 2;
  if (r <= 90) return 3;
  if (r <= 95) return 4;
  if (r <= 98) return 5;
  return 6;
}

float SelfStudyRules::SuccessRate(const CourseElectiveData& course, const RoleInfo& role, int perkDLSZ) {
  float h = 1.3f;
  h = h + Term(role.Emotion, course.R_emo);
  h = h + Term(role.Expression, course.r_exp);
  h = h + Term(role.Memorization, course.r_mem);
  h = h + Term(role.KnowLedge, course.r_kno);
  h = h + Term(role.Logic, course.r_log);
  h = h + static_cast<float>(perkDLSZ) / 100.0f;
  for (int talent : {26, 27, 28})
    if (LessonRules::HasTalent(role, talent)) h = h + LessonRules::TalentValue(role, talent) / 100.0f;
  // Not clamped: 1.3 alone beats any draw up to 1, and a single shortfall of 200 leaves 0.9.
  return h;
}

void SelfStudyRules::SetRule(int rule) {
  rule_ = rule;
  angles_.fill(rule == kShapeRule ? kShapeRuleAngle : 0);
}

int SelfStudyRules::Turn(int lane, int step) {
  angles_[lane] = Turned(angles_[lane], step);
  return angles_[lane];
}

bool SelfStudyRules::Matches(int lane, int colourIndex, int shape) const {
  if (lane < 0 || lane >= kLanes) return false;
  if (rule_ == kColourRule) return colourIndex == ColourIndexByAngle(angles_[lane]);
  return shape == ShapeIndexByAngle(angles_[lane]);
}

LittleGameEffct SelfStudyRules::Combo(int kind) {
  if (kind == 6) {
    combo_ = 0;
    return LittleGameEffct::None;
  }
  // The count before this match picks the feedback: Cool, then Good, then Perfect from the third
  // on.
  const int before = combo_;
  combo_ = SaturatingAdd(combo_, 1);
  if (before == 0) return LittleGameEffct::Cool;
  if (before == 1) return LittleGameEffct::Good;
  return LittleGameEffct::Perfect;
}

void SelfStudyRules::Score(int kind) {
  if (kind >= 1 && kind <= 3) {
    scores_[kind - 1] = SaturatingAdd(scores_[kind - 1], kItemScore);
  } else if (kind == 4) {
    for (int& s : scores_) s = SaturatingAdd(s, kItemScore);
  } else if (kind == 5) {
    for (int& s : scores_) s = std::max(0, s - kItemScore);
  }
}

}  // namespace Veltric
