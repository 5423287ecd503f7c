#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "turnloop/plot/PlotConfigs.h"

namespace Veltric {

// State of a group and of a step.
enum class TaskLimitStateType { InProgress = 0, Finish = 1 };

// A step's stored record.
struct SaveStepData {
  int progress = 0;
  int state = 0;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(SaveStepData, progress, state)
};

// One step of a plot-task group; its record lives in the role's save file.
class StepData {
 public:
  StepData(const GameLimitConfig& config, int taskId, int taskLimitId);
  virtual ~StepData();

  int progress = 0;
  TaskLimitStateType taskLimitStateType = TaskLimitStateType::InProgress;
  int _taskId = 0;
  int _taskLimitId = 0;
  GameLimitConfig gameLimitConfig;
  SaveStepData saveStepData;
  std::function<void()> DataChangeAction;  // run once when the step ends

  virtual void Init();
  virtual void CheckCondition() {}
  virtual void CheckEnd();
  virtual void ChangePersistence();

  // "GAME_SAVETASK_<task>_<group>_<game limit>": underscores keep the three ids apart.
  std::string SaveKey() const;

 protected:
  void Store();

 private:
  int listener_ = 0;
  void StopListening();
};

class Exam : public StepData {
 public:
  using StepData::StepData;
  void CheckCondition() override;
};

class CourseSelection : public StepData {
 public:
  using StepData::StepData;
  void CheckCondition() override;
};

class Talk : public StepData {
 public:
  using StepData::StepData;
  void Init() override;
  void CheckCondition() override;
};

class SelectTalk : public StepData {
 public:
  using StepData::StepData;
  void CheckCondition() override;
};

class StepFactory {
 public:
  // The step of a game limit's kind; none for a missing id or a kind without a step.
  static std::unique_ptr<StepData> Creat(int id, int taskId, int taskLimitId);
};

}  // namespace Veltric
