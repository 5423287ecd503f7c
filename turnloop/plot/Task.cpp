/*
 * Drives one plot task from waiting, through its groups of steps, to its end, saving the state as
 * it goes. CheckTaskState is the hub: it tests the activation condition of a waiting task, or
 * looks for the next open group of a running one. A finished group calls back into it, and when no
 * group is left TaskFinish closes the task and has TaskManager refile it.
 */
#include "turnloop/plot/Task.h"

#include "core/rules/ToolsUtil.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "turnloop/plot/GameEvent.h"
#include "turnloop/plot/TaskManager.h"

namespace Veltric {

Task::~Task() { StopListening(); }

void Task::Listen() {
  // The task's answer to game events (none are defined yet).
  if (listener_ == 0) listener_ = engine::App::Current().bus().Listen<GameEvent>([](const GameEvent&) {});
}

void Task::StopListening() {
  if (listener_ == 0 || !engine::App::HasCurrent()) return;
  engine::App::Current().bus().Unlisten<GameEvent>(listener_);
  listener_ = 0;
}

void Task::Store(TaskStateType state) const { ToolsUtil::SaveData(SaveKey(), static_cast<int>(state)); }

void Task::Init() {
  if (!ToolsUtil::IsExist(SaveKey())) Store(TaskStateType::Uninitiated);
  taskState = static_cast<TaskStateType>(ToolsUtil::LoadDataOr<int>(SaveKey(), 0));
}

// Sets and stores the state only; TaskManager's lists are not refiled here.
void Task::ChangerTaskState(TaskStateType state) {
  taskState = state;
  Store(state);
}

void Task::CheckTaskState() {
  switch (taskState) {
    case TaskStateType::Uninitiated:
      CheckTaskActivat();
      break;
    case TaskStateType::InProgress:
      currTaskLimit = GetNextTaskLimit();
      if (!currTaskLimit)
        TaskFinish();
      else
        Listen();
      break;
    case TaskStateType::Finish:
      break;
  }
}

void Task::CheckTaskActivat() {
  if (taskConfig.activeConds == 0) return;
  if (taskConfig.activeConds == -1) return BeginTask(false);
  const GameLimitConfig* limit = GameLimitConfig::GetItem(taskConfig.activeConds);
  if (!limit) {
    ActivatGameLimitConfig.reset();
    return engine::Log::Error("GameLimitConfig没有这个id：", taskConfig.activeConds);
  }
  ActivatGameLimitConfig = *limit;
  if (limit->limit_Type == GameLimitConfig::FinishTask || limit->limit_Type == GameLimitConfig::SelectionClass) Listen();
}

void Task::BeginTask(bool active) {
  // A task with a plot does not start directly: the manager draws one idle task of that plot,
  // perhaps another one, and calls back with active set. Without the flag the two would call each
  // other endlessly.
  if (!active && taskConfig.Plot != 0) return TaskManager::Instance().RandomBeginPlotTask(taskConfig.Plot);
  // Must precede CheckTaskState, which would otherwise test the activation condition again.
  taskState = TaskStateType::InProgress;
  Store(taskState);
  CheckTaskState();
  std::string line = "开始任务：" + std::to_string(taskConfig.ID) + ",需要完成子步骤：";
  if (currTaskLimit) line += std::to_string(currTaskLimit->taskLimitConfig.ID);
  engine::Log::Error(line);
}

// Scans from the first group each time and relies on the stored states to pass the finished ones.
// With completeValue {4, 7, 9} and 4 stored as finished, it returns 7; null means no group is
// open.
std::unique_ptr<TaskLimit> Task::GetNextTaskLimit() {
  for (int id : taskConfig.completeValue) {
    const TaskLimitConfig* config = TaskLimitConfig::GetItem(id);
    if (!config) continue;  // the tables are trusted to be consistent
    auto group = std::make_unique<TaskLimit>(*config, taskConfig.ID);
    group->Init();
    group->FinishAction = [this] { TaskLimitFinish(); };
    if (group->taskLimitStateType == TaskLimitStateType::InProgress) {
      engine::Log::Error("获取下一个进行的子任务：", id);
      return group;
    }
  }
  return nullptr;
}

void Task::TaskFinish() {
  taskState = TaskStateType::Finish;
  StopListening();
  if (taskConfig.isRepeat <= 0) {
    Store(TaskStateType::Finish);
    engine::Log::Error("完成任务：", taskConfig.ID);
  } else {
    Store(TaskStateType::Uninitiated);
    taskState = TaskStateType::InProgress;
    CheckTaskActivat();
    engine::Log::Error("重新初始化任务：", taskConfig.ID);
  }
  // Filing goes by taskState, so this comes after the branches have set it.
  TaskManager::Instance().ChangeTaskList(*this);
}

}  // namespace Veltric
