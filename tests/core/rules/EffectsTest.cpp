#include <gtest/gtest.h>

#include "campus/daily/DayTaskManager.h"
#include "campus/summer/SummerRecords.h"
#include "core/state/DayTaskType.h"
#include "core/state/StatuesType.h"
#include "tests/core/rules/RulesFixture.h"

namespace Veltric::testing {
namespace {

using IntMap = std::map<int, int>;

class EffectsTest : public RulesTest {
 protected:
  // Today's quests: the coin quests, so that money effects show in their progress.
  void CoinQuests() {
    SetQuests({{DayTaskType::GetCoins, 0, false}, {DayTaskType::CostCoins, 0, false}});
  }
};

TEST_F(EffectsTest, ClampsAndIllnessScalingInSinglePrecision) {
  struct Case {
    const char* name;
    std::map<int, int> statuses;
    int id;
    float value;
    std::function<void(RoleInfo&)> before;
    std::function<int(const RoleInfo&)> read;
    int expected;
  };
  auto emotion = [](const RoleInfo& r) { return r.Emotion; };
  const std::vector<Case> cases = {
      {"motivation capped at 100", {}, 7, 150, [](RoleInfo& r) { r.Motivation = 20; }, [](const RoleInfo& r) { return r.Motivation; }, 100},
      {"fatigue floored at 0", {}, 9, -30, [](RoleInfo& r) { r.Fatigue = 10; }, [](const RoleInfo& r) { return r.Fatigue; }, 0},
      {"healthy gain", {}, 13, 10, nullptr, emotion, 10},
      {"ill: 10 gives 8", {{StatuesType::ShengBing, 1}}, 13, 10, nullptr, emotion, 8},
      {"seriously ill: 10 gives 5", {{StatuesType::ZHongBing, 0}}, 13, 10, nullptr, emotion, 5},
      {"both: 10 gives 4", {{StatuesType::ShengBing, 1}, {StatuesType::ZHongBing, 1}}, 13, 10, nullptr, emotion, 4},
      {"ill loss: -5 gives -4", {{StatuesType::ShengBing, 1}}, 13, -5, [](RoleInfo& r) { r.Emotion = 50; }, emotion, 46},
      {"value truncated toward zero", {}, 13, 2.9f, nullptr, emotion, 2},
      {"study gain stops at 1000", {}, 16, 30, [](RoleInfo& r) { r.Logic = 990; }, [](const RoleInfo& r) { return r.Logic; }, 1000},
      {"course progress capped", {}, 19, 500, [](RoleInfo& r) { r.CurrentCourse = {{1, 0, 0, 0}, {2, 900, 0, 0}}; },
       [](const RoleInfo& r) { return r.CurrentCourse[1].CourseProgress; }, 1000},
      {"image has no limit", {}, 10, -30, nullptr, [](const RoleInfo& r) { return r.XingXiangVal; }, -30},
      {"hospital state set", {}, 28, 2, nullptr, [](const RoleInfo& r) { return r.PlayerYSatue; }, 2},
  };
  for (const Case& c : cases) {
    RoleInfo role;
    if (c.before) c.before(role);
    ToolsUtil::SaveRole(role);
    SetStatuses(c.statuses);
    const int messages = roleChanges;
    ToolsUtil::AddPropReward(c.id, c.value);
    EXPECT_EQ(c.read(Role()), c.expected) << c.name;
    EXPECT_EQ(roleChanges, messages + 1) << c.name;
  }
}

TEST_F(EffectsTest, MoneyMovesTheCoinQuestEvenWhenNegative) {
  CoinQuests();
  ToolsUtil::AddPropReward(6, 100);
  ToolsUtil::AddPropReward(6, -50);
  EXPECT_EQ(Role().Coins, 50);
  EXPECT_EQ(QuestProgress(DayTaskType::GetCoins), 50);
}

TEST_F(EffectsTest, ActionPointsSendOnlyTheirOwnMessageAndSkipTheClamps) {
  EditRole([](RoleInfo& r) { r.Motivation = 130; });
  ToolsUtil::AddPropReward(36, 2);
  EXPECT_EQ(Role().LingPai, 2);
  EXPECT_EQ(Role().Motivation, 130);
  EXPECT_EQ(lingPaiChanges, 1);
  EXPECT_EQ(roleChanges, 0);
}

TEST_F(EffectsTest, JobWageUsesTheFirstOwnedTalentInSinglePrecision) {
  AddTalent(39, 50);
  AddTalent(40, 15);
  EditRole([](RoleInfo& r) { r.TeZiList = {40}; });
  ToolsUtil::AddPropReward(39, 200);  // 15 / 100 * 200 lies just above 30 in floats
  EXPECT_EQ(Role().Coins, 31);
  EditRole([](RoleInfo& r) { r.Coins = 0; r.TeZiList = {40, 39}; });
  ToolsUtil::AddPropReward(39, 150);
  EXPECT_EQ(Role().Coins, 75);
}

TEST_F(EffectsTest, TalentBonusOnlyForAnOwnedTalent) {
  AddTalent(87, 6.9f);
  ToolsUtil::AddPropReward(44, 1087);
  EXPECT_EQ(Role().Memorization, 0);
  EXPECT_EQ(roleChanges, 1);  // still saved and announced
  EditRole([](RoleInfo& r) { r.TeZiList = {87}; r.Memorization = 999; });
  ToolsUtil::AddPropReward(44, 1087);
  EXPECT_EQ(Role().Memorization, 1005);  // talent bonuses may pass 1000
}

TEST_F(EffectsTest, SummerRecordsAndColleagues) {
  ToolsUtil::AddPropReward(104, 0.5f);
  ToolsUtil::AddPropReward(101, 0.5f);
  ToolsUtil::AddPropReward(200, 150);
  ShiXiData job;
  job.JiaoJi = 12;
  ToolsUtil::SaveData(K::save_keySumerrShiXi, job);
  ToolsUtil::AddPropReward(310, 0);
  const auto shop = ToolsUtil::LoadData<HuoGuoDianData>(K::save_keySumerrHuoGuoDian);
  EXPECT_FLOAT_EQ(shop.PingJia, 0.5f);
  EXPECT_EQ(shop.RenJun, 0);
  EXPECT_EQ(ToolsUtil::LoadData<SummerLVData>(K::save_keySumerrLvYou).JingShen, 100);
  EXPECT_EQ(ToolsUtil::GetYouHaoDu(310), 12);
  EXPECT_EQ(roleChanges, 0);  // these rows stop without touching the role
}

TEST_F(EffectsTest, AffectionClampsBothWaysAndFillsTheContactList) {
  AddNpc(5, 1, 0, 1);
  AddNpc(6, 0, 0, 0);
  ToolsUtil::SaveData(K::save_keyHaoGanDuNpc, std::map<int, int>{{5, 90}, {6, 10}});
  ToolsUtil::AddPropReward(1005, 30);
  EXPECT_EQ(ToolsUtil::GetHaoGanVal(5), 100);
  ToolsUtil::CheckHaoGanDu(1005, -200);
  EXPECT_EQ(ToolsUtil::GetHaoGanVal(5), 0);
  ToolsUtil::CheckHaoGanDu(1005, 5);
  ToolsUtil::CheckHaoGanDu(1005, 5);
  EXPECT_EQ(ToolsUtil::LoadData<std::vector<int>>(K::save_keyFriendList), std::vector<int>{5});  // once; 6 has friendList 0

  ToolsUtil::AddAllHaoGanDu(-50);
  EXPECT_EQ(ToolsUtil::GetHaoGanVal(5), 0);  // never below the range
  EXPECT_EQ(ToolsUtil::GetHaoGanVal(6), 0);
  ToolsUtil::AddAllHaoGanDu(120);
  EXPECT_EQ(ToolsUtil::GetHaoGanVal(6), 100);
}

TEST_F(EffectsTest, AffectionTalentScalingAndMissingCharacter) {
  AddNpc(7, 1, 1, 0);  // a female teacher
  AddTalent(19, 25);
  EditRole([](RoleInfo& r) { r.TeZiList = {19}; });
  ToolsUtil::CheckHaoGanDu(1007, 10);
  EXPECT_EQ(ToolsUtil::GetHaoGanVal(7), 13);  // ceil(1.25 * 10)

  ToolsUtil::CheckHaoGanDu(1099, 10);  // no row for character 99: the entry is skipped
  EXPECT_EQ(ToolsUtil::GetHaoGanVal(99), 0);
  ToolsUtil::CheckHaoGanDu(5, 10);  // outside the range: nothing changes, the map is still saved
  EXPECT_EQ(ToolsUtil::LoadData<IntMap>(K::save_keyHaoGanDuNpc), (IntMap{{7, 13}}));
}

TEST_F(EffectsTest, StatusesAddAndMerge) {
  SetStatuses({{StatuesType::ZHongBing, 2}});
  ToolsUtil::UpdateStatues(2002, 3);
  EXPECT_EQ(ToolsUtil::LoadData<IntMap>(K::save_keyPlayerStatues), (IntMap{{9, 5}}));
  ToolsUtil::AddPropReward(2005, 1);
  ToolsUtil::UpdateStatues(2003, -1);  // stays in the map at -1 until the countdown removes it
  EXPECT_EQ(ToolsUtil::LoadData<IntMap>(K::save_keyPlayerStatues), (IntMap{{3, -1}, {5, 1}, {9, 5}}));
  EXPECT_TRUE(ToolsUtil::bContainerStue(3));
  EXPECT_EQ(stateChanges, 3);
}

}  // namespace
}  // namespace Veltric::testing
