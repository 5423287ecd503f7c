#pragma once

#include "core/state/RoleInfo.h"
#include "core/tables/StudyRecords.h"

namespace Veltric {

// The three slots of the course selection: one compulsory course and two electives, each with
// the candidate row it came from (-1 for none). The compulsory slot keeps its row index when
// emptied, until the next confirmation; the elective slots reset theirs.
class CourseSlots {
 public:
  enum class Confirmed { Placed, MissingPrerequisite, AlreadyChosen };

  const CourseElectiveData* bixiuData = nullptr;
  const CourseElectiveData* xuanXiu1Data = nullptr;
  const CourseElectiveData* xuanXiu2Data = nullptr;
  int bixiuSedIndex = -1;
  int xuanXiu1SedIndex = -1;
  int xuanXiu2SedIndex = -1;

  // A compulsory course fills the compulsory slot; an elective fills slot 2 when slot 1 is
  // taken, else slot 1. Refused, changing nothing, when a prerequisite was never taken or the
  // course already sits in another slot (one course in two slots has no timetable).
  Confirmed Confirm(int index, bool isBiXuan, const CourseElectiveData& course, const RoleInfo& role);
  void RemoveBiXiu() { bixiuData = nullptr; }
  void RemoveXuanXiu1();
  void RemoveXuanXiu2();
  void Clear() { *this = CourseSlots{}; }

  bool Complete() const { return bixiuData && xuanXiu1Data && xuanXiu2Data; }
  // The row carries the confirmed mark.
  bool IsMarked(bool isBiXuan, int index) const;

 private:
  bool HeldElsewhere(int courseId, const CourseElectiveData* target) const;
};

}  // namespace Veltric
