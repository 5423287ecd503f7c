/*
 * Checks the escape trip's two stages within one settlement, using scripted random draws and a
 * saved SummerLVData record. The first stage runs while the screen opens and the second half a
 * second later on the test clock, so a test that doesn't run the clock sees the first stage alone.
 * Both stages append to the panel's lines and save the trip, and the turn is marked done after the
 * second. Each script must match the draws in order and number.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "tests/turnloop/settlement/SettlementFixture.h"

namespace Veltric::testing {
namespace {

using Lines = std::vector<std::string>;

class TripStage : public SettlementTest {
 protected:
  void SetUp() override {
    SettlementTest::SetUp();
    // Turns 46 and 47 are the ones used here for the stages, and the saved flag below switches the
    // trip on.
    AtTurn(46);
    Save(K::save_keySumerrDuJiaStatue, true);
  }
  static SummerLVData Trip() { return Load<SummerLVData>(K::save_keySumerrLvYou); }
  static SummerLVData Supplies(int food, int water, int medicine, int mood) {
    SummerLVData t;
    t.JingShen = t.KouKe = t.JiE = 50;
    t.Food = food;
    t.Water = water;
    t.KangSS = medicine;
    t.TDStaue = mood;
    // Sets the range of the dig draw, from half of it up to but not including it: 10 gives 5 to 9,
    // and the 4 used in Start gives 2 or 3.
    t.TieChan = 10;
    return t;
  }
};

TEST_F(TripStage, TwoStagesHalfASecondApartThenTheTurnIsDone) {
  Save(K::save_keySumerrLvYou, Supplies(7, 3, 2, 2));
  // Stage one: dig 7, medicine for the ill (b = 2 of 2), mood falls from 0 to 4.
  // Stage two: dig 5, short of food and water, mood 4 is glum, no mood change.
  DrawScript script({{5, 10, 7}, {1, 5, 2}, {0, 100, 30}, {5, 10, 5}, {0, 100, 80}});
  // Food falls from 7 to 2. Water at 3 can't cover the 5 units needed, so thirst drops by 15
  // instead.
  const Lines first{"开始逃生。",           "向前挖掘了7米。",       "有人生病了，消耗了2瓶抗生素。",
                    "消耗了5单位的食物。", "清水不足，口渴大幅度下降了。", "休息片刻。"};
  EXPECT_EQ(Settle(), first);
  EXPECT_FALSE(Load<bool>(K::save_keyTurnProcessDone)) << "done only after the second stage";
  EXPECT_EQ(Load<int>(K::save_keyTurnHaveYuPuSha), 3);

  // The clock stops just short of the half second, then crosses it with the next 0.1 s.
  h.RunFor(0.45);
  EXPECT_EQ(panel()->lines().size(), first.size());
  h.RunFor(0.1);
  Lines both = first;
  for (const char* line : {"开始逃生。", "向前挖掘了5米。", "食物不足，饥饿值大幅度下降了。", "清水不足，口渴大幅度下降了。",
                           "状态沮丧，团队精神下降了。", "休息片刻。"})
    both.push_back(line);
  EXPECT_EQ(panel()->lines(), both);
  EXPECT_TRUE(Load<bool>(K::save_keyTurnProcessDone));
  EXPECT_EQ(script.made(), script.expected());

  // Both stages add up: 7 + 5 = 12 dug, thirst 50 - 15 - 15 = 20, hunger 50 - 15 = 35 from stage
  // two alone, and spirit 50 - 10 = 40 from the glum mood. Food stays at 2 because a short supply
  // is not used up.
  const SummerLVData t = Trip();
  EXPECT_EQ(t.Distances, 12);
  EXPECT_EQ(t.KangSS, 0);
  EXPECT_EQ(t.Food, 2);
  EXPECT_EQ(t.JiE, 35);
  EXPECT_EQ(t.KouKe, 20);
  EXPECT_EQ(t.JingShen, 40);
  EXPECT_EQ(t.TDStaue, 4);
  EXPECT_TRUE(t.isNoAttr);
}

// One starting record, the draws its stage must make, and the state expected afterwards.
struct StageCase {
  std::string name;
  SummerLVData start;
  std::vector<Draw> draws;
  Lines healthLines;  // the lines between the dig and the food line
  int spirit, mood, medicine;
};
void PrintTo(const StageCase& c, std::ostream* os) { *os << c.name; }

class OneStage : public TripStage, public ::testing::WithParamInterface<StageCase> {};

TEST_P(OneStage, IllnessMedicineAndMood) {
  const StageCase& c = GetParam();
  AtTurn(47);
  Save(K::save_keySumerrLvYou, c.start);
  DrawScript script(c.draws);
  PanelProcessing* panel = Open();
  ASSERT_NE(panel, nullptr);
  // Food and water suffice, so the lines beyond the fixed ones are the health and mood lines.
  const Lines fixed{"开始逃生。", "向前挖掘了2米。", "消耗了5单位的食物。", "消耗了5单位的清水。", "休息片刻。"};
  Lines health;
  // Takes out the fixed lines so that just the health and mood lines are compared. The size check
  // below then catches a fixed line that is missing or doubled.
  for (const std::string& line : panel->lines())
    if (std::ranges::find(fixed, line) == fixed.end()) health.push_back(line);
  EXPECT_EQ(health, c.healthLines);
  EXPECT_EQ(panel->lines().size(), fixed.size() + c.healthLines.size());
  const SummerLVData t = Trip();
  EXPECT_EQ(t.JingShen, c.spirit);
  EXPECT_EQ(t.TDStaue, c.mood);
  EXPECT_EQ(t.KangSS, c.medicine);
  EXPECT_EQ(script.made(), script.expected());
}

SummerLVData Start(int medicine, int mood, int spirit = 50) {
  SummerLVData t;
  t.JingShen = spirit;
  t.KouKe = t.JiE = 50;
  // Enough for the 5 units of each that a stage uses, so no shortage line mixes in.
  t.Food = t.Water = 20;
  t.KangSS = medicine;
  t.TDStaue = mood;
  t.TieChan = 4;
  return t;
}

const char* kNoMedicine = "抗生素不足，精神大幅度下降了。";

// At mood 2, illness first draws 1 to 4 bottles, but not when there are none. Too few are left
// untouched and spirit falls by 15, stopping at 0. Enough of them are used up and set the mood to
// 0. The last draw then moves the mood down one step when below 50, with 0 wrapping to 4: a draw
// of 49 moves it, a draw of 50 does not.
INSTANTIATE_TEST_SUITE_P(
    Settlement, OneStage,
    ::testing::Values(
        StageCase{"IllWithoutMedicineDrawsNoBottles", Start(0, 2), {{2, 4, 2}, {0, 100, 50}}, {kNoMedicine}, 35, 2, 0},
        StageCase{"FourBottlesCanBeDrawnAndAreTooMany", Start(3, 2), {{2, 4, 2}, {1, 5, 4}, {0, 100, 99}},
                  {kNoMedicine}, 35, 2, 3},
        StageCase{"EnoughMedicineCuresAndTheMoodTurnsFromZeroToFour", Start(4, 2), {{2, 4, 2}, {1, 5, 4}, {0, 100, 49}},
                  {"有人生病了，消耗了4瓶抗生素。"}, 50, 4, 0},
        StageCase{"GoodMoodLiftsSpiritWithinTheCap", Start(0, 1, 95), {{2, 4, 2}, {0, 100, 0}},
                  {"状态不错，团队精神提升了！"}, 100, 0, 0},
        StageCase{"PoorMoodLowersSpiritANotch", Start(0, 3), {{2, 4, 2}, {0, 100, 10}},
                  {"状态不佳，团队精神小幅下降了。"}, 45, 2, 0},
        StageCase{"ShortSpiritStopsAtZero", Start(0, 2, 10), {{2, 4, 2}, {0, 100, 50}}, {kNoMedicine}, 0, 2, 0}),
    [](const auto& info) { return info.param.name; });

TEST_F(TripStage, WithoutTheTripItsTurnsSettleAtOnceWithoutEscapeLines) {
  Save(K::save_keySumerrDuJiaStatue, false);
  DrawScript none({});
  // With the trip off there is no second stage to wait for, so the turn is done as soon as the
  // screen has opened.
  EXPECT_EQ(Settle(), Lines{});
  EXPECT_TRUE(Load<bool>(K::save_keyTurnProcessDone));
  EXPECT_FALSE(ToolsUtil::IsExist(K::save_keySumerrLvYou));
  EXPECT_FALSE(ToolsUtil::IsExist(K::save_keyTurnHaveYuPuSha));
}

TEST_F(TripStage, AScreenClosedBeforeTheSecondStageLeavesTheTurnUnsettledAndAReopenAppliesItAgain) {
  // Talent 36 takes a tenth of the coins at odd turns such as 47, which makes the number of times
  // the effects ran readable from the purse.
  AddTalent(36, -10);
  EditRole([](RoleInfo& r) {
    r.CurrentTurn = 47;
    r.Coins = 1000;
  });
  Save(K::save_keySumerrLvYou, Supplies(20, 20, 0, 0));
  {
    // The block ends this script before the next one is created. It holds the draws of one stage,
    // since the second must not run.
    DrawScript script({{5, 10, 5}, {0, 100, 99}});
    Open();
    panels().Close<PanelProcessing>();
    h.RunFor(1.0);  // the second stage died with the screen
    EXPECT_EQ(script.made(), script.expected());
  }
  EXPECT_FALSE(Load<bool>(K::save_keyTurnProcessDone));
  // Stage one saved its 5 metres even though the turn is not done.
  EXPECT_EQ(Trip().Distances, 5);
  DrawScript again({{5, 10, 5}, {0, 100, 99}, {5, 10, 5}, {0, 100, 99}});
  Open();
  h.RunFor(0.6);
  // The two openings take 1000 to 900 and then to 810. The distance keeps the 5 from the first
  // opening and gains 5 + 5 from the two new stages.
  EXPECT_EQ(Role().Coins, 810) << "the talent applied once per opening";
  EXPECT_EQ(Trip().Distances, 15);
  EXPECT_TRUE(Load<bool>(K::save_keyTurnProcessDone));
}

}  // namespace
}  // namespace Veltric::testing
