#pragma once

#include <vector>

#include "campus/daily/DayTaskRecords.h"

namespace Veltric {

// Today's daily quests and the rewarded-video track of the slot in play. Holds nothing itself:
// every operation loads from the save store and saves before it returns.
class DayTaskManager {
 public:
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
};

}  // namespace Veltric
