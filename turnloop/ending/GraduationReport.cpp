/*
 * Turns a role's saved record into the graduation report: a summary text, dated timeline lines and
 * a bookworm total. Load gathers the inputs from the save, and Build works from those and the
 * event rows passed in, looking up course rows by id. Exam bands, course levels, the thesis and
 * the timeline each give points, which Build adds to the role's own. Nothing is written back here,
 * so building the report again from the same data gives the same result.
 */
#include "turnloop/ending/GraduationReport.h"

#include <algorithm>

#include "core/rules/Saturating.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/ConstValue.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/text/Format.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;
using engine::text::Format;

// Tops are inclusive: 260 is band 1 and 261 is band 2. Anything above 520 is band 5, which is why
// kBandPoints has one entry more.
constexpr int kBandTop[] = {200, 260, 340, 440, 520};  // top score of bands 0 to 4
constexpr int kBandPoints[] = {0, 20, 25, 30, 40, 50};

// Band gives -1 for a negative score, which must not index the table, so such a score earns
// nothing. Scores of 200, 300 and 530 give 0 + 25 + 50 = 75.
int GradePoints(const std::vector<FinalTestScore>& scores) {
  int points = 0;
  for (const FinalTestScore& s : scores)
    if (const int band = GraduationReport::Band(s.scores); band >= 0) points = SaturatingAdd(points, kBandPoints[band]);
  return points;
}

std::string ThesisTitle(const LunWenData& t) {
  if (t.type == 2) return "你的论文题目是《" + t.PData1.title + "--以" + t.PLiZi.title + "为例,论" + t.PData2.title + "》";
  if (t.type == 1) return "你的论文题目是《" + t.PData1.title + "和" + t.PData2.title + "--以" + t.PLiZi.title + "为例》";
  return "";
}

// Whole-number division drops the remainder: progress 410 gives 10, a total score of 3001 adds 100
// and grade 0 adds 50, so 160.
int ThesisPoints(const GraduationInputs& in) {
  int points = in.thesisProgress / 40;
  if (in.thesis.totalScore > 3000)
    points += 100;
  else if (in.thesis.totalScore >= 2251)
    points += 50;
  // A missing grade also loads as 0, so the flag is what tells it from an excellent one.
  if (in.hasThesisGrade && in.thesisGrade == 0) points += 50;
  return points;
}

}  // namespace

GraduationInputs GraduationInputs::Load() {
  GraduationInputs in;
  in.role = ToolsUtil::LoadRole();
  in.scores = ToolsUtil::LoadDataOr<std::vector<FinalTestScore>>(K::save_keyAllFinalTestScore, {});
  in.hasThesis = ToolsUtil::IsExist(K::save_keyLunWenTitleData);
  if (in.hasThesis) in.thesis = ToolsUtil::LoadDataOr<LunWenData>(K::save_keyLunWenTitleData, {});
  for (const char* key : {K::save_keyLunChongYingPro, K::save_keyLunWanShanPro, K::save_keyLunXinFuPro})
    in.thesisProgress = SaturatingAdd(in.thesisProgress, ToolsUtil::LoadDataOr<int>(key, 0));
  in.hasThesisGrade = ToolsUtil::IsExist(K::save_keyLunWenYouXiu);
  in.thesisGrade = ToolsUtil::LoadDataOr<int>(K::save_keyLunWenYouXiu, 0);
  in.specialSwitches = ToolsUtil::LoadDataOr<std::vector<FinnalSpeEvent>>(K::save_keyFinalSpeTask, {});
  return in;
}

int GraduationReport::Band(int score) {
  if (score < 0) return -1;
  for (int band = 0; band < 5; ++band)
    if (score <= kBandTop[band]) return band;
  return 5;
}

int GraduationReport::BandPoints(int band) { return band >= 0 && band <= 5 ? kBandPoints[band] : 0; }

int GraduationReport::GetCount(const std::vector<FinalTestScore>& scores, int band) {
  return static_cast<int>(std::ranges::count_if(scores, [band](const FinalTestScore& s) { return Band(s.scores) == band; }));
}

int GraduationReport::GetCourseLevelCount(const std::vector<CoursePro>& courses, int level, bool isStar) {
  int count = 0;
  for (const CoursePro& c : courses) {
    const CourseElectiveData* row = ToolsUtil::GetCourseDataById(c.CourseId);
    if (row && (isStar ? row->starCourse : row->CourseLevel) == level) ++count;
  }
  return count;
}

int GraduationReport::FindTurnBySwitch(const std::vector<FinnalSpeEvent>& reached, int openId) {
  for (const FinnalSpeEvent& e : reached)
    if (e.switchOpenId == openId) return e.CurrentTurn;
  return 0;
}

