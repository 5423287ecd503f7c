/*
 * Checks how ToolsUtil applies numbered effects to the role, the summer records, affection and
 * statuses. AddPropReward picks the target by id: small ids change the role, ids in the hundreds
 * the summer records and colleagues, 1000 plus a character id affection, and 2000 plus a status id
 * the statuses. The tests save a starting state, apply effects and load the result back, while
 * message counters show what was announced. The last test repeats many of the rules with values at
 * the ends of the integer types.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "campus/daily/DayTaskManager.h"
#include "campus/perks/ShuChongConfig.h"
#include "campus/summer/SummerRecords.h"
#include "core/state/DayTaskType.h"
#include "core/state/ShuChongType.h"
#include "core/state/StatuesType.h"
#include "tests/core/TestRoles.h"
#include "tests/core/rules/RulesFixture.h"

namespace Veltric::testing {
namespace {

using IntMap = std::map<int, int>;

class EffectsTest : public RulesTest {
 protected:
  // Today's quests: the coin quests, so that money effects show in their progress.
  void CoinQuests() {
    // Both start at 0, so the progress read later is the money moved by the test.
    SetQuests({{DayTaskType::GetCoins, 0, false}, {DayTaskType::CostCoins, 0, false}});
  }
};

TEST_F(EffectsTest, ClampsAndIllnessScalingInSinglePrecision) {
  struct Case {
    const char* name;
    // Status id to turns left. An entry counts by being there: the seriously ill case has 0 turns
    // and still halves the gain.
    std::map<int, int> statuses;
    int id;
    float value;
    // May be null, which leaves the role at its defaults.
    std::function<void(RoleInfo&)> before;
    std::function<int(const RoleInfo&)> read;
    int expected;
  };
  auto emotion = [](const RoleInfo& r) { return r.Emotion; };
  // Illness scales by 0.8, serious illness by 0.5, and both multiply: 10 * 0.8 * 0.5 = 4. Losses
  // shrink in the same way, so -5 becomes -4 and 50 ends at 46. In the course case the second
  // entry takes the progress, 900 + 500 cut to 1000.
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
    // A new role for each case, so no value carries over.
    RoleInfo role;
    if (c.before) c.before(role);
    ToolsUtil::SaveRole(role);
    SetStatuses(c.statuses);
    // The counter runs on through all cases, so each compares with its own starting count. One
    // message is due even when a limit swallows part of the change.
    const int messages = roleChanges;
    ToolsUtil::AddPropReward(c.id, c.value);
    EXPECT_EQ(c.read(Role()), c.expected) << c.name;
    EXPECT_EQ(roleChanges, messages + 1) << c.name;
  }
}

TEST_F(EffectsTest, MoneyMovesTheCoinQuestEvenWhenNegative) {
  CoinQuests();
  ToolsUtil::AddPropReward(6, 100);
  // A negative amount lowers the earning quest, 100 - 50 = 50. Taking off an item works
  // differently: there the coins count for CostCoins.
  ToolsUtil::AddPropReward(6, -50);
  EXPECT_EQ(Role().Coins, 50);
  EXPECT_EQ(QuestProgress(DayTaskType::GetCoins), 50);
}

TEST_F(EffectsTest, ActionPointsSendOnlyTheirOwnMessageAndSkipTheClamps) {
  // 130 is above the cap of 100 and serves as a marker: if this effect ran the clamps, Motivation
  // would drop to 100.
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
  // The role gets only the talent's share of the wage, not the 200 itself. The product is rounded
  // up, so the tiny float excess over 30 makes it 31; in exact arithmetic it would be 30.
  ToolsUtil::AddPropReward(39, 200);  // 15 / 100 * 200 lies just above 30 in floats
  EXPECT_EQ(Role().Coins, 31);
  // Talent 39 is used although 40 stands first in TeZiList: 50 / 100 * 150 = 75, where 40 would
  // give 23.
  EditRole([](RoleInfo& r) { r.Coins = 0; r.TeZiList = {40, 39}; });
  ToolsUtil::AddPropReward(39, 150);
  EXPECT_EQ(Role().Coins, 75);
}

TEST_F(EffectsTest, TalentBonusOnlyForAnOwnedTalent) {
  AddTalent(87, 6.9f);
  // 1087 means talent 87: the value carries 1000 plus the talent id, and the amount comes from the
  // talent's row.
  ToolsUtil::AddPropReward(44, 1087);
  EXPECT_EQ(Role().Memorization, 0);
  EXPECT_EQ(roleChanges, 1);  // still saved and announced
  EditRole([](RoleInfo& r) { r.TeZiList = {87}; r.Memorization = 999; });
  // 6.9 is cut to 6, so 999 + 6 = 1005.
  ToolsUtil::AddPropReward(44, 1087);
  EXPECT_EQ(Role().Memorization, 1005);  // talent bonuses may pass 1000
}

TEST_F(EffectsTest, SummerRecordsAndColleagues) {
  // PingJia keeps the fraction 0.5, while the same 0.5 for RenJun is cut to 0.
  ToolsUtil::AddPropReward(104, 0.5f);
  ToolsUtil::AddPropReward(101, 0.5f);
  ToolsUtil::AddPropReward(200, 150);
  ShiXiData job;
  // The effect on colleague 310 below has the value 0, so the 12 read afterwards comes from this
  // field alone. The job has to be saved before the effect is applied.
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
  // Both ends are crossed for character 5: 90 + 30 stops at 100, then 100 - 200 stops at 0.
  ToolsUtil::SaveData(K::save_keyHaoGanDuNpc, std::map<int, int>{{5, 90}, {6, 10}});
  ToolsUtil::AddPropReward(1005, 30);
  EXPECT_EQ(ToolsUtil::GetHaoGanVal(5), 100);
  ToolsUtil::CheckHaoGanDu(1005, -200);
  EXPECT_EQ(ToolsUtil::GetHaoGanVal(5), 0);
  ToolsUtil::CheckHaoGanDu(1005, 5);
  ToolsUtil::CheckHaoGanDu(1005, 5);
  EXPECT_EQ(ToolsUtil::LoadData<std::vector<int>>(K::save_keyFriendList), std::vector<int>{5});  // once; 6 has friendList 0

  // Character 5 stands at 10 after the two gains of 5, and 6 still has its initial 10, so both
  // would fall to -40 without the lower limit.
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
  // Comparing the whole map shows that neither the unknown character 99 nor the id 5 left an
  // entry; GetHaoGanVal alone would read 0 in either case.
  EXPECT_EQ(ToolsUtil::LoadData<IntMap>(K::save_keyHaoGanDuNpc), (IntMap{{7, 13}}));
}

TEST_F(EffectsTest, StatusesAddAndMerge) {
  SetStatuses({{StatuesType::ZHongBing, 2}});
  // While status 9 is present, turns for status 2 are added to it, 2 + 3 = 5, and no entry for 2
  // appears.
  ToolsUtil::UpdateStatues(2002, 3);
  EXPECT_EQ(ToolsUtil::LoadData<IntMap>(K::save_keyPlayerStatues), (IntMap{{9, 5}}));
  ToolsUtil::AddPropReward(2005, 1);
  ToolsUtil::UpdateStatues(2003, -1);  // stays in the map at -1 until the countdown removes it
  EXPECT_EQ(ToolsUtil::LoadData<IntMap>(K::save_keyPlayerStatues), (IntMap{{3, -1}, {5, 1}, {9, 5}}));
  // Asks only whether the status is in the map, so -1 turns still count as having it.
  EXPECT_TRUE(ToolsUtil::bContainerStue(3));
  // One message for each of the three updates, the one through AddPropReward included; setting up
  // the statuses sends none.
  EXPECT_EQ(stateChanges, 3);
}

TEST_F(EffectsTest, AnEffectCellAppliesAllItsEntriesOrNone) {
  // Each entry is an id after a_ and a value after b_. The same id may come twice and adds up, 20
  // + 5 = 25, and the entries may reach different records.
  EXPECT_TRUE(ToolsUtil::AddPropRewards({"a_7:b_20", "a_104:b_0.5", "a_7:b_5"}));
  EXPECT_EQ(Role().Motivation, 25);
  EXPECT_FLOAT_EQ(ToolsUtil::LoadData<HuoGuoDianData>(K::save_keySumerrHuoGuoDian).PingJia, 0.5f);
  // A cell with one empty entry means no effect and succeeds.
  EXPECT_TRUE(ToolsUtil::AddPropRewards({""}));

  const int messages = roleChanges;
  // All entries have to be read before the first one is applied; otherwise Motivation would
  // already stand at 45 when the bad value is met.
  const engine::Status broken = ToolsUtil::AddPropRewards({"a_7:b_20", "a_7:b_x"});
  EXPECT_EQ(broken.code(), engine::ErrorCode::Format);
  EXPECT_EQ(broken.message(), "效果 \"a_7:b_20|a_7:b_x\"：\"a_7:b_x\" 的数值 \"x\" 不是数字");
  EXPECT_EQ(Role().Motivation, 25);  // not half: the good first entry is not applied
  EXPECT_EQ(roleChanges, messages);
}

// Saved and configured values at the ends of int: every sum stops at the end instead of wrapping.
TEST_F(EffectsTest, ExtremeValuesSaturateInsteadOfWrapping) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // Coins are 64-bit while the other role values tested here are int, so they have a limit of
  // their own.
  constexpr std::int64_t kMaxCoins = std::numeric_limits<std::int64_t>::max();
  using Step = std::function<void()>;
  using Read = std::function<std::int64_t()>;
  // These helpers return closures that run later, in the loop, so they capture their arguments by
  // value.
  auto role = [this](std::function<void(RoleInfo&)> edit) { return [this, edit] { EditRole(edit); }; };
  auto field = [this](int RoleInfo::*member) { return [this, member]() -> std::int64_t { return Role().*member; }; };
  auto coins = [this]() -> std::int64_t { return Role().Coins; };
  auto saved = [](const char* key, IntMap map) { return [key, map] { ToolsUtil::SaveData(key, map); }; };
  // at() throws when the entry is missing, so a rule that dropped it fails the test instead of
  // reading 0.
  auto entry = [](const char* key, int id) {
    return [key, id]() -> std::int64_t { return ToolsUtil::LoadData<IntMap>(key).at(id); };
  };
  struct Case {
    const char* name;
    Step setup;
    Step act;
    Read read;
    // 64 bits wide, so that one type holds both the int limits and the coin limit.
    std::int64_t expected;
  };
  // Where a clamp follows, the sum must saturate first: kMax + 10 wrapped would be negative and
  // could not end at 100. Amounts saturate too: 3e9 becomes 2^31 - 1 before it is added, and a
  // huge wage adds just kMax to the 64-bit coins. Taking back -2147483648 would need +2147483648,
  // one more than int holds, so the result is kMax.
  const std::vector<Case> cases = {
      {"motivation at max, then clamped", role([](RoleInfo& r) { r.Motivation = kMax; }),
       [] { ToolsUtil::AddPropReward(7, 10); }, field(&RoleInfo::Motivation), 100},
      {"image at max", role([](RoleInfo& r) { r.XingXiangVal = kMax; }), [] { ToolsUtil::AddPropReward(10, 5); },
       field(&RoleInfo::XingXiangVal), kMax},
      {"fame at min", role([](RoleInfo& r) { r.MingWangVal = kMin; }), [] { ToolsUtil::AddPropReward(12, -5); },
       field(&RoleInfo::MingWangVal), kMin},
      {"study at max, then capped", role([](RoleInfo& r) { r.Emotion = kMax; }), [] { ToolsUtil::AddPropReward(13, 10); },
       field(&RoleInfo::Emotion), 1000},
      {"whole study amount of 2^31 - 1", [] {}, [] { ToolsUtil::AddPropReward(14, 3e9f); }, field(&RoleInfo::Expression), 1000},
      {"action points at max", role([](RoleInfo& r) { r.LingPai = kMax; }), [] { ToolsUtil::AddPropReward(36, 1); },
       field(&RoleInfo::LingPai), kMax},
      {"coins at the 64-bit max", role([](RoleInfo& r) { r.Coins = kMaxCoins; }), [] { ToolsUtil::AddPropReward(6, 100); },
       coins, kMaxCoins},
      {"job wage of a huge talent value", role([](RoleInfo& r) { r.TeZiList = {40}; }),
       [] { ToolsUtil::AddPropReward(39, 100); }, coins, kMax},
      {"talent bonus of a huge talent value", role([](RoleInfo& r) { r.TeZiList = {87}; r.Memorization = 5; }),
       [] { ToolsUtil::AddPropReward(44, 1087); }, field(&RoleInfo::Memorization), kMax},
      {"affection at max, then clamped", saved(K::save_keyHaoGanDuNpc, {{5, kMax}}),
       [] { ToolsUtil::AddPropReward(1005, 10); }, entry(K::save_keyHaoGanDuNpc, 5), 100},
      {"all affection by max", saved(K::save_keyHaoGanDuNpc, {{5, 90}}), [] { ToolsUtil::AddAllHaoGanDu(kMax); },
       entry(K::save_keyHaoGanDuNpc, 5), 100},
      {"status turns at max", saved(K::save_keyPlayerStatues, {{3, kMax}}), [] { ToolsUtil::UpdateStatues(2003, 1); },
       entry(K::save_keyPlayerStatues, 3), kMax},
      {"merged status turns", saved(K::save_keyPlayerStatues, {{9, kMax}}), [] { ToolsUtil::UpdateStatues(2002, 5); },
       entry(K::save_keyPlayerStatues, 9), kMax},
      {"colleague goodwill at max", saved(K::save_keySummerYouHaoDu, {{310, kMax}}),
       [] { ToolsUtil::AddPropReward(310, 5); }, entry(K::save_keySummerYouHaoDu, 310), kMax},
      {"trip food at max", [] { SummerLVData d; d.Food = kMax; ToolsUtil::SaveData(K::save_keySumerrLvYou, d); },
       [] { ToolsUtil::AddPropReward(203, 1); },
       [] { return std::int64_t{ToolsUtil::LoadData<SummerLVData>(K::save_keySumerrLvYou).Food}; }, kMax},
      {"trip spirit at max, then capped", [] { SummerLVData d; d.JingShen = kMax; ToolsUtil::SaveData(K::save_keySumerrLvYou, d); },
       [] { ToolsUtil::AddPropReward(200, 1); },
       [] { return std::int64_t{ToolsUtil::LoadData<SummerLVData>(K::save_keySumerrLvYou).JingShen}; }, 100},
      {"restaurant at min", [] { HuoGuoDianData d; d.RenQi = kMin; ToolsUtil::SaveData(K::save_keySumerrHuoGuoDian, d); },
       [] { ToolsUtil::AddPropReward(100, -1); },
       [] { return std::int64_t{ToolsUtil::LoadData<HuoGuoDianData>(K::save_keySumerrHuoGuoDian).RenQi}; }, kMin},
      {"coin quest progress at max", [] { SetQuests({{DayTaskType::GetCoins, kMax, false}}); },
       [] { ToolsUtil::AddPropReward(6, 1); }, [] { return std::int64_t{QuestProgress(DayTaskType::GetCoins)}; }, kMax},
      {"item taking back the minimum", [] {},
       [] { ToolsUtil::CheckItemAddProp(AddItem("40,x,,i,1,11,-2147483648,0,0,0,0,0"), true); },
       field(&RoleInfo::QingShangVal), kMax},
      {"start bonus of a huge talent value", role([](RoleInfo& r) { r.Logic = 5; }), [] { ToolsUtil::CheckTianFuById(55); },
       field(&RoleInfo::Logic), 1000},
      {"perk coins at the 64-bit max", [this] {
         EditRole([](RoleInfo& r) { r.Coins = kMaxCoins; });
         // The perk's amount is an int, but its sum with the coins has to stop at the 64-bit
         // limit.
         ToolsUtil::SaveData(K::save_keyRoleShuChongConfig, std::vector<ShuChongConfig>{{1, ShuChongType::KCCZ, 1, kMax}});
       }, [] { (void)ToolsUtil::CheckShuChongVal(ShuChongType::KCCZ); }, coins, kMaxCoins},
  };
  // Added once for all cases, since building the list above runs nothing yet. Without its row,
  // character 5 would be skipped by the affection rule.
  AddNpc(5, 1, 0, 0);
  AddTalent(40, 1e30f);
  // 1e30 is far beyond int, so the conversion of the talent value itself has to saturate.
  AddTalent(87, 1e30f);
  AddTalent(55, 1e30f);
  for (const Case& c : cases) {
    // Deleting comes first; done after SaveRole or setup(), it could remove what they had just
    // saved. The table rows added above must outlast it, as later cases use them.
    ToolsUtil::DeleteFileById(1);
    ToolsUtil::SaveRole(NewRole());
    c.setup();
    c.act();
    EXPECT_EQ(c.read(), c.expected) << c.name;
  }
}

}  // namespace
}  // namespace Veltric::testing
