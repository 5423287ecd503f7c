#pragma once

#include <nlohmann/json.hpp>

namespace Veltric {

// One of today's daily quests (saved under "save_keyDayTaskInfo").
struct DayTaskInfo {
  int taskId = 0;
  int taskPro = 0;  // never capped
  bool awardStaue = false;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DayTaskInfo, taskId, taskPro, awardStaue)
};

// One tier of the rewarded-video track (saved under "save_keyDayVideoInfo").
struct DayTaskVideo {
  int taskId = 0;  // tier 0 to 4
  int totalCount = 0;
  int itemId = 0;
  bool awardStaue = false;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(DayTaskVideo, taskId, totalCount, itemId, awardStaue)
};

}  // namespace Veltric
