/*
 * Declares a plot task that keeps its state in the save and holds at most one live group of steps.
 * TaskManager calls Init to load the state, then CheckTaskState to act on it.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "turnloop/plot/PlotConfigs.h"
#include "turnloop/plot/TaskLimit.h"

namespace Veltric {

// A plot task: an activation condition and its groups of steps, worked through in order.
class Task {
 public:
  // These numbers are written to the save, so changing them would misread existing records.
  enum class TaskStateType { Uninitiated = 0, InProgress = 3, Finish = 5 };
  static constexpr const char* SAVETASK = "GAME_SAVETASK_";

  explicit Task(const TaskConfig& config) : taskConfig(config) {}
  ~Task();

  TaskConfig taskConfig;
  TaskStateType taskState = TaskStateType::Uninitiated;
  // Assigning a new group destroys the old one along with its steps.
  std::unique_ptr<TaskLimit> currTaskLimit;
  std::optional<GameLimitConfig> ActivatGameLimitConfig;

  void Init();
  void ChangerTaskState(TaskStateType state);
  void CheckTaskState();
  void CheckTaskActivat();
  void BeginTask(bool active);
  std::unique_ptr<TaskLimit> GetNextTaskLimit();
  void TaskLimitFinish() { CheckTaskState(); }
  void TaskFinish();

  std::string SaveKey() const { return SAVETASK + std::to_string(taskConfig.ID); }

 private:
  int listener_ = 0;
  void Listen();
  void StopListening();
  void Store(TaskStateType state) const;
};

}  // namespace Veltric
