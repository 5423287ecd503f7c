#pragma once

#include <string>
#include <vector>

#include "academics/finalexam/FinalTestScore.h"
#include "academics/thesis/LunWenData.h"
#include "core/state/RoleInfo.h"
#include "core/tables/EventRecords.h"
#include "turnloop/dialogue/FinnalSpeEvent.h"

namespace Veltric {

// What the graduation report reads of a role: its record, its final-exam results, its thesis
// and the special switches it reached.
struct GraduationInputs {
  RoleInfo role;
  std::vector<FinalTestScore> scores;
  bool hasThesis = false;
  LunWenData thesis;
  int thesisProgress = 0;  // the three writing progress values added up
  bool hasThesisGrade = false;
  int thesisGrade = 0;     // 0 excellent, 1 good, 2 incomplete
  std::vector<FinnalSpeEvent> specialSwitches;

  // From the current slot's save file.
  static GraduationInputs Load();
};

// The report built from those inputs: the summary, the timeline lines and the bookworm total.
struct GraduationReportData {
  std::string detail;                 // the summary text
  std::vector<std::string> timeline;  // revealed one by one; the last is "\n"
  int courseShuChong = 0;
  int totalShuChong = 0;              // the role's own points, grades, courses, thesis, timeline
};

// The graduation report's rules, apart from its screen.
class GraduationReport {
 public:
  static constexpr const char* kVerdict = "成绩合格，准许毕业";

  // Grade band of a final-exam score: 0 (F) to 5 (A+); -1 for a negative score.
  static int Band(int score);
  static int BandPoints(int band);
  static int GetCount(const std::vector<FinalTestScore>& scores, int band);
  // Taken courses whose catalogue CourseLevel (or, with isStar, starCourse) equals level.
  static int GetCourseLevelCount(const std::vector<CoursePro>& courses, int level, bool isStar);
  // Turn of the first record of the switch; 0 when none.
  static int FindTurnBySwitch(const std::vector<FinnalSpeEvent>& reached, int openId);
  // "第二年九月上旬" and the like.
  static std::string GetTimeDetail(int turn);
  // The timeline lines of the special events in display order, the closing "\n" included;
  // reward gets the points of the lines shown.
  static std::vector<std::string> Timeline(const std::vector<SpecialEventData>& rows,
                                           const std::vector<FinnalSpeEvent>& reached, int& reward);
  static GraduationReportData Build(const GraduationInputs& in, const std::vector<SpecialEventData>& rows);
};

}  // namespace Veltric
