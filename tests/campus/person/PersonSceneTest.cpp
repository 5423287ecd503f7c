/*
 * Walks through several screens in one go, from the hub or the title, to show that they work on
 * the same saved data. The long test carries one role through wearing, selling, a quest reward and
 * the sign-in, and each stage builds on what the previous one saved. The two short tests check
 * that menu entries and title buttons open the right panels.
 */
#include "campus/daily/DayTaskManager.h"
#include "campus/daily/PanelDayTask.h"
#include "campus/daily/PanelLucky.h"
#include "campus/daily/PanelSignDay.h"
#include "campus/perks/PanelShuChong.h"
#include "startup/promo/PanelPaiFace.h"
#include "startup/title/PanelLogin.h"
#include "tests/campus/person/PersonFixture.h"

namespace Veltric::testing {
namespace {

// Today's quests with the share quest done.
void SaveTasks() {
  ToolsUtil::SaveData(K::save_keyDayTaskInfo, std::vector<DayTaskInfo>{{1, 1, false}, {2, 0, false}, {3, 0, false}, {4, 0, false}});
}

// From the hub: the sheet, wearing a shirt by dragging, selling a notebook, then a daily quest
// and the sign-in from the activity menu, with the saved role checked after each step.
TEST_F(PersonTest, FromTheHubWearSellClaimAndSignIn) {
  Put(0, 20);
  Put(1, 12);
  // Init runs before SaveTasks, so the list written by the test is the one in the save when the
  // quest screen opens.
  DayTaskManager::Instance().Init();
  SaveTasks();
  Open();
  h.Step();
  ASSERT_TRUE(ui.Tap(PathOf(kHub, "SprHead")));
  h.Step();
  ASSERT_TRUE(panels().IsOpen<PanelPerson>());
  ASSERT_TRUE(ui.Tap(kSheet + "/Frame/BtnBag"));
  h.Step();

  ASSERT_TRUE(DragTo(BagSlot(0), EquipSlot(0)));
  EXPECT_EQ(WornAt(0), 20);
  EXPECT_EQ(BagAt(0), 0);
  // The shirt adds 5 to the 50 set by the fixture, so wearing it has been applied exactly once.
  EXPECT_EQ(Role().XingXiangVal, 55);

  // The drag emptied slot 0, so the notebook's slot is selected explicitly before selling.
  ASSERT_TRUE(ui.Tap(BagSlot(1)));
  h.Step();
  ASSERT_TRUE(ui.Tap(kSheet + "/Frame/Panel2/TipArea/GoTip/BtnSellItem"));
  ASSERT_TRUE(Confirm());
  EXPECT_EQ(BagAt(1), 0);
  EXPECT_EQ(Role().Coins, 2001);
  ASSERT_TRUE(ui.Tap(kSheet + "/Frame/BtnClose"));
  h.Step();

  ASSERT_TRUE(TapMenu("活动"));
  ASSERT_TRUE(TapMenu("每日任务"));
  h.Step();
  ASSERT_TRUE(panels().IsOpen<PanelDayTask>());
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelDayTask/Frame/TaskContent/Task1/BtnAward"));
  h.Step();
  // Claiming must do two things: put item 85 into the bag and set the quest's award flag, which
  // SaveTasks left false.
  EXPECT_EQ(Count(85), 1);
  EXPECT_TRUE(ToolsUtil::LoadData<std::vector<DayTaskInfo>>(K::save_keyDayTaskInfo)[0].awardStaue);
  // Everything is closed here, so the hub has to be opened again before its menu can be used for
  // the sign-in.
  panels().CloseAll();
  h.Step();
  Open();
  h.Step();

  ASSERT_TRUE(TapMenu("活动"));
  ASSERT_TRUE(TapMenu("签到"));
  h.Step();
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelSignDay/Frame/Item1"));
  // The sign-in day and the 200 it pays are kept in the common data, not in the role, which is why
  // the coins below remain 2001.
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyNewSignDay, 0), 1);
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>(K::save_keyCommonShuChongCount, 0), 200);
  EXPECT_EQ(WornAt(0), 20) << "the role is as the sheet left it";
  EXPECT_EQ(Role().Coins, 2001);
}

TEST_F(PersonTest, TheHubsWheelEntryOpensTheWheel) {
  Open();
  h.Step();
  ASSERT_TRUE(TapMenu("活动"));
  ASSERT_TRUE(TapMenu("幸运转盘"));
  EXPECT_TRUE(panels().IsOpen<PanelLucky>());
}

TEST_F(PersonTest, TheTitleScreensButtonsOpenThePerksAndTheSignIn) {
  // No role is in play on the title screen.
  Gm().CurrentRoleId = 0;
  ASSERT_TRUE(panels().Open<PanelLogin>(PanelLoginData{}, engine::PanelManager::kCommon));
  h.Step();
  // The promo screen is closed first so that it cannot stand between the taps and the title's
  // buttons.
  panels().Close<PanelPaiFace>();
  h.Step();
  ASSERT_TRUE(ui.Tap(PathOf("UIRoot/Common/PanelLogin", "BtnShuChong")));
  EXPECT_TRUE(panels().IsOpen<PanelShuChong>());
  panels().Close<PanelShuChong>();
  h.Step();
  ASSERT_TRUE(ui.Tap(PathOf("UIRoot/Common/PanelLogin", "BtnSign")));
  EXPECT_TRUE(panels().IsOpen<PanelSignDay>());
}

}  // namespace
}  // namespace Veltric::testing
