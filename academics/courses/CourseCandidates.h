#pragma once

#include <vector>

#include "core/state/RoleInfo.h"
#include "core/tables/StudyRecords.h"

namespace Veltric {

// The candidates of the course selection, as catalogue rows (they point into the catalogue).
struct CourseCandidateLists {
  std::vector<const CourseElectiveData*> compulsory;
  std::vector<const CourseElectiveData*> elective;
};

// Which catalogue rows a role may choose: by the year level of its turn and by its college.
class CourseCandidates {
 public:
  static constexpr int kCompulsoryRows = 5;
  static constexpr int kElectiveRows = 10;
  static constexpr int kNoLevel = -1;

  // 0 up to turn 24, 1 for 25 to 47, 2 for 49 to 71; turn 48 and 72 on have none.
  static int YearLevel(int turn);
  static bool IsCompulsory(const CourseElectiveData& course, int college);
  static bool IsElective(const CourseElectiveData& course, int college);

  // Every row of the role's year level not yet taken, split by the college's flags, in table order.
  static CourseCandidateLists Eligible(const RoleInfo& role, const std::vector<CourseElectiveData>& catalogue);
  // The rows shown: the eligible ones in a fresh random order, at most 5 and 10.
  static CourseCandidateLists Draw(const RoleInfo& role, const std::vector<CourseElectiveData>& catalogue);
  // Positions 0 to n-1 ordered by a fresh random 128-bit id each.
  static std::vector<int> ShuffledPositions(int n);

  // Every prerequisite of the course is among the courses the role has taken. An id that is
  // not a number or names no catalogue row is logged and counts as not taken.
  static bool PrerequisitesHeld(const CourseElectiveData& course, const RoleInfo& role);
  static bool HasTaken(const RoleInfo& role, int courseId);
};

}  // namespace Veltric
