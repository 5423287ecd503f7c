#pragma once

#include <vector>

#include "campus/daily/DayTaskRecords.h"
#include "engine/base/Service.h"

namespace engine {
class App;
}

namespace Veltric {

class GameManager;

// Today's daily quests and the rewarded-video track of the slot in play, a service of the App.
// Holds nothing itself: every operation loads from the save store and saves before it returns.
class DayTaskManager : public engine::AppService {
 public:
  explicit DayTaskManager(GameManager& game) : game_(game) {}
  explicit DayTaskManager(engine::App& app);
  static DayTaskManager& Instance();

  static constexpr int kTaskCount = 4;  // quest 1 plus three drawn

  void Init();
  std::vector<DayTaskInfo> RandomTask() const;
  void FreshTask();
  bool BContainerTask(int taskId) const;
  void CheckTaskPro(int taskId, int nums);
  void ChangeAward(int taskId);
  void ChangeVideoAward(int taskId);
  void ResetTask();
  void ResetTimeAllTask();

  static std::vector<DayTaskVideo> VideoTiers();

 private:
  GameManager& game_;  // the quest table and the slot in play
};

}  // namespace Veltric
