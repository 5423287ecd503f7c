/*
 * Carries out the single steps of a plot-task group. StepFactory picks the subclass from the game
 * limit's kind, Init restores progress and state from the save, and CheckCondition moves the step
 * forward. When a step ends, CheckEnd runs the callback its group installed, through which the
 * group learns of it.
 */
#include "turnloop/plot/StepData.h"

#include "core/rules/ToolsUtil.h"
#include "engine/app/App.h"
#include "engine/base/Log.h"
#include "engine/ui/PanelManager.h"
#include "turnloop/dialogue/PanelTalk.h"
#include "turnloop/plot/GameEvent.h"

namespace Veltric {

StepData::StepData(const GameLimitConfig& config, int taskId, int taskLimitId)
    : _taskId(taskId), _taskLimitId(taskLimitId), gameLimitConfig(config) {}

StepData::~StepData() { StopListening(); }

std::string StepData::SaveKey() const {
  return "GAME_SAVETASK_" + std::to_string(_taskId) + "_" + std::to_string(_taskLimitId) + "_" +
         std::to_string(gameLimitConfig.ID);
}

void StepData::Store() {
  // The live fields are the source here; the record is rebuilt from them on every store.
  saveStepData = {progress, static_cast<int>(taskLimitStateType)};
  ToolsUtil::SaveData(SaveKey(), saveStepData);
}

void StepData::Init() {
  // A step met for the first time stores its defaults, so the load below finds a record either
  // way.
  if (!ToolsUtil::IsExist(SaveKey())) Store();
  saveStepData = ToolsUtil::LoadDataOr<SaveStepData>(SaveKey(), saveStepData);
  progress = saveStepData.progress;
  taskLimitStateType = static_cast<TaskLimitStateType>(saveStepData.state);
  // The step's own check would answer game events; none are defined yet.
  listener_ = engine::App::Current().bus().Listen<GameEvent>([](const GameEvent&) {});
}

void StepData::StopListening() {
  // An id of 0 means not subscribed, which makes repeated calls harmless. The app is checked
  // because steps hang off the static TaskManager and can be destroyed after the app is gone.
  if (listener_ == 0 || !engine::App::HasCurrent()) return;
  engine::App::Current().bus().Unlisten<GameEvent>(listener_);
  listener_ = 0;
}

void StepData::CheckEnd() {
  // The member is emptied before the call, so a second CheckEnd finds nothing left to run.
  if (auto action = std::exchange(DataChangeAction, {})) action();
  StopListening();
}

void StepData::ChangePersistence() {
  if (taskLimitStateType == TaskLimitStateType::Finish) CheckEnd();
  Store();
}

void Exam::CheckCondition() {
  ++progress;
  ChangePersistence();
}

void CourseSelection::CheckCondition() {
  // Set before ChangePersistence, because the group's check reads this field during the callback
  // and would otherwise still count the step as running.
  taskLimitStateType = TaskLimitStateType::Finish;
  ChangePersistence();
}

void Talk::Init() {
  StepData::Init();
  auto& panels = engine::App::Current().Service<engine::PanelManager>();
  // A dialogue that is already open is left as it is, and no second one is opened.
  if (panels.IsOpen<PanelTalk>()) return;
  auto opened = panels.Open<PanelTalk>(std::any{}, engine::PanelManager::kPop);
  if (!opened) engine::Log::Error("plot task: the dialogue cannot open: ", opened.status().message());
}

void Talk::CheckCondition() {
  ++progress;
  // With three entries in limit_condit the third call finishes the step; with an empty list the
  // first call does.
  if (progress >= static_cast<int>(gameLimitConfig.limit_condit.size())) {
    taskLimitStateType = TaskLimitStateType::Finish;
    CheckEnd();
  } else if (taskLimitStateType == TaskLimitStateType::Finish) {
    CheckEnd();
  }
  Store();
}

void SelectTalk::CheckCondition() {
  ++progress;
  if (taskLimitStateType == TaskLimitStateType::Finish) CheckEnd();
  Store();
}

std::unique_ptr<StepData> StepFactory::Creat(int id, int taskId, int taskLimitId) {
  const GameLimitConfig* config = GameLimitConfig::GetItem(id);
  if (!config) {
    engine::Log::Error("GameLimitConfig没有这个id：", id);
    return nullptr;
  }
  switch (config->limit_Type) {
    case GameLimitConfig::Exam:
      return std::make_unique<Exam>(*config, taskId, taskLimitId);
    case GameLimitConfig::SelectionClass:
      return std::make_unique<CourseSelection>(*config, taskId, taskLimitId);
    case GameLimitConfig::Talk:
      return std::make_unique<Talk>(*config, taskId, taskLimitId);
    case GameLimitConfig::SelectTalk:
      return std::make_unique<SelectTalk>(*config, taskId, taskLimitId);
    default:
      engine::Log::Error("没有实现任务类型:", config->limit_Type);
      return nullptr;
  }
}

}  // namespace Veltric
