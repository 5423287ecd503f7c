/*
 * Checks the title panel against saved slots and common values: what a slot shows, deletion, red
 * dots, the daily share flag, starting a game, gift codes and the developer controls. The tests
 * seed the store and GameManager's shared state, open the panel where they need it, act by taps or
 * direct calls, and read back widgets, stored keys and open panels. Opening the login panel also
 * opens PanelPaiFace, which the tests that tap close first.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "campus/bag/BagManager.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/TimeInfo.h"
#include "core/ui/PanelAlert.h"
#include "core/ui/PanelToast.h"
#include "startup/settings/GameSettings.h"
#include "startup/comic/PanelManHua.h"
#include "startup/promo/PanelPaiFace.h"
#include "startup/title/PanelLogin.h"
#include "startup/title/SlotSummary.h"
#include "tests/startup/StartupPanelFixture.h"

namespace Veltric {
namespace {

using K = FileSaveConstKey;
namespace fs = std::filesystem;
constexpr const char* kSlots = "UIRoot/Common/PanelLogin/GoSelectPanel";

// One state of slot 2 and what it should show. file and role are separate because a file can exist
// without holding a role; an empty passCount means the key is never saved. The two expected texts
// are compared only when role is true.
struct SlotCase {
  const char* name;
  bool file;
  bool role;
  bool ended;
  std::optional<int> passCount;
  const char* state;
  const char* graduations;
};

class SlotSummaryTest : public testing::StartupPanelFixture, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotSummaryTest, ShowsTheSlotAsItIsSaved) {
  const SlotCase& c = GetParam();
  // Stores another key in slot 2's role file, so the file is there while the role is not.
  if (c.file) ToolsUtil::Store().Save(ToolsUtil::SlotKey(K::save_keyFriendList, 2), std::vector<int>{1}, ToolsUtil::RoleFile(2)).ok();
  if (c.role) {
    RoleInfo role;
    role.FirstName = "王";
    role.LastName = "小二";
    role.UniversityName = "锦官";
    role.XueYuan = "人文";
    role.CurrentXueQi = 3;
    role.isEnd = c.ended;
    role.roleHead = "c_0";
    SaveRoleIn(2, role);
  }
  // The pass count is a common value whose key ends in the slot number, here the prefix followed
  // by "2".
  if (c.passCount) ToolsUtil::SaveCommon(K::save_keyPassCount + std::string("2"), *c.passCount);

  ASSERT_TRUE(panels().Open<PanelLogin>(PanelLoginData{}, engine::PanelManager::kCommon));
  panels().Close<PanelPaiFace>();
  // The slot page is inactive when the panel opens, so it's brought up before its buttons are
  // checked.
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelLogin/BtnContinue"));
  const std::string person = std::string(kSlots) + "/BtnPerson2";
  // A slot shows either its person or its new game button, never both: the two checks use opposite
  // values of c.role.
  EXPECT_EQ(ui.IsActive(person), c.role);
  EXPECT_EQ(ui.IsActive(std::string(kSlots) + "/BtnNewGame2"), !c.role);
  if (!c.role) return;
  // The texts are composed from the saved fields: first and last name are joined, 锦官 gains 大学 and
  // 人文 gains 学院.
  EXPECT_EQ(ui.Text(person + "/TxtName2"), "王小二");
  EXPECT_EQ(ui.Text(person + "/TxtSchool2"), "锦官大学");
  EXPECT_EQ(ui.Text(person + "/TxtZuanYe2"), "人文学院");
  EXPECT_EQ(ui.Text(person + "/TxtNianJi2"), c.state);
  EXPECT_EQ(ui.Text(person + "/TxtBiYe2"), c.graduations);
}

// CurrentXueQi is 3 in both role rows: the live role shows it as the third year, while isEnd
// replaces the year with the graduated text. A stored pass count of 3 shows as 2 graduations, and
// an absent one shows as 0, not as a negative number.
INSTANTIATE_TEST_SUITE_P(
    Table, SlotSummaryTest,
    ::testing::Values(SlotCase{"NoFile", false, false, false, std::nullopt, "", ""},
                      SlotCase{"FileWithoutRole", true, false, false, std::nullopt, "", ""},
                      SlotCase{"LiveRoleInYearThree", false, true, false, std::nullopt, "就读中:大学三年级", "毕业次数：0"},
                      SlotCase{"EndedRoleWithPassCountThree", false, true, true, 3, "已毕业", "毕业次数：2"}),
    [](const auto& info) { return std::string(info.param.name); });

using PanelLoginTest = testing::StartupPanelFixture;

// Slots 1 and 2 get the same role but different pass counts, so slot 1 shows whether deleting slot
// 2 touched anything beyond it.
TEST_F(PanelLoginTest, DeleteRemovesOnlyItsSlotAndPassCount) {
  RoleInfo role;
  role.FirstName = "甲";
  SaveRoleIn(1, role);
  SaveRoleIn(2, role);
  ToolsUtil::SaveCommon(K::save_keyPassCount + std::string("1"), 2);
  ToolsUtil::SaveCommon(K::save_keyPassCount + std::string("2"), 3);
  ToolsUtil::SaveCommon(K::save_keyFirst, 1);
  ToolsUtil::SaveCommon(K::save_keyCommonShuChongCount, 500);
  GameManager::Instance().CurrentRoleId = 1;
  ASSERT_TRUE(panels().Open<PanelLogin>(PanelLoginData{}, engine::PanelManager::kCommon));
  panels().Close<PanelPaiFace>();
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelLogin/BtnContinue"));
  ASSERT_TRUE(ui.Tap(std::string(kSlots) + "/BtnPerson2/BtnClose2"));
  // The tap on the slot's close button raises a question; the store is checked only after the
  // confirm button of that alert.
  EXPECT_EQ(panels().Get<PanelAlert>()->data().str, "确认删除改存档");
  ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelAlert/Frame/BtnConfirm"));

  EXPECT_FALSE(ToolsUtil::ISExistFile(2));
  EXPECT_TRUE(ToolsUtil::IsExistRoleKey(1));
  EXPECT_FALSE(ToolsUtil::Store().KeyExists(K::save_keyPassCount + std::string("2")));
  EXPECT_EQ(SlotSummary::PassCount(1), 2);
  // Common values that belong to no slot have to outlive the deletion, one checked for its
  // presence and the next for its amount.
  EXPECT_TRUE(ToolsUtil::Store().KeyExists(K::save_keyFirst));
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongCount, 0), 500);
  // The current role ends as 0 even though it was 1 at the start and slot 1 still exists.
  EXPECT_EQ(GameManager::Instance().CurrentRoleId, 0);
  EXPECT_TRUE(ui.IsActive(std::string(kSlots) + "/BtnNewGame2"));
  EXPECT_TRUE(ui.IsActive(std::string(kSlots) + "/BtnPerson1"));
}

TEST_F(PanelLoginTest, RedDotsReadAbsentKeysAsTheirDefaults) {
  EXPECT_TRUE(PanelLogin::ShuChongRed());  // absent count: videos left
  EXPECT_FALSE(PanelLogin::TuJianRed());   // both lists absent
  EXPECT_TRUE(PanelLogin::SignRed());      // absent flag: not signed today
  // A stored 0 has to turn the dot off, whereas the absent key above turned it on, so the two must
  // not be treated alike.
  ToolsUtil::SaveCommon(K::save_keyShuChongVideoCount, 0);
  ToolsUtil::SaveCommon(K::save_keyCommonAllLockEnd, std::vector<int>{3, 5});
  ToolsUtil::SaveCommon(K::save_keyHaveSignDay, true);
  EXPECT_FALSE(PanelLogin::ShuChongRed());
  EXPECT_FALSE(PanelLogin::TuJianRed()) << "ids without an ending row have no card to claim them on";
  // The unlocked ids 3 and 5 get their ending rows in two different lists, event_End_AData and
  // event_End_PData.
  GameManager::Instance().event_End_AData = {EventEndAllData{.eventID = 3}};
  GameManager::Instance().event_End_PData = {EventEndAllData{.eventID = 5}};
  EXPECT_TRUE(PanelLogin::TuJianRed());  // nothing claimed yet
  EXPECT_FALSE(PanelLogin::SignRed());
  // The claimed ids are stored as 5, 3 against the unlocked 3, 5: what counts is which ids are in
  // the list, not their positions.
  ToolsUtil::SaveCommon(K::save_keyCommonEndAward, std::vector<int>{5, 3});
  EXPECT_FALSE(PanelLogin::TuJianRed());
}

TEST_F(PanelLoginTest, ShareFlagRollsOverOnANewGameDayOnly) {
  GameManager::Instance().CurrentRoleId = 1;
  h.wall().SetLocal({2027, 1, 31, 23, 0, 0});
  PanelLogin::RollOverShare(1);  // first mark only
  EXPECT_FALSE(ToolsUtil::IsExist(K::save_keyNewHaveShare));
  ToolsUtil::SaveData(K::save_keyNewHaveShare, true);
  h.wall().SetLocal({2027, 2, 1, 4, 59, 0});  // still the game day of the 31st
  PanelLogin::RollOverShare(1);
  EXPECT_TRUE(ToolsUtil::LoadData<bool>(K::save_keyNewHaveShare));
  // One minute after the previous call the game day changes at 05:00. The day number falls from
  // the marked 31 to 1, so a test for a larger day number alone would miss this rollover.
  h.wall().SetLocal({2027, 2, 1, 5, 0, 0});
  PanelLogin::RollOverShare(1);
  EXPECT_FALSE(ToolsUtil::LoadData<bool>(K::save_keyNewHaveShare));
  EXPECT_EQ(ToolsUtil::LoadData<TimeInfo>(K::save_keyLastTimeEveryPerson).days, 1);
  // A month later on a smaller day of the month is a new day too (years and months count).
  ToolsUtil::SaveData(K::save_keyNewHaveShare, true);
  h.wall().SetLocal({2027, 3, 10, 12, 0, 0});
  PanelLogin::RollOverShare(1);
  EXPECT_FALSE(ToolsUtil::LoadData<bool>(K::save_keyNewHaveShare));
}

TEST_F(PanelLoginTest, PlayingOpensTheHubOrForAnEndedRoleTheComic) {
  RoleInfo live;
  SaveRoleIn(1, live);
  RoleInfo ended;
  ended.isEnd = true;
  SaveRoleIn(3, ended);
  ASSERT_TRUE(panels().Open<PanelLogin>(PanelLoginData{}, engine::PanelManager::kCommon));
  // An ended role opens the comic instead of the hub: the slot goes into tempRoleId and no screen
  // is requested. That screens is still empty here proves that the "lobby" expected below comes
  // from the click on slot 1.
  panels().Get<PanelLogin>()->OnClickGame(3);
  EXPECT_TRUE(panels().IsOpen<PanelManHua>());
  EXPECT_EQ(GameManager::Instance().tempRoleId, 3);
  EXPECT_TRUE(screens.empty());
  panels().Close<PanelManHua>();
  ASSERT_TRUE(panels().Open<PanelLogin>(PanelLoginData{}, engine::PanelManager::kCommon));
  panels().Get<PanelLogin>()->OnClickGame(1);
  EXPECT_EQ(screens, std::vector<std::string>{"lobby"});
  EXPECT_EQ(GameManager::Instance().CurrentRoleId, 1);
  EXPECT_FALSE(panels().IsOpen<PanelLogin>());
}

TEST_F(PanelLoginTest, GiftCodesGrantBookwormPointsAtOnceAndKeepItemsForTheNextSlotPlayed) {
  ASSERT_TRUE(panels().Open<PanelLogin>(PanelLoginData{}, engine::PanelManager::kCommon));
  ToolsUtil::SaveCommon(K::save_keyCommonShuChongCount, 5);
  // Each 99 is worth 1000 points and each 98 is worth 200, so {99, 2} and {98, 1} raise the stored
  // 5 to 2205. {10, 3} is an ordinary item and adds no points.
  h.app().bus().Send(EventGiftCode{{{99, 2}, {98, 1}, {10, 3}}});
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongCount, 0), 5 + 2000 + 200);
  // The role is saved only after the codes have arrived, so the item has to wait in the common
  // pending list until a slot is played.
  RoleInfo role;
  SaveRoleIn(1, role);
  GameManager::Instance().CurrentRoleId = 1;
  BagManager::Instance().Init();
  panels().Get<PanelLogin>()->OnClickGame(1);
  const RoleInfo played = ToolsUtil::LoadRole();
  EXPECT_EQ(std::count_if(played.BagDataList.begin(), played.BagDataList.end(),
                          [](const ItemData_SO& s) { return s.itemId == 10; }) > 0, true);
  // Emptying the list once the items are handed over keeps the next start from granting them
  // again.
  EXPECT_TRUE(ToolsUtil::LoadCommonOr<std::vector<GiftCodeItem>>(K::save_keyPendingGiftItems, {}).empty());
}

TEST_F(PanelLoginTest, InitOpensThePromotionAndHidesDeveloperControlsInARelease) {
  ASSERT_TRUE(panels().Open<PanelLogin>(PanelLoginData{}, engine::PanelManager::kCommon));
  EXPECT_TRUE(panels().IsOpen<PanelPaiFace>());
  // Comparing the whole list also rules out any further request while the panel opens.
  EXPECT_EQ(requests, std::vector<std::string>{HttpManager::Instance().serverUrl + "/v1/activity"});
  EXPECT_FALSE(ui.IsActive("UIRoot/Common/PanelLogin/ToggleDeBug"));
  EXPECT_FALSE(ui.IsActive("UIRoot/Common/PanelLogin/BtnAddShuChon"));
  EXPECT_FALSE(ui.IsActive("UIRoot/Common/PanelLogin/GoSelectPanel"));
}

TEST_F(PanelLoginTest, DeveloperControlsShowOnlyWhereTheSettingsEnableThem) {
  // The settings file is written and loaded before the panel opens, because the controls'
  // visibility is checked straight after opening.
  std::ofstream(fs::path(h.dataDir()) / GameSettings::kFileName) << R"({"developerMode": true})";
  ASSERT_TRUE(GameSettings::Get().Load());
  ASSERT_TRUE(panels().Open<PanelLogin>(PanelLoginData{}, engine::PanelManager::kCommon));
  panels().Close<PanelPaiFace>();
  const std::string root = "UIRoot/Common/PanelLogin";
  ASSERT_TRUE(ui.IsActive(root + "/ToggleDeBug"));
  // The first tap clears IsProdect and the second sets it again, so the toggle works in both
  // directions.
  ASSERT_TRUE(ui.Tap(root + "/ToggleDeBug"));
  EXPECT_FALSE(GameManager::Instance().IsProdect);
  ASSERT_TRUE(ui.Tap(root + "/ToggleDeBug"));
  EXPECT_TRUE(GameManager::Instance().IsProdect);
  ASSERT_TRUE(ui.Tap(root + "/BtnAddShuChon"));
  // No count was stored before, so it starts from 0 and one tap gives exactly 1000.
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongCount, 0), 1000);
  ASSERT_TRUE(panels().IsOpen<PanelToast>());
  EXPECT_EQ(panels().Get<PanelToast>()->data().str, "书虫添加成功");
}

}  // namespace
}  // namespace Veltric
