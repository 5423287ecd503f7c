#pragma once

#include <array>

#include "core/state/GameEnums.h"
#include "core/state/RoleInfo.h"
#include "core/tables/StudyRecords.h"

namespace Veltric {

// What one catch did: the match, the course roll, the feedback and the time bonus.
struct SelfStudyCatch {
  bool matched = false;
  bool rollPassed = false;  // kinds 1 to 3 only; the other kinds need no roll
  bool scored = false;
  bool addsTime = false;    // a "时间+" item was scored
  LittleGameEffct effect = LittleGameEffct::None;  // the combo feedback shown
};

// The rules of one self-study session without its screen: the two wheel readings, the item kinds,
// the course roll, the combo and the three course scores. The screen keeps its timers and pieces
// and asks this class what a caught item means.
class SelfStudyRules {
 public:
  static constexpr int kColourRule = 1;
  static constexpr int kShapeRule = 2;
  static constexpr int kShapeRuleSecond = 45;  // the shape rule starts when this many seconds are left
  static constexpr int kShapeRuleAngle = 240;  // the circle sits there on the shape wheels
  static constexpr int kTurnStep = 60;
  static constexpr int kCircle = 2;
  static constexpr int kRed = 3;
  static constexpr int kLanes = 3;
  static constexpr int kItemScore = 5;
  static constexpr int kTimeBonus = 5;

  // A negative angle gets 360 added.
  static int Normalised(int angle);
  // The palette index and the shape under the wheel's pointer; 360 reads like 0.
  static int ColourIndexByAngle(int angle);
  static int ShapeIndexByAngle(int angle);
  // One turn of a wheel: a full turn or more starts again from 0, then the step is added.
  static int Turned(int angle, int step);
  // Kind 1 to 6 of an item from a draw of 0 to 99.
  static int KindByDraw(int r);

  // The chance that a caught course item teaches: 1.3 plus (attribute - requirement) / 500 for
  // each requirement above 0, the perk bonus / 100 and talents 26 to 28 / 100.
  static float SuccessRate(const CourseElectiveData& course, const RoleInfo& role, int perkDLSZ);
  // Passes when the draw from [0, 1] is below the rate.
  static bool RollPasses(float draw, float rate) { return draw < rate; }

  int rule() const { return rule_; }
  void SetRule(int rule);
  int angle(int lane) const { return angles_[lane]; }
  void SetAngle(int lane, int angle) { angles_[lane] = angle; }
  int Turn(int lane, int step);

  int score(int course) const { return scores_[course]; }
  void SetScore(int course, int value) { scores_[course] = value; }
  void ResetScores() { scores_ = {}; }
  int combo() const { return combo_; }

  // Whether the item matches its lane's wheel under the current rule; lanes outside 0 to 2 never do.
  bool Matches(int lane, int colourIndex, int shape) const;
  // A caught item. `roll` is asked for the draw of a course item's roll only when it matched.
  template <class Roll>
  SelfStudyCatch Catch(int kind, int lane, int colourIndex, int shape, Roll roll);
  // Feedback after a match: a time item resets the combo and shows nothing, any other counts it.
  LittleGameEffct Combo(int kind);
  // Applies a matched item whose roll passed (or needed none).
  void Score(int kind);

 private:
  int rule_ = kColourRule;
  std::array<int, kLanes> angles_{};
  std::array<int, kLanes> scores_{};
  int combo_ = 0;
};

template <class Roll>
SelfStudyCatch SelfStudyRules::Catch(int kind, int lane, int colourIndex, int shape, Roll roll) {
  SelfStudyCatch result;
  result.matched = Matches(lane, colourIndex, shape);
  if (!result.matched) return result;
  const bool course = kind >= 1 && kind <= 3;
  result.rollPassed = !course || roll(kind - 1);
  result.effect = Combo(kind);
  if (!result.rollPassed) return result;
  Score(kind);
  result.scored = true;
  result.addsTime = kind == 6;
  return result;
}

}  // namespace Veltric
