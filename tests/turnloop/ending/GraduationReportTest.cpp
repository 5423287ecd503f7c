/*
 * Checks the graduation report's calculation, feeding GraduationReport plain inputs and comparing
 * exact strings and point totals. Parameterized tests pin the score bands and the turn-to-date
 * wording, and the timeline test then relies on that wording for its lines. The summary tests go
 * through Build, which joins results, courses, thesis and timeline rows into one text and one
 * total. They share a fixture that loads the course tables first, because the expected course
 * counts depend on the catalogue. Literals include their spaces and color tags, so a change in the
 * wording shows up here.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "core/GameSetup.h"
#include "core/tables/StudyRecords.h"
#include "engine/testing/Harness.h"
#include "turnloop/ending/GraduationReport.h"

namespace Veltric {
namespace {

// One score and the band index expected for it. Band -1 stands for a negative score, and 5 is the
// top band, which has no upper limit in these cases.
struct BandCase {
  int score;
  int band;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of BandCase. It makes a failure name the score instead of dumping the struct's bytes.
void PrintTo(const BandCase& c, std::ostream* os) { *os << "score " << c.score; }

class Bands : public ::testing::TestWithParam<BandCase> {};

TEST_P(Bands, EachBoundaryFallsIntoItsBand) {
  EXPECT_EQ(GraduationReport::Band(GetParam().score), GetParam().band);
}

// Both sides of each boundary are listed, since upper limits belong to the lower band: 200 is
// still band 0 and 201 is band 1, up to 520 in band 4 and 521 in band 5.
INSTANTIATE_TEST_SUITE_P(GraduationReport, Bands,
                         ::testing::Values(BandCase{-1, -1}, BandCase{0, 0}, BandCase{200, 0}, BandCase{201, 1},
                                           BandCase{260, 1}, BandCase{261, 2}, BandCase{340, 2}, BandCase{341, 3},
                                           BandCase{440, 3}, BandCase{441, 4}, BandCase{520, 4}, BandCase{521, 5},
                                           BandCase{900, 5}),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so the
                           // minus sign is spelled out: -1 becomes Minus1 and 521 becomes
                           // Score521.
                           const int s = info.param.score;
                           return (s < 0 ? "Minus" + std::to_string(-s) : "Score" + std::to_string(s));
                         });

struct TimeCase {
  int turn;
  const char* text;
};

void PrintTo(const TimeCase& c, std::ostream* os) { *os << "turn " << c.turn; }

class TimeDetail : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeDetail, GivesYearMonthAndHalf) { EXPECT_EQ(GraduationReport::GetTimeDetail(GetParam().turn), GetParam().text); }

// A year has 24 turns starting in September, with odd turns the first half of a month. Turn 92 is
// 91 turns after the start: 91 / 24 = 3 gives the fourth year, and the remaining 19 half months
// lead to the second half of June. Turn 0 reads like turn 24, and turn 93 comes without a year.
INSTANTIATE_TEST_SUITE_P(GraduationReport, TimeDetail,
                         ::testing::Values(TimeCase{0, "第一年八月下旬"}, TimeCase{1, "第一年九月上旬"}, TimeCase{2, "第一年九月下旬"},
                                           TimeCase{21, "第一年七月上旬"}, TimeCase{24, "第一年八月下旬"},
                                           TimeCase{25, "第二年九月上旬"}, TimeCase{48, "第二年八月下旬"},
                                           TimeCase{49, "第三年九月上旬"}, TimeCase{73, "第四年九月上旬"},
                                           TimeCase{92, "第四年六月下旬"}, TimeCase{93, "七月上旬"}),
                         [](const auto& info) { return "Turn" + std::to_string(info.param.turn); });

// Builds a row through the same ReadData parser the table uses. The columns are id, text with {0}
// for the date, turn, reward and switch id; turn -1 means the date comes from the switch.
SpecialEventData Special(const std::string& row) {
  SpecialEventData s;
  s.ReadData(row);
  return s;
}

TEST(GraduationReportTimeline, DatesSwitchRowsByTheirFirstRecordAndSortsByTurn) {
  const std::vector<SpecialEventData> rows = {
      Special("1,{0}，奖学金,-1,10,14070"),  // reached at 30 and 50: dated 30
      Special("2,{0}，社团,-1,5,13013"),     // never reached
      Special("3,{0}，打工,-1,5,30001"),     // reached at turn 0: counts as never
      Special("4,{0}，火锅店,21,5,-1"),      // fixed turn: always
      Special("5,{0}，运动会,60,5,17010"),   // fixed turn whose switch was never reached
      Special("6,{0}，毕业照,92,0,-1"),
  };
  // The record for switch 99 matches no row and comes first, so a lookup that ignored the id would
  // date the scholarship 50 instead of 30.
  const std::vector<FinnalSpeEvent> reached = {{.CurrentTurn = 50, .switchOpenId = 99},
                                               {.CurrentTurn = 30, .switchOpenId = 14070},
                                               {.CurrentTurn = 50, .switchOpenId = 14070},
                                               {.CurrentTurn = 0, .switchOpenId = 30001}};
  // Starts at -1 to show that Timeline sets the value: adding to it would end at 14, not 15.
  int reward = -1;
  const std::vector<std::string> lines = GraduationReport::Timeline(rows, reached, reward);
  // Turn 21 comes before turn 30 although its row stands later in the table. A reward of 0 gets no
  // colored suffix, and a lone line break closes the list.
  EXPECT_EQ(lines, (std::vector<std::string>{"第一年七月上旬，火锅店<color=#ff0000>+5书虫</color>",
                                             "第二年十一月下旬，奖学金<color=#ff0000>+10书虫</color>", "第四年六月下旬，毕业照", "\n"}));
  // 10 for the scholarship and 5 for the fixed turn 21. The rows left out of the timeline, among
  // them the one at turn 60, add nothing.
  EXPECT_EQ(reward, 15);
  EXPECT_EQ(rows[0].turn, -1) << "the table rows keep their values";
  // 0 is the answer for a switch without a record, which is why a record at turn 0 can't be told
  // from none.
  EXPECT_EQ(GraduationReport::FindTurnBySwitch({}, 14070), 0);
}

// Golden summaries of three roles, on the shipped course catalogue.
class GraduationSummary : public ::testing::Test {
 protected:
  void SetUp() override {
    GameSetup::Prepare(h.app());
    ASSERT_TRUE(GameSetup::LoadTables(h.app()));
  }
  static std::vector<FinalTestScore> Results(const std::vector<int>& scores) {
    std::vector<FinalTestScore> out;
    for (int s : scores) out.push_back({.scores = s});
    return out;
  }
  // The three titles stay fixed while type selects the title's sentence pattern and totalScore
  // drives the bonus.
  static LunWenData Thesis(int type, int totalScore) {
    LunWenData t;
    t.PData1.title = "城市记忆";
    t.PData2.title = "青年文化";
    t.PLiZi.title = "老街";
    t.type = type;
    t.totalScore = totalScore;
    return t;
  }
  engine::testing::Harness h;
};

// The count of 9 courses is fixed wording, as the role here has none. Without a thesis its two
// lines are missing, and the role's own 7 points are the whole total.
TEST_F(GraduationSummary, ARoleWithoutResultsOrThesis) {
  GraduationInputs in;
  in.role.ShuChong = 7;
  const GraduationReportData r = GraduationReport::Build(in, {});
  EXPECT_EQ(r.detail,
            "大学四年，时光飞逝\n"
            "你修了9门课，其中0门获得A+    <color=#ff0000> +0书虫</color>\n"
            "其中0门为高难课程，0门为中等课程，0门为星标课程   <color=#ff0000>+0书虫</color>\n");
  EXPECT_EQ(r.timeline, std::vector<std::string>{"\n"});
  EXPECT_EQ(r.totalShuChong, 7);
}

TEST_F(GraduationSummary, AnExcellentThesisAndAPlusResults) {
  GraduationInputs in;
  in.role.ShuChong = 30;
  // 301 is a hard course, 201 a medium one, 203 a medium starred one.
  in.role.allCoursePro = {CoursePro{.CourseId = 301}, CoursePro{.CourseId = 201}, CoursePro{.CourseId = 203}};
  // Only 521 counts as an A+, yet the lower results earn points too.
  in.scores = Results({200, 201, 520, 521});
  in.hasThesis = true;
  in.thesis = Thesis(1, 3001);
  // 120 / 40 gives 3 points, a score above 3000 gives 100 and the excellent grade 0 gives 50,
  // which makes the 153 in the text.
  in.thesisProgress = 120;
  in.hasThesisGrade = true;
  in.thesisGrade = 0;
  const GraduationReportData r = GraduationReport::Build(in, {Special("1,{0}，奖学金,25,10,-1")});
  EXPECT_EQ(r.detail,
            "大学四年，时光飞逝\n"
            "你修了9门课，其中1门获得A+     <color=#ff0000> +110书虫</color>  \n"
            "其中1门为高难课程，2门为中等课程，1门为星标课程   <color=#ff0000>+55书虫</color>\n"
            "你的论文题目是《城市记忆和青年文化--以老街为例》\n"
            "获得了导师们的一致称赞。    <color=#ff0000>+153书虫</color>");
  EXPECT_EQ(r.courseShuChong, 55);
  EXPECT_EQ(r.totalShuChong, 30 + 110 + 55 + 153 + 10);
}

TEST_F(GraduationSummary, AGoodThesisWithoutPointsShowsNoPoints) {
  GraduationInputs in;
  in.hasThesis = true;
  in.thesis = Thesis(2, 2250);
  // One short of the first 40, so progress gives 0. With 2250 just under the bonus and grade 1 not
  // excellent, the thesis earns nothing and its colored suffix is dropped.
  in.thesisProgress = 39;
  in.hasThesisGrade = true;
  in.thesisGrade = 1;
  const GraduationReportData r = GraduationReport::Build(in, {});
  EXPECT_EQ(r.detail,
            "大学四年，时光飞逝\n"
            "你修了9门课，其中0门获得A+    <color=#ff0000> +0书虫</color>\n"
            "其中0门为高难课程，0门为中等课程，0门为星标课程   <color=#ff0000>+0书虫</color>\n"
            "你的论文题目是《城市记忆--以老街为例,论青年文化》\n"
            "导师们给予了认可。");
  EXPECT_EQ(r.totalShuChong, 0);
}

// One thesis and the points it should earn. The flag graded is separate from grade because grade 0
// means excellent and can't also stand for a missing grade.
struct ThesisCase {
  const char* name;
  int progress, totalScore, grade;
  bool graded;
  int points;
};

void PrintTo(const ThesisCase& c, std::ostream* os) { *os << c.name; }

// Takes the parameter interface rather than TestWithParam, which would bring in a second Test base
// beside the fixture's.
class ThesisPoints : public GraduationSummary, public ::testing::WithParamInterface<ThesisCase> {};

TEST_P(ThesisPoints, AddUpProgressScoreAndGrade) {
  const ThesisCase& c = GetParam();
  GraduationInputs in;
  in.hasThesis = true;
  in.thesis = Thesis(1, c.totalScore);
  in.thesisProgress = c.progress;
  in.hasThesisGrade = c.graded;
  in.thesisGrade = c.grade;
  // The role has no points, results, courses or timeline rows here, so the total is the thesis
  // points alone.
  EXPECT_EQ(GraduationReport::Build(in, {}).totalShuChong, c.points);
}

// Progress is divided by 40 and rounded down, so 79 gives 1. The score bonus steps up at 2251 and
// 3001. The last two cases differ only in the graded flag: 1 + 50 = 51 against 1.
INSTANTIATE_TEST_SUITE_P(GraduationReport, ThesisPoints,
                         ::testing::Values(ThesisCase{"Progress79GivesOne", 79, 0, 1, true, 1},
                                           ThesisCase{"Score2250GivesNoBonus", 0, 2250, 1, true, 0},
                                           ThesisCase{"Score2251Gives50", 0, 2251, 1, true, 50},
                                           ThesisCase{"Score3000Gives50", 0, 3000, 1, true, 50},
                                           ThesisCase{"Score3001Gives100", 0, 3001, 1, true, 100},
                                           ThesisCase{"ExcellentAdds50", 40, 0, 0, true, 51},
                                           ThesisCase{"NoGradeIsNotExcellent", 40, 0, 0, false, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Veltric
