/*
 * Restores one group of steps, builds its steps and closes the group once none is in progress.
 */
#include "turnloop/plot/TaskLimit.h"

#include <algorithm>

#include "core/rules/ToolsUtil.h"

namespace Veltric {

std::string TaskLimit::SaveKey() const {
  return "GAME_SAVETASK_" + std::to_string(taskId) + std::to_string(taskLimitConfig.ID);
}

void TaskLimit::Init() {
  if (!ToolsUtil::IsExist(SaveKey())) ToolsUtil::SaveData(SaveKey(), static_cast<int>(TaskLimitStateType::InProgress));
  taskLimitStateType = static_cast<TaskLimitStateType>(ToolsUtil::LoadDataOr<int>(SaveKey(), 0));
  if (taskLimitStateType == TaskLimitStateType::Finish) return CheckTaskLimitState();
  for (int id : taskLimitConfig.limit_condit) {
    std::unique_ptr<StepData> step = StepFactory::Creat(id, taskId, taskLimitConfig.ID);
    // A step that cannot be built is left out and does not hold the group up.
    if (!step) continue;
    step->Init();
    step->DataChangeAction = [this] { DataChange(); };
    taskLimitStepDic[id] = std::move(step);
  }
  CheckTaskLimitState();
}

void TaskLimit::CheckTaskLimitState() {
  const bool running = std::ranges::any_of(taskLimitStepDic, [](const auto& entry) {
    return entry.second->taskLimitStateType == TaskLimitStateType::InProgress;
  });
  if (running) return;
  // Stored before the callback, because the task looks for its next group by reloading the stored
  // states and would otherwise pick this one again.
  ToolsUtil::SaveData(SaveKey(), static_cast<int>(TaskLimitStateType::Finish));
  if (FinishAction) FinishAction();
}

}  // namespace Veltric
