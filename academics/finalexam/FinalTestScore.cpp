/*
 * Maps points to a grade band and builds a course's record from it. The limits in BandOf repeat
 * the tops in kBands, so both must change together: 260 is still a D, 261 is a C.
 */
#include "academics/finalexam/FinalTestScore.h"

namespace Veltric {

namespace {

constexpr GradeBand kBands[] = {
    {"F", 200, "D", 0, 200},   {"D", 260, "C", 200, 60}, {"C", 340, "B", 260, 80},
    {"B", 440, "A", 340, 100}, {"A", 520, "A+", 440, 80}, {"A+", 520, "-", 440, 0},
};

}  // namespace

const GradeBand& BandOf(int points) {
  if (points <= 200) return kBands[0];
  if (points <= 260) return kBands[1];
  if (points <= 340) return kBands[2];
  if (points <= 440) return kBands[3];
  if (points <= 520) return kBands[4];
  return kBands[5];
}

FinalTestScore GradedScore(int courseId, int points) {
  const GradeBand& band = BandOf(points);
  FinalTestScore score;
  score.CourseId = courseId;
  score.scores = points;
  score.totalScore = band.top;
  score.scoreStr = band.grade;
  return score;
}

}  // namespace Veltric
