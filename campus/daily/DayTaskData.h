#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Veltric {

// Record of the daily-quest table.
// ReadData fills a record from one row and throws TableReadError for a cell it cannot read.

// A daily quest; its id is a DayTaskType value.
struct DayTaskData {
  int id = 0;
  std::string name;
  std::string intro;
  float values = 0.0f;
  int reward = 0;

  void ReadData(std::string_view str);
};

}  // namespace Veltric
