/*
 * Drives the PanelTools screen through a test harness: each run types into its fields, taps its
 * buttons, then checks the saved data, the toast and whether the panel is still open. The fixture
 * first prepares the app and saves a role at turn 10, month 1, so the expected numbers start from
 * there. One table of cases feeds the parameterized test, while a second, plain test covers the
 * buttons that need no input.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/ui/PanelToast.h"
#include "core/ui/ScreenDirectory.h"
#include "tests/core/TestRoles.h"
#include "tests/turnloop/StoryTestSupport.h"
#include "turnloop/tools/PanelTools.h"

namespace Veltric::testing {
namespace {

// One row of the table: what is stored before, what the user does, and what must hold afterwards.
// The rows fill it by position, so a new field in the middle shifts every row.
struct ToolCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> typed;  // field, text
  std::vector<std::string> taps;
  std::vector<int> done;      // both done lists before
  std::vector<int> doneAfter;
  int turnAfter;
  int affectionAfter;         // of NPC 101
  const char* toast;          // "" for none
  bool stillOpen;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ToolCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const ToolCase& c, std::ostream* os) { *os << c.name; }

class Tools : public ::testing::TestWithParam<ToolCase> {
 protected:
  void SetUp() override {
    GameSetup::Prepare(h.app());
    // A fatal failure here makes GoogleTest skip the test body, so no case runs against missing
    // tables.
    ASSERT_TRUE(GameSetup::LoadTables(h.app()));
    GameManager::Instance().CurrentRoleId = 1;
    RoleInfo role = NewRole();
    role.CurrentTurn = 10;
    role.CurrentMonth = 1;
    ToolsUtil::SaveRole(role);
  }
  engine::PanelManager& panels() { return h.app().Service<engine::PanelManager>(); }
  engine::testing::Harness h;
  // Built from h, so it must stay declared after it: members are initialized in declaration order.
  engine::testing::UiDriver ui{h};
};

constexpr const char* kGrid = "UIRoot/Common/PanelTools/Grid/";

TEST_P(Tools, ChangeOnlyWhatTheirInputAsks) {
  const ToolCase& c = GetParam();
  // Both lists start equal and are compared with the same doneAfter, so an add or remove that
  // reaches only one of them fails.
  ToolsUtil::SaveData(K::save_keyEventAllDone, c.done);
  ToolsUtil::SaveData(K::save_keyHaveDoneStage, c.done);
  ASSERT_TRUE(ScreenDirectory::Get().OpenScreen(PanelConf::PanelTools).ok());
  for (const auto& [field, text] : c.typed) ASSERT_TRUE(ui.TypeText(kGrid + field, text)) << field;
  for (const std::string& tap : c.taps) {
    // A successful tap may close the panel. Later taps are then skipped, and the stillOpen check
    // below reports the difference.
    if (panels().IsOpen<PanelTools>()) {
      ASSERT_TRUE(ui.Tap(kGrid + tap)) << tap;
    }
  }
  EXPECT_EQ(ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyEventAllDone, {}), c.doneAfter);
  EXPECT_EQ(ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyHaveDoneStage, {}), c.doneAfter);
  const RoleInfo role = ToolsUtil::LoadRole();
  EXPECT_EQ(role.CurrentTurn, c.turnAfter);
  EXPECT_EQ(role.CurrentMonth, 1) << "the calendar stays";
  EXPECT_EQ(ToolsUtil::GetHaoGanVal(101), c.affectionAfter);
  PanelToast* toast = panels().Get<PanelToast>();
  // A missing toast counts as the empty string, which is how a row says that no message may
  // appear.
  EXPECT_EQ(toast ? toast->data().str : std::string(), c.toast);
  EXPECT_EQ(panels().IsOpen<PanelTools>(), c.stillOpen);
}

// Turns are held to 0..92 (150 gives 92, -3 gives 0). An affection id is typed with 1000 added, so
// 1101 reaches NPC 101 and a plain 101 is refused. The row names become test names, so they must
// be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    PanelTools, Tools,
    ::testing::Values(
        ToolCase{"AddEventTwiceStoresItOnce", {{"InPutNumAdd", "12001"}}, {"BtnAddEvent"}, {12001}, {12001}, 10, 0, "Sucess", false},
        ToolCase{"AddEventAppends", {{"InPutNumAdd", "12001"}}, {"BtnAddEvent"}, {5}, {5, 12001}, 10, 0, "Sucess", false},
        ToolCase{"RemoveTakesTheFirstOccurrence", {{"InPutNumReduce", "5"}}, {"BtnRemoveEvent"}, {5, 7, 5}, {7, 5}, 10, 0, "Sucess", false},
        ToolCase{"RemovingAnAbsentIdSaysInvalid", {{"InPutNumReduce", "9"}}, {"BtnRemoveEvent"}, {5}, {5}, 10, 0, "无效", false},
        ToolCase{"EmptyInputDoesNothing", {}, {"BtnAddEvent", "BtnRemoveEvent", "BtnTurn"}, {5}, {5}, 10, 0, "", true},
        ToolCase{"NonNumericInputDoesNothing", {{"InPutNumAdd", "12a"}, {"InPutNum", "三"}}, {"BtnAddEvent", "BtnTurn"}, {}, {}, 10, 0, "", true},
        ToolCase{"TurnIsSet", {{"InPutNum", "40"}}, {"BtnTurn"}, {}, {}, 40, 0, "修改成功，下个事件检测生效", false},
        ToolCase{"TurnIsClampedToTheRun", {{"InPutNum", "150"}}, {"BtnTurn"}, {}, {}, 92, 0, "修改成功，下个事件检测生效", false},
        ToolCase{"NegativeTurnIsClamped", {{"InPutNum", "-3"}}, {"BtnTurn"}, {}, {}, 0, 0, "修改成功，下个事件检测生效", false},
        ToolCase{"AffectionOfAnNpc", {{"InPutRoleId", "1101"}, {"InPutVal", "20"}}, {"BtnAddHaoGanDu"}, {}, {}, 10, 20, "添加成功", true},
        ToolCase{"AffectionOutsideTheNpcIdsIsInvalid", {{"InPutRoleId", "101"}, {"InPutVal", "20"}}, {"BtnAddHaoGanDu"}, {}, {}, 10, 0, "无效", true}),
    [](const auto& info) { return std::string(info.param.name); });

// Runs without a parameter although the fixture has one, so GetParam() must not be called here.
TEST_F(Tools, AddButtonsRaiseTheRoleWithoutCaps) {
  RoleInfo role = ToolsUtil::LoadRole();
  role.Logic = 995;
  ToolsUtil::SaveRole(role);
  ASSERT_TRUE(ScreenDirectory::Get().OpenScreen(PanelConf::PanelTools).ok());
  for (const char* b : {"BtnAddMoney", "BtnAddLuoJi", "BtnAddXingDong", "BtnAddMingWang"}) ASSERT_TRUE(ui.Tap(kGrid + std::string(b)));
  role = ToolsUtil::LoadRole();
  EXPECT_EQ(role.Coins, 2000);
  // 995 + 10 passes 1000, which shows that the add button does not cap.
  EXPECT_EQ(role.Logic, 1005);
  EXPECT_EQ(role.LingPai, 10);
  EXPECT_EQ(role.MingWangVal, 10);
  ASSERT_TRUE(ui.Tap(kGrid + std::string("BtnClose")));
  EXPECT_FALSE(panels().IsOpen<PanelTools>());
  h.Step();
  ASSERT_TRUE(ScreenDirectory::Get().OpenScreen(PanelConf::PanelTools).ok());
  ASSERT_TRUE(ui.Tap(kGrid + std::string("BtnWuWeiAlll")));
  role = ToolsUtil::LoadRole();
  // The same attribute falls from 1005 to 1000, so this button sets the value rather than adding
  // to it.
  EXPECT_EQ(role.Logic, 1000);
  EXPECT_EQ(role.Emotion, 1000);
  EXPECT_EQ(panels().Get<PanelToast>()->data().str, "Sucess");
}

}  // namespace
}  // namespace Veltric::testing
