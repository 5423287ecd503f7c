/*
 * Checks the story task manager in three parts: weighted picking from a list, filing a task by its
 * state, and starting tasks from table rows. The manager is a single shared object, so tests that
 * put tasks into it empty its dictionaries before they end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/GameSetup.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/GameManager.h"
#include "core/tables/DataType.h"
#include "core/tables/StaticDataManager.h"
#include "engine/testing/Harness.h"
#include "turnloop/plot/TaskManager.h"

namespace Veltric {
namespace {

class PlotTasks : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSetup::Prepare(h.app());
    GameManager::Instance().CurrentRoleId = 1;
  }
  static std::unique_ptr<Task> MakeTask(int id, int weight) {
    TaskConfig c;
    c.ID = id;
    c.Weight = weight;
    return std::make_unique<Task>(c);
  }
  engine::testing::Harness h;
};

TEST_F(PlotTasks, ARandomListOfAllOrNoneIsTheListItself) {
  auto a = MakeTask(1, 0), b = MakeTask(2, 9);
  const std::vector<Task*> list = {a.get(), b.get()};
  // Asking for the whole list or for 0 gives the list back in its order, so 0 does not mean an
  // empty result.
  EXPECT_EQ(TaskManager::GetRandomList(list, 2), list);
  EXPECT_EQ(TaskManager::GetRandomList(list, 0), list);
  EXPECT_EQ(TaskManager::GetRandomList({a.get()}, 1), std::vector<Task*>{a.get()});
  // The draws are not scripted here, so the count is only held to a wide margin: 150 wins in 200
  // picks.
  int heavy = 0;
  for (int i = 0; i < 200; ++i) heavy += TaskManager::GetRandomList(list, 1).front() == b.get() ? 1 : 0;
  EXPECT_GT(heavy, 150) << "weight 9 against 0 wins unless the draws differ by more than 9 of 11";
}

TEST_F(PlotTasks, ChangeTaskListFilesATaskUnderItsState) {
  TaskManager& m = TaskManager::Instance();
  auto t = MakeTask(7, 1);
  m.ChangeTaskList(*t);
  EXPECT_TRUE(m.InactiveTasks.contains(7));
  t->taskState = Task::TaskStateType::InProgress;
  m.ChangeTaskList(*t);
  EXPECT_FALSE(m.InactiveTasks.contains(7));
  EXPECT_TRUE(m.RunningTasks.contains(7));
  t->taskState = Task::TaskStateType::Finish;
  m.ChangeTaskList(*t);
  EXPECT_FALSE(m.RunningTasks.contains(7));
  EXPECT_TRUE(m.FinishedTasks.contains(7));
  // The manager outlives this test while the task is destroyed with it, so the entry must not stay
  // behind.
  m.FinishedTasks.clear();
}

TEST_F(PlotTasks, ATaskThatStartsAtOnceTakesItsEmptyGroupAsCurrentThoughItIsStoredFinished) {
  // Raw rows in the table store, as the tables would be if start-up registered them.
  auto& store = StaticDataManager::Instance();
  // ASSERT_TRUE returns from this lambda only, so a failed load is reported but the test goes on.
  auto load = [&](int type, const std::string& text) {
    const TextSource source = [text](const std::string&) -> std::optional<std::string> { return text; };
    ASSERT_TRUE(store.LoadData(type, "Config/plot/" + std::to_string(type), source).ok());
  };
  // Three header lines come before the data. Task 1 names group 11, and group 11 names condition
  // 99, which has no row because the condition table below holds headers only; that makes the
  // group empty.
  load(DataType::Task, "h\nh\nh\n1,0,-1,\"[11]\",1,5,0,0\n");
  load(DataType::Task_Limit, "h\nh\nh\n11,\"[99]\"\n");
  load(DataType::Game_Limit, "h\nh\nh\n");
  load(DataType::Talk, "h\nh\nh\n");
  TaskManager& m = TaskManager::Instance();
  m.InitTask();
  EXPECT_EQ(ToolsUtil::LoadDataOr<int>("GAME_SAVETASK_1", -1), 3) << "in progress";
  // The key joins task id 1 and group id 11 into "111".
  EXPECT_EQ(ToolsUtil::LoadDataOr<int>("GAME_SAVETASK_111", -1), 1) << "the group, its ids written one after the other";
  ASSERT_NE(m.TaskDic.at(1)->currTaskLimit, nullptr);
  EXPECT_EQ(m.TaskDic.at(1)->currTaskLimit->taskLimitConfig.ID, 11);
  EXPECT_TRUE(m.InactiveTasks.contains(1)) << "a started task is not filed again";
  m.SubmitTask(1);
  m.TaskDic.clear();
  m.InactiveTasks.clear();
  m.RunningTasks.clear();
  m.FinishedTasks.clear();
}

}  // namespace
}  // namespace Veltric
