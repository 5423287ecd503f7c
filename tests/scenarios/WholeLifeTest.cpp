#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "academics/finalexam/FinalTestScore.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/ui/PanelManager.h"
#include "tests/scenarios/ScriptedLife.h"
#include "turnloop/ending/PanelTuJian.h"
#include "turnloop/ending/TuJianItem.h"

namespace Veltric::testing {
namespace {

using K = FileSaveConstKey;

// Four years played through the real screens: the graduation report, two endings chosen by their
// rules, the title screen again and the gallery with both endings unlocked.
TEST(WholeLifeTest, FromTheFirstStartToTheGallery) {
  ScriptedLife life;
  ASSERT_TRUE(life.PlayToTheGallery()) << life.player.why();

  const RoleInfo role = ToolsUtil::LoadRole();
  EXPECT_EQ(role.CurrentTurn, 92);
  EXPECT_TRUE(role.isEnd);
  EXPECT_EQ(role.FirstName + role.LastName, "林知远");
  EXPECT_EQ(ToolsUtil::LoadDataOr<std::vector<FinalTestScore>>(K::save_keyAllFinalTestScore, {}).size(), 9u)
      << "three exams in each of the first three years";
  for (const char* screen : {"Common/PanelRoleCreate", "Common/PanelSelectCourse", "Common/PanelClass", "Common/PanelSelfStudy",
                             "Common/PanelFinalTest", "Common/PanelLunWenKaiTi", "Common/PanelLibiary", "Common/PanelZiXiRoom",
                             "Common/PanelFinalCal"})
    EXPECT_TRUE(life.Saw(screen)) << screen;
  // The first option of each summer's story takes its activity, and each is settled.
  for (const char* settlement : {"Common/PanelDaGongCal", "Common/PanelSummerCal", "Common/PanelShiXiCal"})
    EXPECT_TRUE(life.Saw(settlement)) << settlement;
  const ScriptedPlayer::Counts& counts = life.player.counts();
  EXPECT_GE(counts.turnsEnded, 80);
  EXPECT_GT(counts.lessons, 0);
  EXPECT_GT(counts.miniGames, 0);
  EXPECT_GE(counts.exams, 3);
  EXPECT_GT(counts.choices, 0);

  const auto endings = ToolsUtil::LoadCommonOr<std::vector<int>>(K::save_keyCommonAllLockEnd, {});
  ASSERT_EQ(endings.size(), 2u) << "a career ending and a life ending";
  PanelTuJian* gallery = life.panels().Get<PanelTuJian>();
  life.h.Step();
  for (int ending : endings) {
    auto card = std::ranges::find(gallery->tuJianItemList, ending, &TuJianItem::eventId);
    ASSERT_NE(card, gallery->tuJianItemList.end()) << ending;
    EXPECT_TRUE((*card)->isUnLock) << ending;
  }
  EXPECT_EQ(life.ui.Text("UIRoot/Common/PanelTuJian/Progress/TxtUnLock").substr(0, 2), "2/");
}

// The same seed gives the same life: two runs end with the same role file, byte for byte.
TEST(WholeLifeTest, TwoRunsWithOneSeedSaveTheSameRole) {
  std::string first;
  {
    ScriptedLife life;
    ASSERT_TRUE(life.PlayToTheGallery()) << life.player.why();
    first = life.RoleFileBytes();
  }
  ScriptedLife life;
  ASSERT_TRUE(life.PlayToTheGallery()) << life.player.why();
  const std::string second = life.RoleFileBytes();
  EXPECT_GT(first.size(), 1000u);
  EXPECT_TRUE(first == second) << "the runs differ from byte "
                               << std::ranges::mismatch(first, second).in1 - first.begin();
}

}  // namespace
}  // namespace Veltric::testing
