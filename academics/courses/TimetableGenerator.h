#pragma once

#include <array>
#include <vector>

#include "academics/lessons/CoursePro.h"

namespace Veltric {

// The term timetables made from the three current courses: 18 entries (8, 5, 5 copies) for the
// first term, 21 (9, 6, 6) for the second, never the same course twice in a row when that can
// be avoided.
class TimetableGenerator {
 public:
  static constexpr int kFirstTerm = 18;
  static constexpr int kSecondTerm = 21;
  static constexpr int kDraws = 49;
  // Random attempts before the timetable is built by placement instead.
  static constexpr int kAttempts = 200;

  // Copies of courses[0], [1], [2] for a timetable of this size.
  static std::array<int, 3> Copies(int size);
  // One random attempt: pool, insertion shuffle, at most 49 draws. May come back short.
  static std::vector<CoursePro> Generate(int size, const std::vector<CoursePro>& courses);
  // Always full: random attempts until one is full, then Place.
  static std::vector<CoursePro> Build(int size, const std::vector<CoursePro>& courses);
  // Full, with the exact copies: each entry takes the course with the most copies left that
  // differs from the previous entry (a repeat only when nothing else is left).
  static std::vector<CoursePro> Place(int size, const std::vector<CoursePro>& courses);
};

}  // namespace Veltric
