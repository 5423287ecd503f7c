#pragma once

#include <map>
#include <memory>
#include <vector>

#include "turnloop/plot/Task.h"

namespace Veltric {

// The plot tasks of the current role, filed by state. Nothing starts it: the framework is
// carried for later story work and stays idle.
class TaskManager {
 public:
  static TaskManager& Instance();

  std::map<int, std::unique_ptr<Task>> TaskDic;
  std::map<int, Task*> InactiveTasks;
  std::map<int, Task*> RunningTasks;
  std::map<int, Task*> FinishedTasks;
  std::map<int, Task*> AllPlotTask;

  void InitConfig();
  void InitTask();
  void RandomBeginPlotTask(int plot);
  void ChangeTaskList(Task& task);
  // count tasks by weight: each gets Weight + r + 1 with r drawn from [0, sum of (Weight + 1)),
  // the largest keys win. A count of 0 or less, or not below the list's length, gives the list.
  static std::vector<Task*> GetRandomList(const std::vector<Task*>& list, int count);
  static int GetRandomSeed();
  void SubmitTask(int) {}
};

}  // namespace Veltric
