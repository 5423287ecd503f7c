/*
 * Checks the rules behind the summer activities by calling them directly with records, without
 * opening a panel: the restaurant's business round, the points of the internship meetings, and the
 * grades and rewards of the three settlements. The parameterized tests take case structs that hold
 * a name, the input and the expected figures, and the name serves both the test's title and its
 * printed parameter. A restaurant round changes the record it is given and also returns a report,
 * so its test compares both and checks that they agree. The settlement cases carry a function that
 * builds the plan, because the three activities take different arguments.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "campus/summer/LiHuiMeeting.h"
#include "campus/summer/RestaurantBusiness.h"
#include "campus/summer/SettlementPlan.h"

namespace Veltric {
namespace {

// ---------------------------------------------------------------- the restaurant's business round

struct RoundCase {
  const char* name;
  HuoGuoDianData before;
  // Expected after one round: the income comes from the report, the other figures from the changed
  // record.
  int income, ziJin, renJun, zongFen;
  float rating;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// RoundCase; without it a failing parameter would be printed as raw bytes.
void PrintTo(const RoundCase& c, std::ostream* out) { *out << c.name; }

class RestaurantBusinessRound : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RestaurantBusinessRound, StepsEveryFigure) {
  const RoundCase& c = GetParam();
  // Advance changes the record in place and the parameter is const, so the round runs on a copy.
  HuoGuoDianData shop = c.before;
  const RestaurantRoundReport report = RestaurantBusiness::Advance(shop);
  // In the saturating case the product is limited to the int range before it is halved, which
  // gives 1073741824; limiting it after the halving would give INT_MAX.
  EXPECT_EQ(report.income, c.income);
  EXPECT_EQ(shop.ZiJin, c.ziJin);
  // The rating moves by log2(waiters / size) and stays within 0 to 5: 0.5 + log2(1 / 4) = -1.5
  // becomes 0, and 4.5 + log2(4 / 1) = 6.5 becomes 5.
  EXPECT_FLOAT_EQ(shop.PingJia, c.rating);
  // Zero waiters and size zero put the logarithm and the division at their edges, so NaN gets a
  // check of its own.
  EXPECT_FALSE(std::isnan(shop.PingJia));
  // The change in spend follows the rating after the round, not the one before: the shop that
  // falls from 4.0 to 0 loses 10, and the one that rises from 3.5 to 4.5 gains 10.
  EXPECT_EQ(shop.RenJun, c.renJun);
  // The score grows by the new funds plus 100 for each waiter, chef and step of size: 10800 + 100
  // * (2 + 1 + 1) = 11200 in the first case. Negative funds therefore pull it down.
  EXPECT_EQ(shop.ZongFen, c.zongFen);
  // Compared exactly, since the report has to carry the very value stored in the record and not
  // one close to it.
  EXPECT_EQ(report.rating, shop.PingJia);
  EXPECT_EQ(report.renJun, shop.RenJun);
  EXPECT_EQ(report.waiterPay, shop.FuWuYuan * 100);
  EXPECT_EQ(report.chefPay, shop.DaChu * 500);
}

// RenQi, RenJun, ZiJin, GuiMo, PingJia, FuWuYuan, DaChu, ZongFen, ZhuangTai
INSTANTIATE_TEST_SUITE_P(
    Cases, RestaurantBusinessRound,
    ::testing::Values(
        // 50*60*1/2 = 1500; 2 waiters and 1 chef cost 700; log2(2/1) = +1 on 3.5
        RoundCase{"TwiceTheWaitersRaiseTheRatingByOne", {50, 60, 10000, 1, 3.5f, 2, 1, 0, 0}, 1500, 10800, 70, 11200, 4.5f},
        RoundCase{"EqualWaitersAndSizeKeepTheRating", {10, 10, 0, 2, 2.9f, 2, 0, 0, 0}, 100, -100, 10, 300, 2.9f},
        RoundCase{"RatingZeroLowersTheSpendByTen", {10, 10, 0, 4, 0.5f, 1, 0, 0, 0}, 200, 100, 0, 600, 0.0f},
        RoundCase{"RatingFiveRaisesTheSpendByFifteen", {10, 10, 0, 1, 4.5f, 4, 0, 0, 0}, 50, -350, 25, 150, 5.0f},
        RoundCase{"NoWaitersDropTheRatingToZero", {10, 20, 0, 1, 4.0f, 0, 0, 0, 0}, 100, 100, 10, 200, 0.0f},
        RoundCase{"SizeZeroLeavesTheRating", {10, 20, 500, 0, 3.2f, 0, 1, 1000, 0}, 0, 0, 25, 1100, 3.2f},
        RoundCase{"WagesAboveIncomeLetTheScoreFall", {1, 10, 0, 1, 2.0f, 1, 2, 5000, 0}, 5, -1095, 10, 4305, 2.0f},
        // past 2^24 single precision rounds 20009001 to 20009000: half is 10004500, not 10004501
        RoundCase{"LargeSalesHalvedInSinglePrecision", {5001, 4001, 0, 1, 2.0f, 1, 0, 0, 0}, 10004500, 10004400, 4001,
                  10004600, 2.0f},
        RoundCase{"TotalsSaturateAtTheIntRange", {100000, 100000, INT_MAX - 10, 100000, 2.0f, 100000, 0, INT_MAX, 0},
                  1073741824, INT_MAX, 100000, INT_MAX, 2.0f}),
    [](const ::testing::TestParamInfo<RoundCase>& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- the internship meetings

struct MeetingCase {
  const char* name;
  int turn;
  // Positional: deposits, cards, ETC, codes. Turn 72 doubles the third, so {1, 1, 7, 1} gives 1 +
  // 1 + 14 + 1 = 17.
  LiHuiData sales;
  int points;
};

void PrintTo(const MeetingCase& c, std::ostream* out) { *out << c.name; }

class MeetingPoints : public ::testing::TestWithParam<MeetingCase> {};

TEST_P(MeetingPoints, FollowTheMeetingsRule) {
  const MeetingCase& c = GetParam();
  EXPECT_EQ(LiHuiMeeting::PointsOfTurn(c.turn, c.sales), c.points);
}

// Turns 69 to 72 hold the four meetings, and turn 68 yields 0 even with sales. In the last case
// both the doubling and the sum would overflow an int, so the result has to stop at INT_MAX.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeetingPoints,
    ::testing::Values(MeetingCase{"FirstMeetingPlainSum", 69, {1, 2, 3, 4}, 10},
                      MeetingCase{"SecondDoublesCreditCards", 70, {0, 10, 0, 0}, 20},
                      MeetingCase{"ThirdDoublesDeposits", 71, {30, 0, 0, 5}, 65},
                      MeetingCase{"FourthDoublesEtc", 72, {1, 1, 7, 1}, 17},
                      MeetingCase{"NoMeetingOnOtherTurns", 68, {9, 9, 9, 9}, 0},
                      MeetingCase{"NoSalesNoPoints", 70, {}, 0},
                      MeetingCase{"SaturatesAtTheIntRange", 71, {INT_MAX, INT_MAX, 0, 0}, INT_MAX}),
    [](const ::testing::TestParamInfo<MeetingCase>& info) { return std::string(info.param.name); });

// Applies the player's rule to the colleagues' rows, so the printed points of the table cannot
// drift away from it.
TEST(MeetingTable, EveryColleaguesPointsFollowTheRule) {
  for (const LiHuiMeetingRow& m : LiHuiMeeting::All()) {
    for (const LiHuiColleague& c : m.colleagues) {
      // The table keeps its figures as text; std::stoi throws on a cell without a leading number,
      // which fails the test.
      const LiHuiData figures{std::stoi(c.cunKuan), std::stoi(c.openCard), std::stoi(c.etc), std::stoi(c.shouKuan)};
      EXPECT_EQ(LiHuiMeeting::Points(m, figures), std::stoi(c.points)) << m.title << " " << c.points;
    }
  }
  EXPECT_EQ(LiHuiMeeting::Total({{1, 10}, {2, 20}, {4, 40}, {7, 1000}}), 70) << "meeting 3 missing, only keys 1 to 4 count";
}

// ---------------------------------------------------------------- the settlements

TEST(SettlementGrades, BoundsAreInclusive) {
  // The values sit in pairs on both sides of a bound, and the bound itself belongs to the lower
  // grade: 300 is still C for the internship and 301 is B. A negative value has no grade.
  const struct {
    int value;
    const char *restaurant, *internship;
  } cases[] = {{-1, "", ""},       {0, "C", "C"},         {300, "C", "C"},     {301, "C", "B"},
               {700, "C", "SS"},   {701, "C", "SSS"},     {100000, "C", "SSS"}, {100001, "B", "SSS"},
               {400000, "S", "SSS"}, {400001, "SS", "SSS"}, {1000000, "SS", "SSS"}, {1000001, "SSS", "SSS"}};
  for (const auto& c : cases) {
    EXPECT_EQ(SettlementPlans::RestaurantGrade(c.value), c.restaurant) << c.value;
    EXPECT_EQ(SettlementPlans::InternshipGrade(c.value), c.internship) << c.value;
  }
  // Indexed by the score; 1 to 6 have a grade, while 0 and 7 lie outside the range and give an
  // empty string.
  const char* trip[] = {"", "C", "B", "A", "S", "SS", "SSS", ""};
  for (int score = 0; score <= 7; ++score) EXPECT_EQ(SettlementPlans::TripGrade(score), trip[score]) << score;
}

struct PlanCase {
  const char* name;
  // A lambda without captures converts to this pointer, which delays building the plan until the
  // test runs and hides the differing arguments.
  SettlementPlan (*plan)();
  // Must hold four flags, because the test reads indexes 0 to 3.
  std::vector<bool> reached;
  int coins, shuchong, attribute, itemId, score;
  const char* grade;
  const char* title;
};

void PrintTo(const PlanCase& c, std::ostream* out) { *out << c.name; }

class SettlementGoals : public ::testing::TestWithParam<PlanCase> {};

TEST_P(SettlementGoals, AddUpTheReachedGoals) {
  const PlanCase& c = GetParam();
  const SettlementPlan plan = c.plan();
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(plan.goals[i].reached, c.reached[i]) << "goal " << i + 1;
    if (!c.reached[i]) {
      // A goal that was not reached must not give its text away.
      EXPECT_EQ(plan.goals[i].text, "????") << "goal " << i + 1;
    }
  }
  // The rewards are sums over the reached goals. The internship's goals pay 600, 1000, 400 and
  // 1000 coins, so reaching the first, second and fourth gives 2600.
  EXPECT_EQ(plan.coins, c.coins);
  EXPECT_EQ(plan.shuchong, c.shuchong);
  EXPECT_EQ(plan.attribute, c.attribute);
  EXPECT_EQ(plan.itemId, c.itemId);
  // The restaurant is graded from its ZongFen, so its cases expect 0 here; the trip and the
  // internship put the graded score in this field.
  EXPECT_EQ(plan.score, c.score);
  EXPECT_EQ(plan.grade, c.grade);
  EXPECT_EQ(plan.title, c.title);
}

HuoGuoDianData Shop(int zongFen) { return HuoGuoDianData{.ZongFen = zongFen}; }
// The digging goal needs 50, so 49 misses it, and a true second argument makes the supplies goal
// fail. The trailing underscore is there because short is a keyword.
SummerLVData Trip(int dug, bool short_) { return SummerLVData{.Distances = dug, .isNoAttr = short_}; }
// Gives the five areas the same value: at 100 the internship's fourth goal is reached, at 99 it is
// not.
ShiXiData Areas(int v) { return ShiXiData{.ShiMin = v, .XinShi = v, .DaXue = v, .LaoCheng = v, .GaoXin = v}; }

// Neighbouring values pin the limits: 400000 against 400001 changes the item from 68 to 73, and
// 523 against 524 decides the internship's second goal, which the story ids can also reach with a
// score of 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettlementGoals,
    ::testing::Values(
        PlanCase{"RestaurantAtExactlyS", [] { return SettlementPlans::Restaurant(Shop(400000), {}); },
                 {true, false, false, false}, 1600, 80, 25, 68, 0, "S", "初试身手"},
        PlanCase{"RestaurantJustAboveS", [] { return SettlementPlans::Restaurant(Shop(400001), {}); },
                 {true, true, false, false}, 2000, 140, 40, 73, 0, "SS", "初试身手"},
        PlanCase{"RestaurantAllGoals", [] { return SettlementPlans::Restaurant(Shop(1500001), {31014, 31024}); },
                 {true, true, true, true}, 2400, 160, 55, 73, 0, "SSS", "大展宏图"},
        PlanCase{"RestaurantNegativeScoreSecretFound", [] { return SettlementPlans::Restaurant(Shop(-5), {31014}); },
                 {true, false, true, false}, 1800, 100, 35, 68, 0, "", "真相大白"},
        PlanCase{"TripNothingDone", [] { return SettlementPlans::Trip(Trip(0, true), {}, {}); },
                 {false, false, false, false}, 0, 0, 0, 0, 0, "", "逃出生天"},
        PlanCase{"TripEverythingByTheRelic", [] { return SettlementPlans::Trip(Trip(50, false), {31069}, {31069}); },
                 {true, true, true, true}, 3000, 180, 45, 75, 6, "SSS", "逃出生天"},
        PlanCase{"TripFailedEscapeScoresLowest", [] { return SettlementPlans::Trip(Trip(60, false), {31069, 31039}, {31069}); },
                 {true, true, true, true}, 1800, 120, 30, 75, 4, "S", "逃出生天"},
        PlanCase{"TripPlainEscapeShortOfSupplies", [] { return SettlementPlans::Trip(Trip(49, true), {33011}, {}); },
                 {true, false, false, false}, 1600, 80, 25, 0, 2, "B", "逃出生天"},
        PlanCase{"InternshipJustShortOfZhou", [] { return SettlementPlans::Internship(Areas(99), {}, {}, 523); },
                 {true, false, false, false}, 600, 40, 20, 84, 523, "S", "职场人生"},
        PlanCase{"InternshipBeatsZhouByScore", [] { return SettlementPlans::Internship(Areas(100), {}, {}, 524); },
                 {true, true, false, true}, 2600, 140, 50, 84, 524, "S", "职场人生"},
        PlanCase{"InternshipBeatsZhouByStory", [] { return SettlementPlans::Internship({}, {31106}, {33019}, 0); },
                 {true, true, true, false}, 2000, 80, 35, 84, 0, "C", "职场人生"}),
    [](const ::testing::TestParamInfo<PlanCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Veltric