std::string GraduationReport::GetTimeDetail(int turn) {
  std::string year;
  if (turn >= 0 && turn <= 24)
    year = "第一年";
  else if (turn >= 25 && turn <= 48)
    year = "第二年";
  else if (turn >= 49 && turn <= 72)
    year = "第三年";
  else if (turn >= 73 && turn <= 92)
    year = "第四年";
  // A turn outside the run has no calendar month; the year is empty for it as well.
  const int ofYear = ((turn % 24) + 24) % 24;
  // Turn 25 gives 1 here, in the second year, and being odd falls in the first half of its month.
  // find leaves the month text empty for a key that is not in the map.
  const auto month = ConstValue::MonthAll.find(ofYear);
  const std::string monthText =
      month == ConstValue::MonthAll.end() ? "" : ConstValue::MonthStr.at(static_cast<size_t>(month->second)) + "月";
  return year + monthText + (turn % 2 != 0 ? "上旬" : "下旬");
}

std::vector<std::string> GraduationReport::Timeline(const std::vector<SpecialEventData>& rows,
                                                    const std::vector<FinnalSpeEvent>& reached, int& reward) {
  struct Dated {
    const SpecialEventData* row;
    int turn;
  };
  std::vector<Dated> dated;
  for (const SpecialEventData& row : rows) {
    // A row turn of -1 takes its date from the switch record. A row with its own turn keeps it,
    // but needs its switch reached unless switchOpen is -1; 0 marks a row to leave out.
    int turn = row.turn;
    if (row.turn == -1)
      turn = FindTurnBySwitch(reached, row.switchOpen);
    else if (row.switchOpen != -1 && FindTurnBySwitch(reached, row.switchOpen) == 0)
      turn = 0;
    if (turn != 0) dated.push_back({&row, turn});
  }
  // Stable, so events of the same turn keep their table order.
  std::ranges::stable_sort(dated, {}, &Dated::turn);
  std::vector<std::string> lines;
  reward = 0;
  for (const Dated& d : dated) {
    // Negative turns pass the filter above but get neither a line nor points.
    if (d.turn <= 0) continue;
    std::string line = Format(d.row->eventName, GetTimeDetail(d.turn));
    if (d.row->shuchongReward > 0) {
      line += Format("<color=#ff0000>+{0}书虫</color>", d.row->shuchongReward);
      reward = SaturatingAdd(reward, d.row->shuchongReward);
    }
    lines.push_back(std::move(line));
  }
  // Added even with no events, so the list is never empty.
  lines.emplace_back("\n");
  return lines;
}

GraduationReportData GraduationReport::Build(const GraduationInputs& in, const std::vector<SpecialEventData>& rows) {
  GraduationReportData out;
  const int grades = GradePoints(in.scores);
  const int high = GetCourseLevelCount(in.role.allCoursePro, 2, false);
  const int medium = GetCourseLevelCount(in.role.allCoursePro, 1, false);
  const int starred = GetCourseLevelCount(in.role.allCoursePro, 1, true);
  // A starred course also counts under its level: a starred high-level one earns 25 + 10 = 35.
  out.courseShuChong = SaturatingAdd(SaturatingAdd(25 * high, 10 * medium), 10 * starred);

  // The points shown beside the A+ count are those of all bands, so they can be above 0 with no
  // A+.
  const int topCount = GetCount(in.scores, 5);
  const std::string topLine = topCount > 0 ? Format("{0}门获得A+     <color=#ff0000> +{1}书虫</color>  ", topCount, grades)
                                           : Format("0门获得A+    <color=#ff0000> +{0}书虫</color>", grades);
  out.detail = "大学四年，时光飞逝\n";
  out.detail += "你修了9门课，其中" + topLine + "\n";
  out.detail += Format("其中{0}门为高难课程，{1}门为中等课程，{2}门为星标课程   <color=#ff0000>+{3}书虫</color>\n", high, medium,
                       starred, out.courseShuChong);
  // Stays 0 without title data, even if writing progress was saved.
  int thesis = 0;
  if (in.hasThesis) {
    thesis = ThesisPoints(in);
    out.detail += ThesisTitle(in.thesis) + "\n";
    if (in.hasThesisGrade && in.thesisGrade == 0)
      out.detail += Format("获得了导师们的一致称赞。    <color=#ff0000>+{0}书虫</color>", thesis);
    else if (thesis <= 0)
      out.detail += "导师们给予了认可。";
    else
      out.detail += Format("导师们给予了认可。    <color=#ff0000>+{0}书虫</color>", thesis);
  }
  int reward = 0;
  out.timeline = Timeline(rows, in.specialSwitches, reward);
  int total = in.role.ShuChong;
  for (int part : {grades, out.courseShuChong, thesis, reward}) total = SaturatingAdd(total, part);
  out.totalShuChong = total;
  return out;
}

}  // namespace Veltric
