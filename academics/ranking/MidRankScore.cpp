/*
 * Turns course progress into scores and scores into rank texts, where a score counts places up
 * from the bottom of 60.
 */
#include "academics/ranking/MidRankScore.h"

#include <algorithm>
#include <cmath>

#include "core/rules/Saturating.h"
#include "engine/text/Numbers.h"

namespace Veltric {

// With k 100, progress 500 and K 1 this gives (500 − 200) / 10 = 30.
int MidRankScore::CourseScore(int k, int progress, float K) {
  float t = (static_cast<float>(k) / 100.0f) * static_cast<float>(progress);
  t = t - 200.0f;
  t = K * t;
  t = t / 10.0f;
  return ClampToInt(static_cast<double>(std::ceil(t)));
}

// 45 gives 15/60; 59 and 60 both give 1/60.
std::string MidRankScore::CourseRankText(int score) {
  if (score <= 0) return "60/60";
  if (score >= kStudents) return "1/60";
  return engine::text::FormatInt(kStudents - score) + "/60";
}

// Summed as doubles, so three large ints cannot overflow; 10, 20 and 31 give 20.33, hence 21.
int MidRankScore::Overall(int s1, int s2, int s3) {
  const double sum = double(s1) + double(s2) + double(s3);
  return ClampToInt(std::ceil(sum / 3.0));
}

int MidRankScore::Limited(int overall) { return std::clamp(overall, 0, kStudents); }

std::string MidRankScore::OverallText(int overall) {
  const int m = Limited(overall);
  if (overall <= 0) return "你的综合排名:60";
  if (m <= 59) return "你的综合排名:" + engine::text::FormatInt(kStudents - m);
  return "你的综合排名:1";
}

}  // namespace Veltric
