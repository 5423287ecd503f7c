#include "core/GameSetup.h"

#include <gtest/gtest.h>

#include "campus/bag/BagManager.h"
#include "campus/daily/DayTaskManager.h"
#include "core/rules/TimeUtilTool.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/GameManager.h"
#include "core/ui/ButtonScale.h"
#include "tests/core/GameHarness.h"

namespace Veltric::testing {
namespace {

// The services belong to their App: a second App's managers read its own tables and clock, never
// the first one's (which is gone), with no reset in between.
TEST(GameSetup, EachAppGetsItsOwnServices) {
  {
    GameHarness first;
    GameManager::Instance().CurrentRoleId = 2;
    GameManager::Instance().itemDataList.push_back(BagConfigData{.ID = 10});
    ASSERT_NE(BagManager::Instance().GetItemConfigById(10), nullptr);
  }
  engine::testing::HarnessOptions later;
  later.startUtcMs = 1800000000000;
  GameHarness second(later);
  EXPECT_EQ(GameManager::Instance().CurrentRoleId, 0);
  EXPECT_EQ(BagManager::Instance().GetItemConfigById(10), nullptr);
  GameManager::Instance().itemDataList.push_back(BagConfigData{.ID = 11});
  EXPECT_NE(BagManager::Instance().GetItemConfigById(11), nullptr);
  EXPECT_EQ(TimeUtilTool::Instance().GetTimeStampMillSecond(), 1800000000000);
  EXPECT_EQ(&second.app().Service<DayTaskManager>(), &DayTaskManager::Instance());
}

// The dialog's layout uses a widget of the game's own: it is there because the set-up
// registered it, not because some screen did on the way.
TEST(GameSetup, PreparedAppBuildsLayoutsWithTheGamesWidgets) {
  GameHarness h;
  ToolsUtil::Alert("存档已损坏");
  engine::GameObject* sure = h.Find("UIRoot/Pop/PanelAlert/Frame/BtnSure");
  ASSERT_NE(sure, nullptr);
  EXPECT_NE(sure->GetComponent<ButtonScale>(), nullptr);
}

TEST(GameSetup, LoadsTheShippedTablesThroughTheAssetStore) {
  GameHarness h;
  ASSERT_TRUE(GameSetup::LoadTables(h.app()));
  EXPECT_FALSE(GameManager::Instance().itemDataList.empty());
  EXPECT_FALSE(GameManager::Instance().dayTaskData.empty());
}

TEST(GameSetup, AMissingTableStopsTheLoadNamingItAndLoadsNothing) {
  engine::testing::HarnessOptions noTables;
  noTables.assetsDir = UNIVERSITY_SOURCE_DIR "/tests/core/rules/fixtures";
  GameHarness h(noTables);
  engine::Status loaded = GameSetup::LoadTables(h.app());
  ASSERT_FALSE(loaded);
  EXPECT_NE(loaded.message().find("Config/collageList"), std::string::npos) << loaded.message();
  EXPECT_TRUE(GameManager::Instance().settingListData.empty());
}

}  // namespace
}  // namespace Veltric::testing
