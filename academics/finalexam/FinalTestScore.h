#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace Veltric {

// One course's final-exam result.
struct FinalTestScore {
  int CourseId = 0;
  int scores = 0;
  int totalScore = 0;  // top of the grade band of scores
  int avgScore = 0;    // the same in the three records of one exam
  std::string scoreStr;

  NLOHMANN_DEFINE_TYPE_INTRUSIVE_WITH_DEFAULT(FinalTestScore, CourseId, scores, totalScore, avgScore,
                                              scoreStr)
};

}  // namespace Veltric
