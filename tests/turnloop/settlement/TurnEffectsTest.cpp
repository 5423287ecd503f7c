/*
 * Pins down what settling a turn does to the role and the saved records, and which report lines it
 * writes. Each test stores its starting state, calls Settle, which applies the effects while the
 * screen opens, and then reads the role, the saved keys and the lines back. A done flag keeps a
 * turn from being settled twice, so tests that settle several times clear it and close the screen
 * in between. Where chance is involved, a DrawScript fixes the results and also checks the order
 * and number of draws.
 */
#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "campus/daily/DayTaskRecords.h"
#include "campus/perks/ShuChongConfig.h"
#include "core/state/DayTaskType.h"
#include "core/state/ShuChongType.h"
#include "core/state/StatuesType.h"
#include "tests/turnloop/settlement/SettlementFixture.h"

namespace Veltric::testing {
namespace {

using Lines = std::vector<std::string>;
using IntMap = std::map<int, int>;

// ---------------------------------------------------------------- talents by turn parity

struct TalentCase {
  // Start and expected end of one settlement. Motivation and pressure both start at 50 in every
  // case.
  std::string name;
  int turn;
  std::vector<std::pair<int, float>> talents;
  long long coins;
  long long coinsAfter;
  int motivationAfter;
  int pressureAfter;
  int affectionAfter;  // of the one known character, from 10
  int questProgress;   // of the coin-spending daily quest, from 0
  Lines lines;
};

void PrintTo(const TalentCase& c, std::ostream* os) { *os << c.name; }

class TalentEffects : public SettlementTest, public ::testing::WithParamInterface<TalentCase> {};

TEST_P(TalentEffects, ApplyInOddOrEveryTurnWithTheirLines) {
  const TalentCase& c = GetParam();
  AtTurn(c.turn);
  for (auto [id, value] : c.talents) AddTalent(id, value);
  EditRole([&](RoleInfo& r) {
    r.Coins = c.coins;
    r.Motivation = 50;
    r.Pressure = 50;
  });
  // One known character at 10 and one coin-spending quest at 0, the starting points for the
  // expected affection and progress.
  Save(K::save_keyHaoGanDuNpc, std::map<int, int>{{101, 10}});
  Save(K::save_keyDayTaskInfo, std::vector<DayTaskInfo>{{DayTaskType::CostCoins, 0, false}});

  // Settle must come first: the checks below read what it saved.
  EXPECT_EQ(Settle(), c.lines);
  EXPECT_EQ(Role().Coins, c.coinsAfter);
  EXPECT_EQ(Role().Motivation, c.motivationAfter);
  EXPECT_EQ(Role().Pressure, c.pressureAfter);
  EXPECT_EQ(Load<IntMap>(K::save_keyHaoGanDuNpc).at(101), c.affectionAfter);
  EXPECT_EQ(Load<std::vector<DayTaskInfo>>(K::save_keyDayTaskInfo).at(0).taskPro, c.questProgress);
}

const std::string kLost36 = "由于天赋<color=#ff3535>丢三落四</color>，损失了<color=#ff3535>100</color>的金钱";

INSTANTIATE_TEST_SUITE_P(
    Settlement, TalentEffects,
    ::testing::Values(
        TalentCase{"OddTurnTalent36LosesATenth", 1, {{36, -10}}, 1000, 900, 50, 50, 10, 100, {kLost36}},
        TalentCase{"EvenTurnTalents36And49DoNothing", 2, {{36, -10}, {49, 1}}, 1000, 1000, 50, 50, 10, 0, {}},
        TalentCase{"NegativePurseGainsButTheQuestCountsTheAmount", 3, {{36, -10}}, -1000, -900, 50, 50, 10, 100,
                   {kLost36}},
        TalentCase{"Talent37LosesAndRaisesEveryFriend", 5, {{37, -25}}, 1001, 751, 50, 50, 11, 250,
                   {"由于天赋<color=#ff3535>千金散尽</color>，损失了<color=#ff3535>250</color>的金钱，所有朋友的友好度提升了！"}},
        TalentCase{"Talent49RaisesEveryFriendInOddTurns", 7, {{49, 0}}, 0, 0, 50, 50, 11, 0,
                   {"由于天赋<color=#ff3535>梦中之人</color>，所有朋友的友好度提升了！"}},
        TalentCase{"EveryTurnTalentsRoundUpWithoutClamp", 2, {{68, 2.5f}, {98, -4.2f}, {99, -60}, {100, 1}, {101, 70}},
                   0, 0, 50 + 3 + 1 + 70, 50 - 4 - 60, 10, 0,
                   {"由于天赋<color=#ff3535>精力充沛</color>，动力提高了<color=#ff3535>3</color>点！",
                    "由于天赋<color=#ff3535>开心</color>，压力降低了<color=#ff3535>4</color>点！",
                    "由于天赋<color=#ff3535>乐天一派</color>，压力降低了<color=#ff3535>60</color>点！",
                    "由于天赋<color=#ff3535>昂扬</color>，动力恢复了<color=#ff3535>1</color>点！",
                    "由于天赋<color=#ff3535>孜孜不倦</color>，动力恢复了<color=#ff3535>70</color>点！"}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SettlementTest, LearnedPerksMoveTheirAttributeAndUnlearnedOnesNothing) {
  EditRole([](RoleInfo& r) {
    r.Pressure = 40;
    r.Motivation = 40;
    r.Fatigue = 40;
  });
  // The third value is 0 for a perk not yet learned, so the -9 of the last one is ignored. The
  // amount is not multiplied by it: the second perk has 2 there and still adds just 3.
  Save(K::save_keyRoleShuChongConfig, std::vector<ShuChongConfig>{{1, ShuChongType::LTYP, 1, -5},
                                                                  {2, ShuChongType::ZZBJ, 2, 3},
                                                                  {3, ShuChongType::HRRM, 0, -9}});
  EXPECT_EQ(Settle(), Lines{});
  EXPECT_EQ(Role().Pressure, 35);
  EXPECT_EQ(Role().Motivation, 43);
  EXPECT_EQ(Role().Fatigue, 40);
}

// ---------------------------------------------------------------- loan instalments

TEST_F(SettlementTest, ALoanOfThreeInstalmentsIsPaidInTheSixthTwelfthAndEighteenthTurnAfter) {
  // Taken in turn 10, the loan is due in turns 16, 22 and 28, at 500 each.
  Save(K::save_KeyRoleDaiKuanTurn, 10);
  Save(K::save_KeyRoleHuanKCount, 3);
  Save(K::save_KeyRoleDaiKuanEveryMoney, 500);
  Save(K::save_KeyRoleDaiKuanTotalMoney, 1500);
  EditRole([](RoleInfo& r) { r.Coins = 100; });
  std::map<int, Lines> paid;
  // Goes on past turn 34, where a fourth instalment would fall if the count were not respected.
  for (int turn = 10; turn <= 36; ++turn) {
    AtTurn(turn);
    // Without clearing the flag, the turns after the first would count as settled and pay nothing.
    Save(K::save_keyTurnProcessDone, false);
    Lines lines = Settle();
    if (!lines.empty()) paid[turn] = lines;
    if (turn == 22) {
      EXPECT_EQ(Load<int>(K::save_KeyRoleDaiKuanTotalMoney), 1500) << "cleared only at the last";
    }
    panels().Close<PanelProcessing>();
    h.Step();
  }
  const Lines one{"偿还了500元银行贷款"};
  EXPECT_EQ(paid, (std::map<int, Lines>{{16, one}, {22, one}, {28, one}}));
  EXPECT_EQ(Load<int>(K::save_KeyRoleHuanKCount), 0);
  EXPECT_EQ(Load<int>(K::save_KeyRoleDaiKuanTotalMoney), 0);
  // The purse held 100 and paid 1500 in all.
  EXPECT_EQ(Role().Coins, -1400) << "money may go below 0";
}

// ---------------------------------------------------------------- the restaurant job

struct RestaurantCase {
  std::string name;
  int waiters, size;
  float rating;
  float ratingAfter;
  int pricePerHeadAfter;
  std::string ratingLine;
};

void PrintTo(const RestaurantCase& c, std::ostream* os) { *os << c.name; }

class RestaurantRound : public SettlementTest, public ::testing::WithParamInterface<RestaurantCase> {};

// The rating changes by the base-2 logarithm of waiters over size: 2 over 4 gives -1, so 0.5 would
// become -0.5 and stops at 0, while 4 over 2 gives +1, so 4.8 stops at 5. The price per head then
// follows the new rating.
TEST_P(RestaurantRound, RatingMovesByTheLogOfWaitersOverSizeWithinZeroToFive) {
  const RestaurantCase& c = GetParam();
  AtTurn(22);
  Save(K::save_keySumerrDaGongStatue, true);
  HuoGuoDianData shop;
  shop.RenQi = 10;
  shop.RenJun = 50;
  shop.GuiMo = c.size;
  shop.FuWuYuan = c.waiters;
  shop.DaChu = 1;
  shop.PingJia = c.rating;
  shop.ZiJin = 2000;
  shop.ZongFen = 7;
  Save(K::save_keySumerrHuoGuoDian, shop);

  const Lines lines = Settle();
  const auto after = Load<HuoGuoDianData>(K::save_keySumerrHuoGuoDian);
  EXPECT_FLOAT_EQ(after.PingJia, c.ratingAfter);
  EXPECT_EQ(after.RenJun, c.pricePerHeadAfter);
  // Uses the old price of 50, since the price changes after the income is booked. Adding 1 before
  // halving rounds a half up.
  const int income = (10 * 50 * c.size + 1) / 2;
  // For size 4 with 2 waiters: income 1000, wages 200 and 500, so 2000 becomes 2300. The score
  // below adds (4 + 2 + 1) * 100 and that 2300 to the 7 it had, giving 3007.
  EXPECT_EQ(after.ZiJin, 2000 + income - c.waiters * 100 - 500);
  EXPECT_EQ(after.ZongFen, 7 + (c.size + c.waiters + 1) * 100 + after.ZiJin);
  EXPECT_EQ(lines, (Lines{"本回合收入" + std::to_string(income) + "元。",
                          "支付了服务员薪水" + std::to_string(c.waiters * 100) + "元。", "支付了大厨薪水500元。",
                          c.ratingLine, "由于评价的变动,人均消费变成" + std::to_string(c.pricePerHeadAfter) + "元。"}));
  EXPECT_EQ(Load<int>(K::save_keyTurnHaveHongBao), 1);
  EXPECT_EQ(Load<int>(K::save_keyTurnHaveZhaoCaiMao), 1);
}

// The last case has neither waiters nor size, a ratio with no logarithm, and the rating must stay
// at 3. Its income and waiter pay are 0, yet their lines are still written.
INSTANTIATE_TEST_SUITE_P(
    Settlement, RestaurantRound,
    ::testing::Values(RestaurantCase{"FewWaitersDropTheRatingToZero", 2, 4, 0.5f, 0.0f, 40, "评价变为0"},
                      RestaurantCase{"ManyWaitersCapTheRatingAtFive", 4, 2, 4.8f, 5.0f, 65, "评价变为5"},
                      RestaurantCase{"AFractionShowsInItsShortestForm", 3, 2, 0.5f, 1.0849625f, 50, "评价变为1.0849625"},
                      RestaurantCase{"NoWaitersOverNoSizeLeavesTheRating", 0, 0, 3.0f, 3.0f, 55, "评价变为3"}),
    [](const auto& info) { return info.param.name; });

TEST_F(SettlementTest, TheRestaurantRoundRunsOnlyInItsTurnsWithTheJob) {
  Save(K::save_keySumerrHuoGuoDian, HuoGuoDianData{10, 50, 0, 2, 1.0f, 2, 0, 0, 0});
  // Turns 20 and 24 lie just outside the job's span, and turn 21 lies inside it but without the
  // job. Turn 23 below is the last one that counts.
  for (auto [turn, job] : std::vector<std::pair<int, bool>>{{20, true}, {24, true}, {21, false}}) {
    AtTurn(turn);
    Save(K::save_keyTurnProcessDone, false);
    Save(K::save_keySumerrDaGongStatue, job);
    EXPECT_EQ(Settle(), Lines{}) << "turn " << turn << " job " << job;
    panels().Close<PanelProcessing>();
    h.Step();
  }
  AtTurn(23);
  Save(K::save_keyTurnProcessDone, false);
  Save(K::save_keySumerrDaGongStatue, true);
  EXPECT_EQ(Settle().size(), 5u);
}

// ---------------------------------------------------------------- statuses and items

TEST_F(SettlementTest, TaoHuaLiftsAndClampsTheThreeMoods) {
  Save(K::save_keyPlayerStatues, std::map<int, int>{{StatuesType::TaoHua, 2}});
  // The values start near or beyond the ends of the range 0 to 100, so the results show the clamp
  // and not the size of the change. Pressure at 130 is pulled back to 100.
  EditRole([](RoleInfo& r) {
    r.Motivation = 95;
    r.Fatigue = 10;
    r.Pressure = 130;
  });
  Settle();
  EXPECT_EQ(Role().Motivation, 100);
  EXPECT_EQ(Role().Fatigue, 0);
  EXPECT_EQ(Role().Pressure, 100);
}

TEST_F(SettlementTest, EveryStatusLosesATurnAndTheLastTurnRemovesIt) {
  // Covers a status in its last turn, one with turns left, and one already at 0. The first and
  // last are removed, and 7 goes from 3 to 2.
  Save(K::save_keyPlayerStatues, std::map<int, int>{{2, 1}, {7, 3}, {4, 0}});
  recorder.Take();
  Settle();
  EXPECT_EQ(Load<IntMap>(K::save_keyPlayerStatues), (IntMap{{7, 2}}));
  // One event covers the whole countdown, not one per status.
  EXPECT_EQ(recorder.Take({"EventUpdatePlayerState"}).size(), 1u);
  EXPECT_EQ(Gm().CurrentClassId, -1);
}

TEST_F(SettlementTest, EquippedPerTurnItemsApplyAfterTheCountdownAndTheTaoHuaClamp) {
  // Item 501 changes two attributes, knowledge and motivation, by 10 each. The 1 after the amounts
  // marks it as applying per turn. Item 502 has 0 there, so its 10 knowledge must not arrive.
  for (const char* row : {"501,台灯,,,1,15|7,10|10,1,0,0,0,0", "502,书包,,,1,15,10,0,0,0,0,0"}) {
    BagConfigData item;
    item.ReadData(row);
    Gm().itemDataList.push_back(item);
  }
  // Illness ending this turn no longer scales the item; TaoHua's clamp comes before the item.
  Save(K::save_keyPlayerStatues, std::map<int, int>{{StatuesType::ShengBing, 1}, {StatuesType::TaoHua, 2}});
  EditRole([](RoleInfo& r) {
    r.Motivation = 95;
    r.KnowLedge = 100;
    r.equpiList[0].itemId = 501;
    r.equpiList[1].itemId = 502;
    r.equpiList[2].itemId = 999;  // no such item: nothing
  });
  Settle();
  // 100 + 10 from item 501 alone, at full strength because the illness was counted down first.
  EXPECT_EQ(Role().KnowLedge, 110);
  // TaoHua lifts 95 and clamps it to 100, then the item adds 10. Clamping after the items would
  // give 100.
  EXPECT_EQ(Role().Motivation, 110);
}

// ---------------------------------------------------------------- happenings

struct HappeningCase {
  // The draws are listed in the order they must come: the roll against the rate, then the first
  // character, then the second.
  std::string name;
  std::string row;  // eventID,eventName,eventTurn,eventRate,textFront,eventText,age,job,targeted,love,Character,,,type
  std::vector<Draw> draws;
  Lines lines;
};

void PrintTo(const HappeningCase& c, std::ostream* os) { *os << c.name; }

class Happenings : public SettlementTest, public ::testing::WithParamInterface<HappeningCase> {};

TEST_P(Happenings, PickTheirCharactersAndFormatTheLine) {
  const HappeningCase& c = GetParam();
  // Rows for turn 3 or for turn 0 are rolled here. A row for another turn makes no draw at all.
  AtTurn(3);
  AddNpc(101, "张宇", 0);
  AddNpc(102, "李娜", 1);
  // The one candidate with a lover, which the row with a Character value depends on.
  AddNpc(103, "王磊", 0, 102);
  AddNpc(104, "老周", 0, 0, 2, 1);  // another age and job: never a candidate
  ProcessingEventData row;
  row.ReadData(c.row);
  Gm().processingData.push_back(row);
  DrawScript script(c.draws);
  EXPECT_EQ(Settle(), c.lines);
  EXPECT_EQ(script.made(), script.expected());
}

// A roll below the rate happens: 19 against 20 does, 20 does not. Three characters fit the age and
// job, so the first pick is from 0 to 2. The second pick leaves the first out: after 张宇 two
// remain, and index 1 is 王磊. A love row keeps just the other gender, and a Character value also
// demands a lover, so 李娜 leaves 王磊 as the single choice. Placeholders 0 and 2 take the class, 1
// and 3 the name.
INSTANTIATE_TEST_SUITE_P(
    Settlement, Happenings,
    ::testing::Values(
        HappeningCase{"OneCharacter", "1,睡觉,0,20,{0}的{1},上课睡着了。,1,0,0,0,0,0,0,1",
                      {{0, 100, 19}, {0, 3, 1}}, {"三班的李娜上课睡着了。"}},
        HappeningCase{"RollAtTheRateDoesNotHappen", "1,睡觉,0,20,{0}的{1},上课睡着了。,1,0,0,0,0,0,0,1",
                      {{0, 100, 20}}, {}},
        HappeningCase{"AnotherTurnIsNotRolled", "1,睡觉,4,100,{0}的{1},上课睡着了。,1,0,0,0,0,0,0,1", {}, {}},
        HappeningCase{"OneCharacterRowThatIsTargetedPicksNobody", "1,睡觉,3,50,{0}的{1},睡着了。,1,0,1,0,0,0,0,1",
                      {{0, 100, 0}}, {}},
        HappeningCase{"TwoCharactersOtherThanTheFirst", "2,自习,3,15,{0}的{1}和{2}的{3},一起自习。,1,0,1,0,0,0,0,2",
                      {{0, 100, 14}, {0, 3, 0}, {0, 2, 1}}, {"三班的张宇和三班的王磊一起自习。"}},
        HappeningCase{"LoveEventTakesTheOtherGender", "3,表白,0,5,{1}向{3},表白了。,1,0,1,1,0,0,0,3",
                      {{0, 100, 4}, {0, 3, 2}, {0, 1, 0}}, {"王磊向李娜表白了。"}},
        HappeningCase{"CharacterRowTakesSomeoneWithALover", "4,吃醋,0,100,{1}看见{3},吃醋了。,1,0,1,1,7,0,0,4",
                      {{0, 100, 0}, {0, 3, 1}, {0, 1, 0}}, {"李娜看见王磊吃醋了。"}},
        HappeningCase{"UntargetedPairRowDrawsTheFirstOnly", "2,自习,0,100,{1},自习。,1,0,0,0,0,0,0,2",
                      {{0, 100, 0}, {0, 3, 0}}, {}},
        HappeningCase{"UnknownTypeHasNoLine", "5,无,0,100,{1},无。,1,0,0,0,0,0,0,9", {{0, 100, 0}}, {}}),
    [](const auto& info) { return info.param.name; });

TEST_F(SettlementTest, AllKeptRowsAreRolledBeforeAnyCharacterIsPicked) {
  AddNpc(101, "张宇", 0);
  for (const char* row : {"1,甲,0,50,{1},甲。,1,0,0,0,0,0,0,1", "2,乙,0,50,{1},乙。,1,0,0,0,0,0,0,1"}) {
    ProcessingEventData r;
    r.ReadData(row);
    Gm().processingData.push_back(r);
  }
  // Both rolls come before both picks. Rolling and picking row by row would ask for the same four
  // draws in another order and fail the script.
  DrawScript script({{0, 100, 10}, {0, 100, 10}, {0, 1, 0}, {0, 1, 0}});
  EXPECT_EQ(Settle(), (Lines{"张宇甲。", "张宇乙。"}));
  EXPECT_EQ(script.made(), script.expected());
}

// ---------------------------------------------------------------- once per turn

TEST_F(SettlementTest, TheEffectsApplyOncePerTurnAndAReopenOnlyShowsTheCalmLine) {
  AddTalent(36, -10);
  EditRole([](RoleInfo& r) { r.Coins = 1000; });
  EXPECT_EQ(Settle().size(), 1u);
  EXPECT_TRUE(Load<bool>(K::save_keyTurnProcessDone));
  // Closing drops the panel but not the saved flag, so the second opening finds the turn already
  // settled.
  panels().Close<PanelProcessing>();
  h.Step();

  DrawScript none({});  // a reopen draws nothing
  EXPECT_EQ(Settle(), Lines{});
  // A second run of the talent would have left 810.
  EXPECT_EQ(Role().Coins, 900);
  // With no lines the button needs just the closing half second.
  h.RunFor(0.6);
  EXPECT_TRUE(ui.IsActive(kContinue));
  EXPECT_EQ(ui.Text(kPercent), "100%");
}

}  // namespace
}  // namespace Veltric::testing
