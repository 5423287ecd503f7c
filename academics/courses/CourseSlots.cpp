/*
 * Holds the player's picks until they are committed and decides whether a new one may enter.
 * Confirm checks the prerequisites first, then looks for the same course in the other slots, and
 * writes a slot only when both checks pass.
 */
#include "academics/courses/CourseSlots.h"

#include "academics/courses/CourseCandidates.h"

namespace Veltric {

// Compares by course ID and skips the slot about to be overwritten, so confirming the same course
// there again is no duplicate.
bool CourseSlots::HeldElsewhere(int courseId, const CourseElectiveData* target) const {
  for (const CourseElectiveData* held : {bixiuData, xuanXiu1Data, xuanXiu2Data})
    if (held && held != target && held->ID == courseId) return true;
  return false;
}

CourseSlots::Confirmed CourseSlots::Confirm(int index, bool isBiXuan, const CourseElectiveData& course,
                                            const RoleInfo& role) {
  if (!CourseCandidates::PrerequisitesHeld(course, role)) return Confirmed::MissingPrerequisite;
  if (isBiXuan) {
    if (HeldElsewhere(course.ID, bixiuData)) return Confirmed::AlreadyChosen;
    bixiuData = &course;
    bixiuSedIndex = index;
    return Confirmed::Placed;
  }
  // With both electives filled, a further one replaces slot 2; slot 1 changes only after it has
  // been emptied.
  const bool toSecond = xuanXiu1Data != nullptr;
  if (HeldElsewhere(course.ID, toSecond ? xuanXiu2Data : nullptr)) return Confirmed::AlreadyChosen;
  if (toSecond) {
    xuanXiu2Data = &course;
    xuanXiu2SedIndex = index;
  } else {
    xuanXiu1Data = &course;
    xuanXiu1SedIndex = index;
  }
  return Confirmed::Placed;
}

void CourseSlots::RemoveXuanXiu1() {
  xuanXiu1Data = nullptr;
  xuanXiu1SedIndex = -1;
}

void CourseSlots::RemoveXuanXiu2() {
  xuanXiu2Data = nullptr;
  xuanXiu2SedIndex = -1;
}

bool CourseSlots::IsMarked(bool isBiXuan, int index) const {
  // The pointer must be tested too, because RemoveBiXiu leaves the old index behind.
  if (isBiXuan) return bixiuData && bixiuSedIndex == index;
  return (xuanXiu1Data && xuanXiu1SedIndex == index) || (xuanXiu2Data && xuanXiu2SedIndex == index);
}

}  // namespace Veltric
