/*
 * Owns all plot tasks and files them by state. TaskDic holds the objects, while the other maps
 * only point at them. InitTask reads the tables, builds and files the tasks, then sets them going;
 * afterwards tasks call back to be refiled or to have one task of a plot drawn.
 */
#include "turnloop/plot/TaskManager.h"

#include <algorithm>
#include <cstring>
#include <numeric>
#include <random>

#include "engine/base/Log.h"

namespace Veltric {

TaskManager& TaskManager::Instance() {
  static TaskManager manager;
  return manager;
}

void TaskManager::InitConfig() {
  TaskConfig::Read();
  TaskLimitConfig::Read();
  GameLimitConfig::Read();
  TalkConfig::Read();
}

void TaskManager::InitTask() {
  InitConfig();
  TaskDic.clear();
  InactiveTasks.clear();
  RunningTasks.clear();
  FinishedTasks.clear();
  for (const auto& [id, config] : TaskConfig::taskConfigs) TaskDic[id] = std::make_unique<Task>(config);
  for (auto& [id, task] : TaskDic) {
    task->Init();
    ChangeTaskList(*task);
  }
  // A separate pass, because starting a plot task draws from InactiveTasks, which must already
  // hold all the waiting tasks.
  for (auto& [id, task] : TaskDic) task->CheckTaskState();
}

void TaskManager::RandomBeginPlotTask(int plot) {
  if (AllPlotTask.contains(plot)) return;
  std::vector<Task*> plotTasks;
  for (auto& [id, task] : InactiveTasks)
    if (task->taskConfig.Plot == plot) plotTasks.push_back(task);
  const std::vector<Task*> picked = GetRandomList(plotTasks, 1);
  if (picked.empty()) return engine::Log::Error("未随机出任务:", plot);
  // Called after the loop, since a task without open groups ends at once and changes
  // InactiveTasks.
  picked.front()->BeginTask(true);
}

void TaskManager::ChangeTaskList(Task& task) {
  const int id = task.taskConfig.ID;
  switch (task.taskState) {
    case Task::TaskStateType::Finish:
      InactiveTasks.erase(id);
      RunningTasks.erase(id);
      FinishedTasks.try_emplace(id, &task);
      if (auto it = AllPlotTask.find(task.taskConfig.Plot); it != AllPlotTask.end() && it->second == &task)
        AllPlotTask.erase(it);
      engine::Log::Error("已完成任务：", id);
      break;
    case Task::TaskStateType::InProgress:
      InactiveTasks.erase(id);
      RunningTasks.try_emplace(id, &task);
      FinishedTasks.erase(id);
      break;
    case Task::TaskStateType::Uninitiated:
      InactiveTasks.try_emplace(id, &task);
      RunningTasks.erase(id);
      FinishedTasks.erase(id);
      break;
  }
}

std::vector<Task*> TaskManager::GetRandomList(const std::vector<Task*>& list, int count) {
  // A single candidate with a count of 1 is returned without a draw, and an empty list comes back
  // empty.
  if (count <= 0 || count >= static_cast<int>(list.size())) return list;
  std::int64_t max = 0;
  for (const Task* t : list) max += t->taskConfig.Weight + 1;
  std::mt19937 generator(static_cast<std::uint32_t>(GetRandomSeed()));
  // The upper bound is inclusive, hence max - 1. Weights 0 and 4 give max 6 and draws of 0 to 5,
  // so the keys run from 1 to 6 and from 5 to 10: the lighter task can still win.
  std::uniform_int_distribution<std::int64_t> draw(0, std::max<std::int64_t>(max - 1, 0));
  std::vector<std::pair<std::int64_t, size_t>> keys;
  for (size_t i = 0; i < list.size(); ++i) keys.emplace_back(list[i]->taskConfig.Weight + draw(generator) + 1, i);
  // Being stable, the sort leaves equal keys in list order.
  std::ranges::stable_sort(keys, std::greater<>{}, &std::pair<std::int64_t, size_t>::first);
  std::vector<Task*> out;
  for (int i = 0; i < count; ++i) out.push_back(list[keys[static_cast<size_t>(i)].second]);
  return out;
}

int TaskManager::GetRandomSeed() {
  std::random_device source;  // the platform's cryptographic source
  const std::uint32_t bits = source();
  unsigned char bytes[4] = {static_cast<unsigned char>(bits), static_cast<unsigned char>(bits >> 8),
                            static_cast<unsigned char>(bits >> 16), static_cast<unsigned char>(bits >> 24)};
  std::int32_t seed = 0;
  // Copies the bits unchanged, so the seed may be negative; GetRandomList casts it back to
  // unsigned.
  std::memcpy(&seed, bytes, sizeof seed);  // little-endian, as the bytes are laid out
  return seed;
}

}  // namespace Veltric
