/*
 * Pins the exam's pure rules to fixed tables, without opening a panel: points to grade band and
 * bar, course progress to starting and skip points, a roll to a target kind, and role attributes
 * to weapon numbers. The cases sit on both sides of each boundary, so a changed comparison or
 * rounding shows up at the exact value where it matters.
 */
#include <gtest/gtest.h>

#include <string>

#include "academics/finalexam/FinalExamRules.h"
#include "academics/finalexam/FinalTestScore.h"

namespace Veltric {
namespace {

struct BandCase {
  int points;
  const char* grade;
  int top;
  const char* next;
  int barFrom, barWidth;  // the exam's score bar: points into the band, and its width
  bool failed;
};

class GradeBandTest : public ::testing::TestWithParam<BandCase> {};

TEST_P(GradeBandTest, EveryBoundary) {
  const BandCase& c = GetParam();
  const FinalTestScore s = GradedScore(7, c.points);
  EXPECT_EQ(s.scoreStr, c.grade);
  EXPECT_EQ(s.totalScore, c.top);
  // Failing is not the same as an F: 200 points still grade F but count as passed, while 199 fail.
  EXPECT_EQ(s.Failed(), c.failed);
  const GradeBand& band = BandOf(c.points);
  EXPECT_STREQ(band.next, c.next);
  // A band's top still belongs to it: 260 lies 60 above the floor of 200 and stays a D, 261 lies 1
  // above the floor of 260 and is a C.
  const int a = c.points - band.floor;
  EXPECT_EQ(a, c.barFrom);
  // The A+ band has no width, so the bar's width is the distance itself and the bar is full: 521 -
  // 440 = 81 of 81.
  EXPECT_EQ(band.width > 0 ? band.width : a, c.barWidth);
}

INSTANTIATE_TEST_SUITE_P(Bands, GradeBandTest,
                         ::testing::Values(BandCase{0, "F", 200, "D", 0, 200, true}, BandCase{199, "F", 200, "D", 199, 200, true},
                                           BandCase{200, "F", 200, "D", 200, 200, false},
                                           BandCase{201, "D", 260, "C", 1, 60, false}, BandCase{260, "D", 260, "C", 60, 60, false},
                                           BandCase{261, "C", 340, "B", 1, 80, false}, BandCase{340, "C", 340, "B", 80, 80, false},
                                           BandCase{341, "B", 440, "A", 1, 100, false}, BandCase{400, "B", 440, "A", 60, 100, false},
                                           BandCase{440, "B", 440, "A", 100, 100, false}, BandCase{441, "A", 520, "A+", 1, 80, false},
                                           BandCase{520, "A", 520, "A+", 80, 80, false}, BandCase{521, "A+", 520, "-", 81, 81, false},
                                           BandCase{530, "A+", 520, "-", 90, 90, false}),
                         [](const ::testing::TestParamInfo<BandCase>& i) { return "Points" + std::to_string(i.param.points); });

TEST(FinalExamRulesTest, StartSkipAndBoostedPoints) {
  struct Case {
    int progress, start, skip;
  } cases[] = {{0, 0, 0}, {1, 1, 1}, {5, 2, 1}, {112, 45, 23}, {995, 398, 199}, {1000, 400, 200}};
  // Start is progress / 2.5 and skip is progress / 5, both rounded up: 112 gives 44.8 -> 45 and
  // 22.4 -> 23.
  for (const Case& c : cases) {
    EXPECT_EQ(FinalExamRules::StartPoints(c.progress), c.start) << c.progress;
    EXPECT_EQ(FinalExamRules::SkipPoints(c.progress), c.skip) << c.progress;
  }
  struct Boost {
    int points, boosted;
  } boosts[] = {{0, 0}, {99, 99}, {200, 202}, {1000, 1010}};
  // The boost adds one percent and drops the fraction, so 99 (99.99) gains nothing and 200 becomes
  // 202.
  for (const Boost& b : boosts) EXPECT_EQ(FinalExamRules::Boosted(b.points), b.boosted) << b.points;
  // Average takes the sum of the three tests, not a list: 549 / 3 = 183.
  EXPECT_EQ(FinalExamRules::Average(150 + 199 + 200), 183);
  EXPECT_EQ(FinalExamRules::Average(3), 1);
}

TEST(FinalExamRulesTest, KindsByRollWithAndWithoutShiftedWeights) {
  struct Case {
    int roll, kind, shiftedKind;
  } cases[] = {{0, 1, 1},  {40, 1, 1},  {41, 2, 2},  {60, 2, 2},  {61, 3, 3},  {70, 3, 3},  {71, 4, 4},
               {80, 4, 4}, {81, 5, 4},  {85, 5, 4},  {86, 5, 5},  {90, 5, 5},  {91, 6, 5},  {95, 6, 5},
               {96, 6, 6}, {99, 6, 6},  {104, 6, 6}};
  // The shifted weights widen kind 4 from 71-80 to 71-85, move kind 5 to 86-95 and leave kind 6
  // only the rolls from 96 up. A roll past 99 still gives kind 6.
  for (const Case& c : cases) {
    EXPECT_EQ(FinalExamRules::KindOf(c.roll, false), c.kind) << c.roll;
    EXPECT_EQ(FinalExamRules::KindOf(c.roll, true), c.shiftedKind) << c.roll;
  }
}

TEST(FinalExamRulesTest, WeaponFromTheAttributes) {
  for (int v : {0, 500, 1000}) {
    RoleInfo role;
    role.KnowLedge = role.Logic = role.Memorization = role.Expression = role.Emotion = v;
    // Higher attributes mean more damage, a shorter shot interval and a faster gauge decline: at
    // 1000 the damage is 2000, the interval 0.15 and the decline 30.
    const FinalExamWeapon w = FinalExamRules::WeaponOf(role);
    EXPECT_FLOAT_EQ(w.attackDMG, 1000.f + v);
    EXPECT_FLOAT_EQ(w.attackSpd, 0.3f - v * 0.00015f);
    EXPECT_FLOAT_EQ(w.overLoadDecline, 15.f + v * 0.015f);
    EXPECT_FLOAT_EQ(w.projectileSpeed, 3.f - v * 0.0015f);
    EXPECT_FLOAT_EQ(w.qianbiInitSize, 0.8f + v * 0.0008f);
  }
}

}  // namespace
}  // namespace Veltric
