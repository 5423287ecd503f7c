#pragma once

#include <string>

namespace Veltric {

// The numbers of the mid-term ranking among 60 students; a higher score is a better rank.
class MidRankScore {
 public:
  static constexpr int kStudents = 60;

  // ceil(K × ((k / 100) × progress − 200) / 10), step by step in 32-bit floats.
  static int CourseScore(int k, int progress, float K);
  // "60/60" for a score of 0 or less, "1/60" for 60 or more, else 60 − score over 60.
  static std::string CourseRankText(int score);
  // ceil of the average of the three scores (a real division).
  static int Overall(int s1, int s2, int s3);
  static int Limited(int overall);
  static std::string OverallText(int overall);
};

}  // namespace Veltric
