/*
 * Draws, saves and updates the daily quests and the video tiers with their video count. An empty
 * saved list means not yet set up, and Init fills such a list while keeping one that has entries.
 * The reset methods rely on this or draw directly. Progress and claims follow one path: load the
 * list, change the matching entry, save the list again.
 */
#include "campus/daily/DayTaskManager.h"

#include <algorithm>
#include <utility>

#include "core/state/DayTaskType.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "engine/app/App.h"
#include "engine/random/Random.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

std::vector<DayTaskInfo> LoadTasks() { return ToolsUtil::LoadDataOr<std::vector<DayTaskInfo>>(K::save_keyDayTaskInfo, {}); }
std::vector<DayTaskVideo> LoadVideos() { return ToolsUtil::LoadDataOr<std::vector<DayTaskVideo>>(K::save_keyDayVideoInfo, {}); }

}  // namespace

DayTaskManager::DayTaskManager(engine::App& app) : DayTaskManager(app.Service<GameManager>()) {}

DayTaskManager& DayTaskManager::Instance() { return engine::App::Current().Service<DayTaskManager>(); }

// Each tier holds its id, the videos it needs, its item id and whether it was claimed. The fourth
// tier, id 3, thus opens at 5 videos.
std::vector<DayTaskVideo> DayTaskManager::VideoTiers() {
  return {{0, 1, 85, false}, {1, 2, 50, false}, {2, 3, 86, false}, {3, 5, 53, false}, {4, 8, 87, false}};
}

// Calling it again on the same day changes nothing, because a drawn list has at least quest 1 and
// so is not empty.
void DayTaskManager::Init() {
  std::vector<DayTaskInfo> tasks = LoadTasks();
  if (tasks.empty()) tasks = RandomTask();
  ToolsUtil::SaveData(K::save_keyDayTaskInfo, tasks);
  std::vector<DayTaskVideo> videos = LoadVideos();
  if (videos.empty()) videos = VideoTiers();
  ToolsUtil::SaveData(K::save_keyDayVideoInfo, videos);
}

std::vector<DayTaskInfo> DayTaskManager::RandomTask() const {
  std::vector<DayTaskInfo> tasks{{DayTaskType::ShareAward, 0, false}};
  // Quest 1 every day, plus three of the ids 2 to N in an order shuffled by random ids.
  const int n = static_cast<int>(game_.dayTaskData.size());
  std::vector<std::pair<engine::Uuid, int>> drawn;
  // Takes the ids from the table's size, so the quests must be numbered from 1 without gaps.
  for (int id = 2; id <= n; ++id) drawn.emplace_back(engine::Random::NewId(), id);
  std::sort(drawn.begin(), drawn.end(), [](const auto& a, const auto& b) {
    return std::pair(a.first.high, a.first.low) < std::pair(b.first.high, b.first.low);
  });
  // With 10 quests in the table, nine are shuffled and the first three taken. A table of 3 gives a
  // list of just three quests.
  for (size_t i = 0; i < drawn.size() && tasks.size() < kTaskCount; ++i) tasks.push_back({drawn[i].second, 0, false});
  return tasks;
}

void DayTaskManager::FreshTask() { ToolsUtil::SaveData(K::save_keyDayTaskInfo, RandomTask()); }

bool DayTaskManager::BContainerTask(int taskId) const {
  const std::vector<DayTaskInfo> tasks = LoadTasks();
  return std::any_of(tasks.begin(), tasks.end(), [taskId](const DayTaskInfo& t) { return t.taskId == taskId; });
}

// Adds nums to a quest's progress. A quest outside today's list leaves the save untouched.
void DayTaskManager::CheckTaskPro(int taskId, int nums) {
  std::vector<DayTaskInfo> tasks = LoadTasks();
  auto it = std::find_if(tasks.begin(), tasks.end(), [taskId](const DayTaskInfo& t) { return t.taskId == taskId; });
  if (it == tasks.end()) return;
  it->taskPro = SaturatingAdd(it->taskPro, nums);
  ToolsUtil::SaveData(K::save_keyDayTaskInfo, tasks);
  // Counts one video per call, whatever nums is, and only with a role in play.
  if (taskId == DayTaskType::PlayVideo && game_.CurrentRoleId != 0)
    ToolsUtil::SaveData(K::save_keyDayVideoCount,
                        SaturatingAdd(ToolsUtil::LoadDataOr<int>(K::save_keyDayVideoCount, 0), 1));
}

// Marks the award as taken but neither checks the progress nor hands out the item; the caller does
// both. An unknown id leaves the list as it was.
void DayTaskManager::ChangeAward(int taskId) {
  std::vector<DayTaskInfo> tasks = LoadTasks();
  auto it = std::find_if(tasks.begin(), tasks.end(), [taskId](const DayTaskInfo& t) { return t.taskId == taskId; });
  if (it != tasks.end()) it->awardStaue = true;
  ToolsUtil::SaveData(K::save_keyDayTaskInfo, tasks);
}

// Here taskId is a tier id from 0 to 4, not a quest id.
void DayTaskManager::ChangeVideoAward(int taskId) {
  std::vector<DayTaskVideo> videos = LoadVideos();
  auto it = std::find_if(videos.begin(), videos.end(), [taskId](const DayTaskVideo& t) { return t.taskId == taskId; });
  if (it != videos.end()) it->awardStaue = true;
  ToolsUtil::SaveData(K::save_keyDayVideoInfo, videos);
}

// Replaces the quests alone; the video tiers and their count carry on.
void DayTaskManager::ResetTask() {
  ToolsUtil::SaveData(K::save_keyDayTaskInfo, std::vector<DayTaskInfo>{});
  FreshTask();
}

// Both lists are emptied first because Init draws only into empty ones. The count goes back to 0
// with the tiers, or the new tiers could be claimed at once for old videos.
void DayTaskManager::ResetTimeAllTask() {
  ToolsUtil::SaveData(K::save_keyDayTaskInfo, std::vector<DayTaskInfo>{});
  ToolsUtil::SaveData(K::save_keyDayVideoInfo, std::vector<DayTaskVideo>{});
  ToolsUtil::SaveData(K::save_keyDayVideoCount, 0);
  Init();
}

}  // namespace Veltric
