#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "turnloop/plot/PlotConfigs.h"
#include "turnloop/plot/StepData.h"

namespace Veltric {

// A group of steps of a plot task; finished (and stored so) when all its steps are.
class TaskLimit {
 public:
  TaskLimit(const TaskLimitConfig& config, int taskId) : taskLimitConfig(config), taskId(taskId) {}

  TaskLimitConfig taskLimitConfig;
  int taskId = 0;
  TaskLimitStateType taskLimitStateType = TaskLimitStateType::InProgress;
  std::map<int, std::unique_ptr<StepData>> taskLimitStepDic;
  std::function<void()> FinishAction;

  void Init();
  void CheckTaskLimitState();
  void DataChange() { CheckTaskLimitState(); }

  // "GAME_SAVETASK_" + task ID + group ID, the two numbers written one after the other.
  std::string SaveKey() const;
};

}  // namespace Veltric
