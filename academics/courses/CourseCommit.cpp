/*
 * Turns a finished selection into saved state. The role is saved with its new courses first, then
 * both term timetables are built from those courses and stored, and last come the turn's story
 * event and the phase. Commit expects three different courses, which CourseSlots ensures.
 */
#include "academics/courses/CourseCommit.h"

#include "academics/courses/CourseCandidates.h"
#include "academics/courses/TimetableGenerator.h"
#include "campus/daily/DayTaskManager.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/DayTaskType.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameTypeStaue.h"

namespace Veltric {

int CourseCommit::DoneEventOfTurn(int turn) {
  switch (turn) {
    case 1: return 12001;
    case 25: return 12032;
    case 49: return 12034;
    default: return 0;
  }
}

void CourseCommit::Commit(const CourseElectiveData& compulsory, const CourseElectiveData& elective1,
                          const CourseElectiveData& elective2) {
  RoleInfo role = ToolsUtil::LoadRole();
  // A permutation of 0 to 3, of which the first three are used, so the colours can't repeat: {2,
  // 0, 3, 1} gives 2, 0 and 3.
  const std::vector<int> colours = CourseCandidates::ShuffledPositions(4);
  role.CurrentCourse.clear();
  const CourseElectiveData* chosen[] = {&compulsory, &elective1, &elective2};
  for (int i = 0; i < 3; ++i) {
    role.CurrentCourse.push_back(CoursePro{.CourseId = chosen[i]->ID, .CourseColor = colours[i]});
    if (chosen[i]->CourseLevel == 2) DayTaskManager::Instance().CheckTaskPro(DayTaskType::CouseHard, 1);
  }
  // Appending to the courses ever taken is what keeps these out of later draws and lets them count
  // as prerequisites.
  role.allCoursePro.insert(role.allCoursePro.end(), role.CurrentCourse.begin(), role.CurrentCourse.end());
  ToolsUtil::SaveRole(role);

  const std::vector<CoursePro> first = TimetableGenerator::Build(TimetableGenerator::kFirstTerm, role.CurrentCourse);
  const std::vector<CoursePro> second = TimetableGenerator::Build(TimetableGenerator::kSecondTerm, role.CurrentCourse);
  ToolsUtil::SaveData(FileSaveConstKey::save_keyCurrentPaiKeS, first);
  ToolsUtil::SaveData(FileSaveConstKey::save_keyCurrentPaiKeX, second);

  role = ToolsUtil::LoadRole();
  if (int done = DoneEventOfTurn(role.CurrentTurn)) ToolsUtil::SaveEventId(done);
  // A role already in DormIng keeps that phase; any other phase is set to DormBefore.
  if (role.GameTypeStaues != static_cast<int>(GameTypeStaue::DormIng)) {
    role.GameTypeStaues = static_cast<int>(GameTypeStaue::DormBefore);
    ToolsUtil::SaveRole(role);
  }
}

}  // namespace Veltric
