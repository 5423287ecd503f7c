#pragma once

#include <map>
#include <string>
#include <vector>

namespace Veltric {

// The four plot-task tables, each read from raw rows into a map by ID. The tables are not
// registered at start-up: InitConfig reads whatever the table store holds (nothing, for now).

struct TaskConfig {
  int ID = 0;
  int Plot = 0;         // 0: none
  int activeConds = 0;  // 0 never by itself, -1 at once, else a game-limit id
  std::vector<int> completeValue;  // group ids in order
  float Possiblity = 0;
  int Weight = 0;
  int isRepeat = 0;
  int targeted = 0;

  static std::map<int, TaskConfig> taskConfigs;
  static void Read();
  static const TaskConfig* GetItem(int id);
};

struct TaskLimitConfig {
  int ID = 0;
  std::vector<int> limit_condit;  // game-limit ids of the group's steps

  static std::map<int, TaskLimitConfig> taskLimitConfigs;
  static void Read();
  static const TaskLimitConfig* GetItem(int id);
};

struct GameLimitConfig {
  enum GameLimtTypeEnum { Test = -2, NULL_ = -1, Activated = 0, Exam = 1, SelectionClass = 2, Talk = 3, SelectTalk = 4, FinishTask = 5 };

  int ID = 0;
  int limit_Type = NULL_;
  std::vector<int> limit_condit;

  static std::map<int, GameLimitConfig> GameLimitConfigs;
  static void Read();
  static const GameLimitConfig* GetItem(int id);
};

struct TalkConfig {
  int ID = 0;
  std::string Content;
  int IsTip = 0;

  static std::map<int, TalkConfig> talkConfigs;
  static void Read();
  static const TalkConfig* GetItem(int id);
};

}  // namespace Veltric
