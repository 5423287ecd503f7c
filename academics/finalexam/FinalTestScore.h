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

  // A course exam is failed below 200 points; 200 itself is an F that passes.
  static constexpr int kPassMark = 200;
  bool Failed() const { return scores < kPassMark; }
};

// A grade band of the final exam: its grade, its top, the next grade, and where the score bar
// of the exam starts and how wide it is.
struct GradeBand {
  const char* grade;
  int top;
  const char* next;
  int floor;  // points below the band
  int width;  // points across it; 0 for the open top band
};

// The band of a number of points (negative points read as 0).
const GradeBand& BandOf(int points);
// A record of one course's points, graded; avgScore is set when the whole exam is known.
FinalTestScore GradedScore(int courseId, int points);

}  // namespace Veltric
