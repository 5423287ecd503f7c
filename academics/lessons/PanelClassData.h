#pragma once

#include <string>
#include <vector>

#include "core/tables/StudyRecords.h"

namespace Veltric {

// Open data of the lesson screen, built by the hub's lesson loop.
struct PanelClassData {
  int courseJie = 0;  // lesson of the day, 1 to 3
  std::string courseName;
  const CourseElectiveData* courseElect = nullptr;
  std::vector<std::string> words;  // the course's lines; the lesson screen does not show them
};

}  // namespace Veltric
