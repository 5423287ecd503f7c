/*
 * Checks the bonuses that items, talents and perks give the role through ToolsUtil. Each test adds
 * table rows or saved perks, calls the rule and reads the saved role back with Role(); roleChanges
 * counts the change messages sent on the way. The three sources differ in their caps, in rounding
 * and in whether they send a message, and the expected numbers pin those differences down.
 */
#include <gtest/gtest.h>

#include "campus/perks/ShuChongConfig.h"
#include "core/state/DayTaskType.h"
#include "core/state/ShuChongType.h"
#include "core/state/StatuesType.h"
#include "tests/core/rules/RulesFixture.h"

namespace Veltric::testing {
namespace {

class BonusesTest : public RulesTest {};

TEST_F(BonusesTest, ItemBonusesPutOnAndTakenOff) {
  // Ids and amounts pair up by position: 13|6 with 10|100 gives Emotion 10 and Coins 100.
  const BagConfigData& item = AddItem("30,围巾,暖和,item_30,2,13|6,10|100,0,50,0,0,0");
  SetQuests({{DayTaskType::GetCoins, 0, false}, {DayTaskType::CostCoins, 0, false}});
  ToolsUtil::CheckItemAddProp(item, false);
  EXPECT_EQ(Role().Emotion, 10);
  EXPECT_EQ(Role().Coins, 100);
  EXPECT_EQ(QuestProgress(DayTaskType::GetCoins), 100);
  EXPECT_EQ(roleChanges, 2);  // one per pair

  // With true the same pairs are taken back, and the 100 coins count as spent.
  ToolsUtil::CheckItemAddProp(item, true);
  EXPECT_EQ(Role().Emotion, 0);
  EXPECT_EQ(Role().Coins, 0);
  EXPECT_EQ(QuestProgress(DayTaskType::CostCoins), 100);

  SetStatuses({{StatuesType::ShengBing, 2}});
  ToolsUtil::CheckItemAddProp(item, false);
  EXPECT_EQ(Role().Emotion, 8);
  // Replaces the earlier status. The loss is scaled by the illness of the moment, half of 10, so 8
  // - 5 = 3.
  SetStatuses({{StatuesType::ZHongBing, 2}});
  ToolsUtil::CheckItemAddProp(item, true);
  EXPECT_EQ(Role().Emotion, 3);  // takes back less than it gave
}

TEST_F(BonusesTest, ItemBonusClampsOnlyStudyAttributes) {
  const BagConfigData& item = AddItem("31,书,厚,item_31,1,7|15,30|500,0,10,0,0,0");
  // Motivation goes 90 + 30 = 120, past the 100 at which AddPropReward stops it; KnowLedge would
  // reach 1400 and is cut to 1000.
  EditRole([](RoleInfo& r) { r.Motivation = 90; r.KnowLedge = 900; });
  ToolsUtil::CheckItemAddProp(item, false);
  EXPECT_EQ(Role().Motivation, 120);
  EXPECT_EQ(Role().KnowLedge, 1000);
  ToolsUtil::CheckItemAddProp(item, true);
  EXPECT_EQ(Role().KnowLedge, 500);  // the take-back after the cap is kept as the rules have it
}

TEST_F(BonusesTest, BrokenEffectPairsAreFormatErrorsThatApplyNothing) {
  struct Case {
    const char* name;
    const char* row;
    const char* message;
  };
  // The fault is in the second pair each time, so a rule that applied pairs while reading them
  // would leave Emotion at 5.
  const Case cases[] = {
      {"fewer amounts than ids", "32,坏,,x,1,13|7,5,0,0,0,0,0", "物品 32 的第 2 对属性没有数值"},
      {"amount not whole", "33,坏,,x,1,13|7,5|2.5,0,0,0,0,0", "物品 33 的第 2 对属性数值 \"2.5\" 不是整数"},
      {"id not a number", "34,坏,,x,1,13|x,5|5,0,0,0,0,0", "物品 34 的第 2 对属性编号 \"x\" 不是整数"},
  };
  for (const Case& c : cases) {
    const engine::Status status = ToolsUtil::ItemAddProp(AddItem(c.row), false);
    EXPECT_EQ(status.code(), engine::ErrorCode::Format) << c.name;
    EXPECT_EQ(status.message(), c.message) << c.name;
    EXPECT_EQ(Role().Emotion, 0) << c.name << ": the good pair before it is not applied either";
  }
  // No ids and no amounts is a valid item without effect, not a format error.
  const BagConfigData& none = AddItem("35,空,,x,1,,,0,0,0,0,0");
  EXPECT_TRUE(ToolsUtil::ItemAddProp(none, false));
  EXPECT_EQ(roleChanges, 0);
}

TEST_F(BonusesTest, TalentStartBonuses) {
  // 12.5 arrives as 13, whereas AddPropReward cuts fractions off. The role need not own the talent
  // here.
  AddTalent(21, 12.5f);
  AddTalent(55, 3);
  AddTalent(52, 9);
  EditRole([](RoleInfo& r) { r.Logic = 995; });
  ToolsUtil::CheckTianFuById(21);
  EXPECT_EQ(Role().Emotion, 13);
  EXPECT_EQ(Role().Logic, 1000);
  ToolsUtil::CheckTianFuById(55);
  EXPECT_EQ(Role().Logic, 1000);
  // Comparing the whole role as JSON would show a change in any saved field.
  const auto before = nlohmann::json(Role());
  ToolsUtil::CheckTianFuById(52);
  EXPECT_EQ(nlohmann::json(Role()), before);
}

TEST_F(BonusesTest, PerksApplyOnlyLearnedLevels) {
  EXPECT_EQ(ToolsUtil::CheckShuChongVal(ShuChongType::RQSH), 0);
  ToolsUtil::SaveData(K::save_keyRoleShuChongConfig, std::vector<ShuChongConfig>{
                                                         {1, ShuChongType::RQSH, 0, 50},
                                                         {2, ShuChongType::KRXH, 1, 5},
                                                         {3, ShuChongType::KRXH, 2, 8},
                                                         {4, ShuChongType::KCCZ, 1, 300},
                                                         {5, ShuChongType::XHWY, 1, 20},
                                                     });
  EXPECT_EQ(ToolsUtil::CheckShuChongVal(ShuChongType::RQSH), 0);  // level 0: nothing
  EXPECT_EQ(Role().Emotion, 0);
  // Expression takes both perks, 5 + 8 = 13, but the returned value is 8 and not the sum.
  EXPECT_EQ(ToolsUtil::CheckShuChongVal(ShuChongType::KRXH), 8);  // every learned perk of the kind applies
  EXPECT_EQ(Role().Expression, 13);
  EXPECT_EQ(ToolsUtil::CheckShuChongVal(ShuChongType::KCCZ), 300);
  EXPECT_EQ(Role().Coins, 300);
  EXPECT_EQ(ToolsUtil::CheckShuChongVal(ShuChongType::XHWY), 20);  // read only
  // Perks change the saved role without sending the change message, even for coins.
  EXPECT_EQ(roleChanges, 0);
}

}  // namespace
}  // namespace Veltric::testing
