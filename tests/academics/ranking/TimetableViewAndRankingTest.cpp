#include <gtest/gtest.h>

#include "academics/ranking/MidRankScore.h"
#include "academics/ranking/PanelMidRank.h"
#include "academics/timetable/PanelKeChengBiao.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/academics/AcademicsFixture.h"

namespace Veltric::testing {
namespace {

const std::string kView = "UIRoot/Common/PanelKeChengBiao/";
const std::string kRank = "UIRoot/Common/PanelMidRank/Frame/";

class TimetableViewTest : public AcademicsTest {
 protected:
  void SetUp() override {
    AcademicsTest::SetUp();
    EditRole([](RoleInfo& r) {
      r.UniversityName = "星海";
      r.XueYuan = "人文";
    });
  }
  static std::vector<CoursePro> Table(int size) {
    std::vector<CoursePro> t;
    const int ids[] = {101, 106, 111};
    for (int i = 0; i < size; ++i) t.push_back(CoursePro{.CourseId = ids[i % 3], .CourseColor = i % 4});
    return t;
  }
  std::string Cell(int cell) { return kView + "Panel/GoAllClass/GoItemClass" + std::to_string(cell + 1); }
  void Open(int month, int lesson) {
    EditRole([month](RoleInfo& r) { r.CurrentMonth = month; });
    ToolsUtil::SaveData(K::save_keyCurrentLesson, lesson);
    ASSERT_TRUE(Panels().Open<PanelKeChengBiao>(PanelKeChengBiaoData{}, engine::PanelManager::kCommon));
  }
  std::vector<int> Shown() {
    std::vector<int> shown;
    for (int c = 0; c < 30; ++c)
      if (ui.IsActive(Cell(c))) shown.push_back(c);
    return shown;
  }
};

std::vector<int> Range(int from, int to) {
  std::vector<int> r;
  for (int i = from; i <= to; ++i) r.push_back(i);
  return r;
}

TEST(TimetableCellsTest, EntriesSkipTheSelfStudyWeek) {
  std::vector<int> first = Range(3, 11), second = Range(3, 14);
  for (int c : Range(15, 23)) first.push_back(c);
  for (int c : Range(18, 26)) second.push_back(c);
  EXPECT_EQ(PanelKeChengBiao::CellsOfEntries(false, 18), first);
  EXPECT_EQ(PanelKeChengBiao::CellsOfEntries(true, 21), second);
  EXPECT_EQ(PanelKeChengBiao::CellsOfEntries(false, 0), std::vector<int>{});
  EXPECT_EQ(PanelKeChengBiao::CellsOfEntries(true, 40).size(), 24u);  // never past the last cell
}

TEST_F(TimetableViewTest, PerMonthAndCounter) {
  ToolsUtil::SaveData(K::save_keyCurrentPaiKeS, Table(18));
  ToolsUtil::SaveData(K::save_keyCurrentPaiKeX, Table(21));
  struct Case {
    int month, lesson;
    bool second;
    const char* firstMonth;
    int next;  // entry marked next
  } cases[] = {{8, 1, false, "九月", 0}, {1, 10, false, "九月", 9}, {2, 11, true, "二月", 10}, {7, 22, true, "二月", -1}};
  for (const Case& c : cases) {
    Open(c.month, c.lesson);
    EXPECT_EQ(ui.Text(kView + "Panel/TextMonth1"), c.firstMonth) << c.month;
    EXPECT_EQ(ui.Text(kView + "TxtClass"), "星海大学人文学院");
    EXPECT_EQ(ui.IsActive(kView + "Panel/GoTest1"), !c.second);
    EXPECT_EQ(ui.IsActive(kView + "Panel/GoTest2"), c.second);
    EXPECT_EQ(ui.IsActive(kView + "Panel/GoZiXi1/GoZiXi1Done"), !c.second && c.lesson >= 11) << c.month;
    EXPECT_EQ(ui.IsActive(kView + "Panel/GoZiXi2/GoZiXi2Done"), c.second && c.lesson >= 11) << c.month;
    const std::vector<int> cells = PanelKeChengBiao::CellsOfEntries(c.second, c.second ? 21 : 18);
    EXPECT_EQ(Shown(), cells) << c.month;
    for (size_t p = 0; p < cells.size(); ++p) {
      const std::string cell = Cell(cells[p]);
      EXPECT_EQ(ui.IsActive(cell + "/GoDone"), static_cast<int>(p) < c.lesson - 1) << c.month << " entry " << p;
      EXPECT_EQ(ui.IsActive(cell + "/GoClassing"), static_cast<int>(p) == c.next) << c.month << " entry " << p;
      for (int colour = 1; colour <= 3; ++colour)
        EXPECT_EQ(ui.IsActive(cell + "/GoColor" + std::to_string(colour)), static_cast<int>(p) % 4 == colour);
    }
    EXPECT_EQ(ui.Text(Cell(cells[0]) + "/TxtClassName"), ToolsUtil::GetCourseDataById(101)->shortName);
    ASSERT_TRUE(ui.Tap(kView + "BtnBack"));
    EXPECT_FALSE(Panels().IsOpen<PanelKeChengBiao>());
    h.Step();
  }
}

TEST_F(TimetableViewTest, BeforeAnySelectionTheGridIsEmpty) {
  Open(9, 1);
  EXPECT_TRUE(Shown().empty());
}

TEST(MidRankScoreTest, ScoresAndTexts) {
  struct Case {
    int k, progress;
    float K;
    int score;
    const char* text;
  } cases[] = {
      {100, 0, 10.0f, -200, "60/60"},    // progress 0: negative
      {100, 259, 10.0f, 59, "1/60"},     // 59 and 60 both show the first place
      {100, 260, 10.0f, 60, "1/60"},
      {119, 500, 1.0f, 40, "20/60"},     // 1.19 × 500 = 595 → 395 → 39.5 → 40
      {80, 300, 1.0f, 4, "56/60"},       // 240 − 200 = 40 → 4
  };
  for (const Case& c : cases) {
    EXPECT_EQ(MidRankScore::CourseScore(c.k, c.progress, c.K), c.score) << c.k << " " << c.progress;
    EXPECT_EQ(MidRankScore::CourseRankText(c.score), c.text) << c.score;
  }
  EXPECT_EQ(MidRankScore::Overall(1, 1, 2), 2);  // ceil(4 / 3): a real division, not 4 / 3 = 1
  EXPECT_EQ(MidRankScore::Overall(-2, -2, 0), -1);
  EXPECT_EQ(MidRankScore::Overall(10, 11, 11), 11);
  EXPECT_EQ(MidRankScore::OverallText(-5), "你的综合排名:60");
  EXPECT_EQ(MidRankScore::OverallText(12), "你的综合排名:48");
  EXPECT_EQ(MidRankScore::OverallText(75), "你的综合排名:1");
}

class MidRankTest : public AcademicsTest {
 protected:
  void SetUp() override {
    AcademicsTest::SetUp();
    EditRole([](RoleInfo& r) {
      r.CurrentCourse = {CoursePro{.CourseId = 116, .CourseProgress = 500}, CoursePro{.CourseId = 106, .CourseProgress = 400},
                         CoursePro{.CourseId = 111, .CourseProgress = 300}};
    });
  }
  // k of the three courses, then the three classmates' bars of each course.
  void Open(std::vector<double> ks) {
    for (int g = 0; g < 3; ++g) ks.insert(ks.end(), {250, 450, 550});
    engine::ScriptedRandom script(ks);
    ASSERT_TRUE(Panels().Open<PanelMidRank>(PanelMidRankData{}, engine::PanelManager::kCommon));
    EXPECT_EQ(script.left(), 0u);
  }
};

TEST_F(MidRankTest, ScoresRanksAndArrows) {
  struct Case {
    const char* name;
    std::optional<int> saved;
    int savedAfter;
    const char* change;
    const char* arrow;
  } cases[] = {
      // setting 13 is 10: 500 → 300, 400 → 200, 300 → 100 → overall 200 → 60.
      {"first ranking", std::nullopt, 60, "60", "Rankup"},
      {"negative saved counts as 0", -4, 60, "60", "Rankup"},
      {"same", 60, 60, "0", "RanknoChange"},
  };
  for (const Case& c : cases) {
    if (c.saved) ToolsUtil::SaveData(K::save_KeyRoleMidRank, *c.saved);
    else ToolsUtil::DeleteKey(K::save_KeyRoleMidRank);
    Open({100, 100, 100});
    EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_KeyRoleMidRank), c.savedAfter) << c.name;
    EXPECT_EQ(ui.Text(kRank + "TxtRank"), c.change) << c.name;
    for (const char* arrow : {"Rankup", "Rankdown", "RanknoChange"})
      EXPECT_EQ(ui.IsActive(kRank + arrow), std::string(arrow) == c.arrow) << c.name << " " << arrow;
    EXPECT_EQ(ui.Text(kRank + "TxtZongHe"), "你的综合排名:1");
    EXPECT_EQ(ui.Text(kRank + "TxtCourPro"), "1/60");
    Panels().Close<PanelMidRank>();
    h.Step();
  }
  // A fall: progress 0 scores below zero everywhere.
  EditRole([](RoleInfo& r) {
    for (CoursePro& p : r.CurrentCourse) p.CourseProgress = 0;
  });
  Open({100, 100, 100});
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_KeyRoleMidRank), 0);
  EXPECT_EQ(ui.Text(kRank + "TxtZongHe"), "你的综合排名:60");
  EXPECT_EQ(ui.Text(kRank + "TxtCour1Pro"), "60/60");
  EXPECT_TRUE(ui.IsActive(kRank + "Rankdown"));
  EXPECT_EQ(ui.Text(kRank + "TxtRank"), "60");
}

TEST_F(MidRankTest, ConfirmRecordsTheTurnsEventAndKeepsFreeTime) {
  struct Case {
    int turn, phase, done, phaseAfter;
  } cases[] = {{9, 0, 12003, 2}, {33, 3, 12004, 3}, {57, 6, 12035, 2}, {10, 1, 0, 2}};
  for (const Case& c : cases) {
    EditRole([&](RoleInfo& r) {
      r.CurrentTurn = c.turn;
      r.GameTypeStaues = c.phase;
    });
    ToolsUtil::DeleteKey(K::save_keyEventAllDone);
    Open({100, 100, 100});
    trace.clear();
    if (c.turn == 9) Trace([this] { return std::to_string(Role().GameTypeStaues) + (Panels().IsOpen<PanelMidRank>() ? " open" : ""); });
    ASSERT_TRUE(ui.Tap(kRank + "BtnSure"));
    EXPECT_EQ(trace, std::vector<std::string>{"check " + std::to_string(c.phaseAfter)}) << c.turn;
    EXPECT_EQ(ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyEventAllDone, {}),
              c.done ? std::vector<int>{c.done} : std::vector<int>{});
    h.Step();
  }
}

}  // namespace
}  // namespace Veltric::testing
