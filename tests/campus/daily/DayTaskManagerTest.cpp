/*
 * Checks the daily quests through their saved state: the draw of the day, the counting of
 * progress, claims and the daily reset. A test fills the quest table or stores a list, calls the
 * manager, then reads the saves back, so a change that stays in memory fails. The manager is a
 * singleton that outlives each test, which is why expectations rest on the saves and not on a
 * fresh object.
 */
#include "campus/daily/DayTaskManager.h"

#include <gtest/gtest.h>

#include <set>

#include "core/state/DayTaskType.h"
#include "tests/core/rules/RulesFixture.h"

namespace Veltric::testing {
namespace {

class DayTaskManagerTest : public RulesTest {
 protected:
  // Ids run from 1 without gaps, so a draw from 15 rows can be checked by its range alone.
  static void QuestTable(int rows) {
    Gm().dayTaskData.clear();
    for (int id = 1; id <= rows; ++id) {
      DayTaskData d;
      d.id = id;
      d.values = 5;
      Gm().dayTaskData.push_back(d);
    }
  }
  static std::vector<int> TodaysIds() {
    std::vector<int> ids;
    for (const DayTaskInfo& t : ToolsUtil::LoadData<std::vector<DayTaskInfo>>(K::save_keyDayTaskInfo)) ids.push_back(t.taskId);
    return ids;
  }
  DayTaskManager& tasks = DayTaskManager::Instance();
};

TEST_F(DayTaskManagerTest, InitDrawsShareQuestPlusThreeAndTheVideoTrack) {
  QuestTable(15);
  tasks.Init();
  const std::vector<int> ids = TodaysIds();
  ASSERT_EQ(ids.size(), 4u);
  EXPECT_EQ(ids[0], DayTaskType::ShareAward);
  // A set drops repeats, so four entries left of four means that no quest was drawn twice.
  EXPECT_EQ(std::set<int>(ids.begin(), ids.end()).size(), 4u);
  for (int id : ids) EXPECT_TRUE(id >= 1 && id <= 15);
  const auto videos = ToolsUtil::LoadData<std::vector<DayTaskVideo>>(K::save_keyDayVideoInfo);
  ASSERT_EQ(videos.size(), 5u);
  EXPECT_EQ(videos[3].totalCount, 5);
  EXPECT_EQ(videos[3].itemId, 53);
  tasks.Init();
  EXPECT_EQ(TodaysIds(), ids);  // a second opening keeps the day's draw

  // Three rows cannot supply four different quests. The draw must still end, and it then holds the
  // ids 1, 2 and 3.
  QuestTable(3);
  tasks.ResetTask();
  const std::vector<int> small = TodaysIds();
  EXPECT_EQ(std::set<int>(small.begin(), small.end()), (std::set<int>{1, 2, 3}));
}

TEST_F(DayTaskManagerTest, ProgressCountsOnlyForTodaysQuests) {
  SetQuests({{1, 0, false}, {DayTaskType::GetCoins, 0, false}, {DayTaskType::PlayVideo, 0, false}});
  tasks.CheckTaskPro(DayTaskType::GetCoins, 7);
  // A negative amount takes progress back: 0 + 7 - 2 = 5.
  tasks.CheckTaskPro(DayTaskType::GetCoins, -2);
  tasks.CheckTaskPro(DayTaskType::CostCoins, 50);  // not drawn today
  EXPECT_EQ(QuestProgress(DayTaskType::GetCoins), 5);
  // The helper answers -1 for a quest that is not in the stored list.
  EXPECT_EQ(QuestProgress(DayTaskType::CostCoins), -1);
  tasks.CheckTaskPro(DayTaskType::PlayVideo, 1);
  tasks.CheckTaskPro(DayTaskType::PlayVideo, 1);
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyDayVideoCount), 2);

  SetQuests({{1, 0, false}});
  tasks.CheckTaskPro(DayTaskType::PlayVideo, 1);  // a day without the video quest
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyDayVideoCount), 2);
}

TEST_F(DayTaskManagerTest, NoStoredQuestsMeansNothingCounts) {
  EXPECT_FALSE(tasks.BContainerTask(1));
  tasks.CheckTaskPro(1, 1);
  // Neither the query nor the progress call may create the list as a side effect.
  EXPECT_FALSE(ToolsUtil::IsExist(K::save_keyDayTaskInfo));
}

TEST_F(DayTaskManagerTest, ClaimsAndTheDailyReset) {
  QuestTable(15);
  tasks.Init();
  // The two arguments do not count alike: 1 marks the quest at index 0, while 2 marks the video
  // step at index 2.
  tasks.ChangeAward(1);
  tasks.ChangeVideoAward(2);
  ToolsUtil::SaveData(K::save_keyDayVideoCount, 4);
  EXPECT_TRUE(ToolsUtil::LoadData<std::vector<DayTaskInfo>>(K::save_keyDayTaskInfo)[0].awardStaue);
  EXPECT_TRUE(ToolsUtil::LoadData<std::vector<DayTaskVideo>>(K::save_keyDayVideoInfo)[2].awardStaue);
  tasks.ResetTimeAllTask();
  EXPECT_FALSE(ToolsUtil::LoadData<std::vector<DayTaskInfo>>(K::save_keyDayTaskInfo)[0].awardStaue);
  EXPECT_FALSE(ToolsUtil::LoadData<std::vector<DayTaskVideo>>(K::save_keyDayVideoInfo)[2].awardStaue);
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyDayVideoCount), 0);
}

}  // namespace
}  // namespace Veltric::testing
