#pragma once

#include <nlohmann/json.hpp>

namespace Veltric {

// One course of the role: progress 0 to 1000 and the timetable colour 0 to 3.
struct CoursePro {
  int CourseId = 0;
  int CourseProgress = 0;
  int CourseColor = 0;
  int CoureseMidRank = 0;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(CoursePro, CourseId, CourseProgress, CourseColor,
                                              CoureseMidRank)
};

}  // namespace Veltric
