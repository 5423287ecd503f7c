#pragma once

#include "core/tables/StudyRecords.h"

namespace Veltric {

// What confirming the course selection saves: the three current courses with three different
// colours, the courses ever taken, both term timetables, the done story event of the turn and
// the phase. Everything is saved when it returns.
class CourseCommit {
 public:
  // The done story event recorded by a selection at this turn, or 0.
  static int DoneEventOfTurn(int turn);
  static void Commit(const CourseElectiveData& compulsory, const CourseElectiveData& elective1,
                     const CourseElectiveData& elective2);
};

}  // namespace Veltric
