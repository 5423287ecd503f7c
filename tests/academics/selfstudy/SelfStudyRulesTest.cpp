/*
 * Checks the self-study rules without a screen: an angle is read as a colour or a shape, a caught
 * item is compared with that reading, and a match moves the combo, the feedback and the course
 * scores. Readings, turns, draws and rates are tested on their own first, then a table of catches
 * runs them together on one SelfStudyRules object. The random roll is passed in as a callback, so
 * each table row fixes its own outcome.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "academics/selfstudy/SelfStudyRules.h"

namespace Veltric {
namespace {

TEST(SelfStudyRulesTest, WheelReadingsByAngle) {
  // Colours follow the 60 degree steps, shapes have an order of their own. A negative angle reads
  // like the same angle plus 360: -60 gives 5 and 3, as 300 does.
  struct Case {
    int angle, colour, shape;
  } cases[] = {{0, 0, 5},   {60, 1, 0},   {120, 2, 1},  {180, 3, 4},  {240, 4, 2}, {300, 5, 3},
               {360, 0, 5}, {-60, 5, 3},  {-120, 4, 2}, {-300, 1, 0}, {-360, 0, 5}};
  for (const Case& c : cases) {
    EXPECT_EQ(SelfStudyRules::ColourIndexByAngle(c.angle), c.colour) << c.angle;
    EXPECT_EQ(SelfStudyRules::ShapeIndexByAngle(c.angle), c.shape) << c.angle;
  }
}

TEST(SelfStudyRulesTest, TurningWrapsAfterAFullTurn) {
  SelfStudyRules rules;
  std::vector<int> seen;
  for (int i = 0; i < 7; ++i) seen.push_back(rules.Turn(0, 60));
  // A full turn is kept as 360 and drops out on the next step, so the seventh turn gives 60, not
  // 420.
  EXPECT_EQ(seen, (std::vector<int>{60, 120, 180, 240, 300, 360, 60}));
  rules.SetAngle(1, 0);
  EXPECT_EQ(rules.Turn(1, -60), -60);
  rules.SetAngle(1, -360);
  EXPECT_EQ(rules.Turn(1, -60), -60);
  rules.SetRule(SelfStudyRules::kShapeRule);
  // Changing the rule resets the angle of every lane: 240, which reads as shape 2, for shapes, and
  // 0 for colours.
  for (int lane = 0; lane < 3; ++lane) EXPECT_EQ(rules.angle(lane), 240);  // the circle
  rules.SetRule(SelfStudyRules::kColourRule);
  EXPECT_EQ(rules.angle(2), 0);
}

TEST(SelfStudyRulesTest, KindsByDraw) {
  // Both ends of each range of draws: 0-30, 31-60 and 61-90 give kinds 1 to 3, 91-95 gives 4,
  // 96-98 gives 5 and 99 gives 6.
  const int kinds[][2] = {{0, 1}, {30, 1}, {31, 2}, {60, 2}, {61, 3}, {90, 3}, {91, 4}, {95, 4}, {96, 5}, {98, 5}, {99, 6}};
  for (const auto& k : kinds) EXPECT_EQ(SelfStudyRules::KindByDraw(k[0]), k[1]) << k[0];
}

TEST(SelfStudyRulesTest, SuccessRateAndRoll) {
  CourseElectiveData course;
  course.R_emo = 400;
  course.r_log = 300;
  RoleInfo role;
  role.Emotion = 100;
  role.Logic = 250;
  // The rate starts at 1.3 and loses 1/500 for each missing point: emotion lacks 300 (0.6), logic
  // lacks 50 (0.1).
  EXPECT_FLOAT_EQ(SelfStudyRules::SuccessRate(course, role, 0), 1.3f - 0.6f - 0.1f);
  // Attributes the course does not require count for nothing; the perk adds its value / 100.
  RoleInfo strong;
  strong.Memorization = 1000;
  // Emotion lacks 400 and logic 300, so 1.3 - 0.8 - 0.6 + 0.1 = 0; the 1000 memorization does not
  // help.
  EXPECT_NEAR(SelfStudyRules::SuccessRate(course, strong, 10), 0.0f, 1e-6f);
  // The roll passes only below the rate.
  EXPECT_TRUE(SelfStudyRules::RollPasses(0.49f, 0.5f));
  EXPECT_FALSE(SelfStudyRules::RollPasses(0.5f, 0.5f));
  EXPECT_TRUE(SelfStudyRules::RollPasses(1.0f, 1.3f));
}

struct CatchCase {
  const char* name;
  int rule, angle, kind, colour, shape;
  bool roll;
  std::array<int, 3> before;
  int comboBefore;
  std::array<int, 3> after;
  int comboAfter;
  LittleGameEffct effect;
  bool scored;
};

class SelfStudyCatchTest : public ::testing::TestWithParam<CatchCase> {};

TEST_P(SelfStudyCatchTest, ScoresComboAndFeedback) {
  const CatchCase& c = GetParam();
  SelfStudyRules rules;
  rules.SetRule(c.rule);
  // The angle is set after the rule, because SetRule resets the angles.
  rules.SetAngle(1, c.angle);
  for (int i = 0; i < 3; ++i) rules.SetScore(i, c.before[i]);
  for (int i = 0; i < c.comboBefore; ++i) rules.Combo(1);
  int rolls = 0;
  const SelfStudyCatch got = rules.Catch(c.kind, 1, c.colour, c.shape, [&](int course) {
    EXPECT_EQ(course, c.kind - 1);
    ++rolls;
    return c.roll;
  });
  EXPECT_EQ((std::array<int, 3>{rules.score(0), rules.score(1), rules.score(2)}), c.after);
  EXPECT_EQ(rules.combo(), c.comboAfter);
  EXPECT_EQ(got.effect, c.effect);
  EXPECT_EQ(got.scored, c.scored);
  EXPECT_EQ(got.addsTime, c.scored && c.kind == 6);
  // Just a matched course item (kinds 1 to 3) asks for a roll, and asks once; a miss or a special
  // item must not use one up.
  EXPECT_EQ(rolls, got.matched && c.kind <= 3 ? 1 : 0);
}

constexpr auto None = LittleGameEffct::None, Cool = LittleGameEffct::Cool, Good = LittleGameEffct::Good,
               Perfect = LittleGameEffct::Perfect;

// A match raises the combo even when its roll fails, and the new combo picks the effect: 1 Cool, 2
// Good, 3 or more Perfect. A miss leaves the combo alone, while kind 6 sets it to 0. Kind 5 takes
// 5 from each score but stops at 0: 3, 5, 12 become 0, 0, 7.
INSTANTIATE_TEST_SUITE_P(
    Catches, SelfStudyCatchTest,
    ::testing::Values(
        CatchCase{"ColourMatchCourse2", 1, 120, 2, 2, 2, true, {0, 0, 0}, 0, {0, 5, 0}, 1, Cool, true},
        CatchCase{"ColourMissKeepsCombo", 1, 120, 1, 3, 2, true, {5, 5, 5}, 2, {5, 5, 5}, 2, None, false},
        CatchCase{"ShapeRuleReadsShape", 2, 240, 3, 0, 2, true, {0, 0, 0}, 1, {0, 0, 5}, 2, Good, true},
        CatchCase{"ShapeRuleIgnoresColour", 2, 240, 3, 4, 1, true, {0, 0, 0}, 0, {0, 0, 0}, 0, None, false},
        CatchCase{"FailedRollStillCounts", 1, 0, 1, 0, 2, false, {0, 0, 0}, 2, {0, 0, 0}, 3, Perfect, false},
        CatchCase{"AllUp", 1, 60, 4, 1, 2, true, {1, 2, 3}, 5, {6, 7, 8}, 6, Perfect, true},
        CatchCase{"AllDownFloorsAtZero", 1, 60, 5, 1, 2, true, {3, 5, 12}, 0, {0, 0, 7}, 1, Cool, true},
        CatchCase{"TimeResetsCombo", 1, 300, 6, 5, 2, true, {1, 1, 1}, 4, {1, 1, 1}, 0, None, true}),
    [](const ::testing::TestParamInfo<CatchCase>& info) { return std::string(info.param.name); });

TEST(SelfStudyRulesTest, LanesOutsideTheThreeNeverMatch) {
  SelfStudyRules rules;
  EXPECT_TRUE(rules.Matches(0, 0, 2));
  // The same item matches in lane 0, so here it is the lane index alone that fails.
  EXPECT_FALSE(rules.Matches(-1, 0, 2));
  EXPECT_FALSE(rules.Matches(3, 0, 2));
}

}  // namespace
}  // namespace Veltric
