/*
 * Plays a role's first term by tapping through the panels and checks the save against a running
 * expectation. LessonLoop opens lessons from the saved timetable, and messages from the panels
 * make it open the next one or end the class phase. The fixture's helpers attend or skip lessons
 * and keep the expected values in step with the result screen. Loop, panels and test share state
 * through the save store, so a role must be saved before the next step loads it. A second scenario
 * checks which panel the story opens on chosen turns.
 */
#include <gtest/gtest.h>

#include "academics/courses/PanelSelectCourse.h"
#include "academics/lessons/PanelClass.h"
#include "academics/lessons/PanelClassEnd.h"
#include "academics/ranking/PanelMidRank.h"
#include "academics/timetable/PanelKeChengBiao.h"
#include "core/state/EventsAcademics.h"
#include "core/state/UIEventID.h"
#include "core/ui/CamerShake.h"
#include "turnloop/dialogue/PanelTalk.h"
#include "turnloop/story/MonoGloalEventHandle.h"
#include "engine/ui/UiRoot.h"
#include "engine/text/Numbers.h"
#include "tests/academics/AcademicsFixture.h"

namespace Veltric::testing {
namespace {

// The hub's lesson loop as the turn loop runs it around these screens: it starts the next
// lesson of the term timetable, counts the lessons of the day and ends the class phase.
class LessonLoop : public engine::Component {
 public:
  void Attach(engine::App& app) {
    app.bus().Register<EventEndSelectCouser>(this, &LessonLoop::OnEndSelect);
    app.bus().Register<EventCheckClassStatue>(this, &LessonLoop::OnClassStatue);
    app.bus().Register<EventCheck>(this, &LessonLoop::OnCheck);
    // This count must rise before EventCheckClassStatue arrives, because OnClassStatue decides
    // from it whether another lesson is due. A missing value reads as 1, so the first increment
    // gives 2.
    app.Service<engine::PanelManager>().Subscribe(UIEventID::CurrentCourseClassAdd, this, [](int) {
      ToolsUtil::SaveData(K::save_keyCurrentLessonJie, ToolsUtil::LoadDataOr<int>(K::save_keyCurrentLessonJie, 1) + 1);
    });
  }
  // The role is saved before StartClass, which loads it again and returns without opening a lesson
  // unless CurrentClassStatues is 1.
  void StartClassPhase() {
    RoleInfo role = ToolsUtil::LoadRole();
    role.GameTypeStaues = 1;
    role.CurrentClassStatues = 1;
    ToolsUtil::SaveRole(role);
    ToolsUtil::SaveData(K::save_keyCurrentLessonJie, 1);
    StartClass();
  }
  int checks = 0;

 private:
  void OnEndSelect(const EventEndSelectCouser&) {
    RoleInfo role = ToolsUtil::LoadRole();
    // Turn 1 is the turn of the selection and gets state 2, with which StartClass opens nothing; a
    // later turn gets 1.
    role.CurrentClassStatues = role.CurrentTurn == 1 ? 2 : 1;
    ToolsUtil::SaveData(K::save_keyCurrentLessonJie, 1);
    ToolsUtil::SaveRole(role);
  }
  void OnClassStatue(const EventCheckClassStatue&) {
    RoleInfo role = ToolsUtil::LoadRole();
    // The count has already moved on: after the first lesson it is 2 and after the second 3, so
    // another lesson starts; after the third it is 4 and the phase ends.
    if (ToolsUtil::LoadData<int>(K::save_keyCurrentLessonJie) < 4) {
      role.CurrentClassStatues = 1;
      ToolsUtil::SaveRole(role);
      StartClass();
      return;
    }
    role.CurrentClassStatues = 2;
    role.GameTypeStaues = 2;
    ToolsUtil::SaveRole(role);
    ToolsUtil::SaveData(K::save_keyCurrentLessonJie, 1);
  }
  void OnCheck(const EventCheck&) { ++checks; }
  void StartClass() {
    const RoleInfo role = ToolsUtil::LoadRole();
    const int jie = ToolsUtil::LoadData<int>(K::save_keyCurrentLessonJie);
    // Months 2 to 7 use the second-term timetable; other months, such as the scenario's 9 to 11,
    // use the first-term one.
    const bool second = role.CurrentMonth >= 2 && role.CurrentMonth <= 7;
    const auto table = ToolsUtil::LoadData<std::vector<CoursePro>>(second ? K::save_keyCurrentPaiKeX : K::save_keyCurrentPaiKeS);
    int lesson = ToolsUtil::LoadData<int>(K::save_keyCurrentLesson);
    // The counter is one-based, so lesson 4 is table[3]. Past 21 it wraps to 1, in this local
    // value and not in the save.
    if (lesson > 21) lesson = 1;
    ASSERT_LE(lesson, static_cast<int>(table.size()));
    const CourseElectiveData* course = ToolsUtil::GetCourseDataById(table[lesson - 1].CourseId);
    if (role.CurrentClassStatues != 1) return;
    GameManager::Instance().CurrentClassId = course->ID;
    auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelClass>(
        PanelClassData{jie, course->CourseName, course, course->courseConversation}, engine::PanelManager::kCommon);
    ASSERT_TRUE(opened) << opened.error();
  }
};

class FirstTermScenarioTest : public AcademicsTest {
 protected:
  void SetUp() override {
    AcademicsTest::SetUp();
    EditRole([](RoleInfo& r) {
      r.FirstName = "小";
      r.LastName = "明";
      r.XueYuanId = 3;
      r.XueYuan = "计算机";
      r.UniversityName = "星海";
      r.CurrentTurn = 1;
      r.CurrentXueQi = 1;
      r.CurrentMonth = 9;
      r.CurrentDays = 1;
      r.Fatigue = 20;
      r.Pressure = 20;
      r.Motivation = 60;
      r.Emotion = r.Expression = r.KnowLedge = r.Logic = r.Memorization = 60;
    });
    ToolsUtil::SaveData(K::save_keyCurrentLesson, 1);
    // The story service on the boot object, as the start-up road adds it.
    h.app().scene().Create("StartGame")->AddComponent<MonoGloalEventHandle>();
    h.app().Service<engine::UiRoot>().common()->AddComponent<CamerShake>();
    auto* o = h.app().scene().Create("LessonLoop", h.app().Service<engine::UiRoot>().common());
    loop = o->AddComponent<LessonLoop>();
    loop->Attach(h.app());
  }
  // The settlement's part that the lessons rely on: the next half-month and the skip flag reset.
  void Settle() {
    // The day is tested before it flips, so the month moves on after the second half: turn 1 is
    // month 9 day 1, turn 2 month 9 day 2, turn 3 month 10 day 1.
    EditRole([](RoleInfo& r) {
      ++r.CurrentTurn;
      if (r.CurrentDays == 2) ++r.CurrentMonth;
      r.CurrentDays = r.CurrentDays == 1 ? 2 : 1;
      r.GameTypeStaues = 0;
    });
    ToolsUtil::SaveData(K::save_keyPlayerTaoKe, false);
  }
  // Plays the open dialogues to their end, taking the first option of a choice.
  void TapThroughTalks() {
    // The cap of 80 rounds ends the loop for a dialogue that does not close, and the assertion
    // after it then reports the failure.
    for (int i = 0; i < 80 && Panels().IsOpen<PanelTalk>(); ++i) {
      talked = true;
      // The option is tried first; with no choice on screen that tap fails and the background tap
      // moves the dialogue on. If neither lands, an extra frame passes.
      if (!ui.Tap("UIRoot/Common/PanelTalk/GoContent/Options/Option1") && !ui.Tap("UIRoot/Common/PanelTalk/Bg")) h.Step();
      h.Step();
    }
    ASSERT_FALSE(Panels().IsOpen<PanelTalk>());
  }
  // Drops a leading plus, so "+3" gives 3 and "-2" stays -2. Text that does not parse gives
  // -99999, so a comparison fails instead of passing as 0.
  static int Number(const std::string& text) { return engine::text::ParseInt(text.substr(text[0] == '+' ? 1 : 0)).value_or(-99999); }
  // Attends the open lesson with option 1, and adds what its result showed.
  void Attend() {
    DismissToasts();
    ASSERT_TRUE(Panels().IsOpen<PanelClass>());
    ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelClass/GoSelect/BtnPlayerClass1"));
    h.RunFor(4.1);
    ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelAlert/Frame/BtnSure"));
    // The class-stage story may play first: a classmate's talk can change the attributes.
    talked = false;
    TapThroughTalks();
    ASSERT_TRUE(Panels().IsOpen<PanelClassEnd>());
    const std::string end = "UIRoot/Common/PanelClassEnd/bg/";
    // The order matches rows Att1 to Att5 of the result screen; the pointers let one loop check
    // and update five separate fields.
    int* rows[] = {&expected.KnowLedge, &expected.Expression, &expected.Memorization, &expected.Logic, &expected.Emotion};
    for (int row = 0; row < 5; ++row) {
      const std::string n = std::to_string(row + 1);
      const int shown = Number(ui.Text(end + "Att" + n + "/TxtAtt" + n + "CurVal"));
      // Without a talk the shown value must equal the running one. After a talk the shown value
      // becomes the new base: 62 with +3 makes 65 the expectation for the next lesson.
      if (!talked) {
        EXPECT_EQ(shown, *rows[row]);
      }
      *rows[row] = shown + Number(ui.Text(end + "Att" + n + "/TxtAtt" + n + "Add"));
    }
    const int courseId = Gm().CurrentClassId;
    for (CoursePro& c : expected.CurrentCourse)
      if (c.CourseId == courseId) {
        EXPECT_EQ(Number(ui.Text(end + "Course/TxtClassCurVal")), c.CourseProgress);
        c.CourseProgress += Number(ui.Text(end + "Course/TxtClassAdd"));
      }
    ++lessonsHeld;
    ASSERT_TRUE(ui.Tap(end + "BtnDone"));
  }
  // Leaves `expected` alone, so an ExpectSaved afterwards also proves that skipping changed no
  // attribute and no course progress.
  void Skip() {
    DismissToasts();
    ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelClass/GoSelect/BtnPlayerClass3"));
    ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelTaoKe/Frame/BtnTaoKe"));
  }
  // Compares what Attend added up from the screens with the saved role, and checks that the day
  // was closed. The lesson counter names the next lesson, so it is 4 after three lessons.
  void ExpectSaved(int lessonCounter, const std::string& when) {
    const RoleInfo r = Role();
    EXPECT_EQ(r.KnowLedge, expected.KnowLedge) << when;
    EXPECT_EQ(r.Expression, expected.Expression) << when;
    EXPECT_EQ(r.Memorization, expected.Memorization) << when;
    EXPECT_EQ(r.Logic, expected.Logic) << when;
    EXPECT_EQ(r.Emotion, expected.Emotion) << when;
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(r.CurrentCourse[i].CourseProgress, expected.CurrentCourse[i].CourseProgress) << when;
    EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyCurrentLesson), lessonCounter) << when;
    EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyCurrentLessonJie), 1) << when;
    EXPECT_EQ(r.CurrentClassStatues, 2) << when;
    EXPECT_FALSE(Panels().IsOpen<PanelClass>()) << when;
    EXPECT_FALSE(Panels().IsOpen<PanelClassEnd>()) << when;
  }

  LessonLoop* loop = nullptr;
  RoleInfo expected;
  bool talked = false;
  int lessonsHeld = 0;
};

TEST_F(FirstTermScenarioTest, SelectionThenTurnsOneToFourWithTheirLessons) {
  // Turn 1: the class stage's story asks for the course selection.
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 1; });
  h.app().bus().Send(EventBySystem{1, 1, 0});
  TapThroughTalks();
  ASSERT_TRUE(Panels().IsOpen<PanelSelectCourse>());
  const std::string sel = "UIRoot/Common/PanelSelectCourse/";
  for (const char* row : {"bixiu/BiXiu1", "xuanxiu/XuanXiu0", "xuanxiu/XuanXiu7"}) {
    ASSERT_TRUE(ui.Tap(sel + row));
    ASSERT_TRUE(ui.Tap(sel + row + "/GoSelect/BtnSure"));
  }
  ASSERT_TRUE(ui.Tap(sel + "BtnSureC"));
  h.Step();
  // The baseline is copied after the commit so that it holds the three chosen courses, which
  // Attend searches and ExpectSaved indexes.
  expected = Role();
  ASSERT_EQ(expected.CurrentCourse.size(), 3u);
  EXPECT_EQ(expected.CurrentClassStatues, 2);  // no lessons in the turn of the selection
  EXPECT_EQ(expected.GameTypeStaues, 2);
  const auto first = ToolsUtil::LoadData<std::vector<CoursePro>>(K::save_keyCurrentPaiKeS);
  ASSERT_EQ(first.size(), 18u);
  Settle();

  // Turn 2: three lessons.
  loop->StartClassPhase();
  for (int i = 0; i < 3; ++i) Attend();
  ExpectSaved(4, "turn 2");
  // SetUp starts the five attributes at 60, which is 300 together, so the lessons must have raised
  // the total.
  EXPECT_GT(expected.KnowLedge + expected.Expression + expected.Memorization + expected.Logic + expected.Emotion, 300);
  EXPECT_GT(expected.CurrentCourse[0].CourseProgress + expected.CurrentCourse[1].CourseProgress +
                expected.CurrentCourse[2].CourseProgress,
            0);
  EXPECT_EQ(Role().GameTypeStaues, 2);
  Settle();

  // Turn 3: one lesson, then the rest of the day skipped.
  loop->StartClassPhase();
  Attend();
  // Attend does not follow fatigue, so the value before the skip comes from the save. The table's
  // change is added to it and held within 0 to 100.
  const RoleInfo beforeSkip = Role();
  Skip();
  const SkipClassData* skipRow = ToolsUtil::GetSkipClassDataById(1);
  expected.Fatigue = std::clamp(beforeSkip.Fatigue + skipRow->fatigueChange, 0, 100);
  // The attended lesson took the counter from 4 to 5, and the two skipped ones take it to 7.
  ExpectSaved(7, "turn 3");
  EXPECT_EQ(Role().Fatigue, expected.Fatigue);
  EXPECT_TRUE(ToolsUtil::LoadData<bool>(K::save_keyPlayerTaoKe));
  EXPECT_EQ(loop->checks, 1);
  Settle();

  // Turn 4: three lessons; in free time the timetable shows the ten lessons held.
  loop->StartClassPhase();
  for (int i = 0; i < 3; ++i) Attend();
  ExpectSaved(10, "turn 4");
  // Three in turn 2, one in turn 3 and three in turn 4. The skipped two are not held, though the
  // counter has passed them and stands at 10.
  EXPECT_EQ(lessonsHeld, 7);
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; });
  ASSERT_TRUE(Panels().Open<PanelKeChengBiao>(PanelKeChengBiaoData{}, engine::PanelManager::kCommon));
  const std::vector<int> cells = PanelKeChengBiao::CellsOfEntries(false, 18);
  const std::string grid = "UIRoot/Common/PanelKeChengBiao/Panel/GoAllClass/GoItemClass";
  // Cell objects are numbered from 1, hence the + 1. Entry 8 is the ninth lesson, already past;
  // entry 9 is the tenth, where the counter stands.
  EXPECT_TRUE(ui.IsActive(grid + std::to_string(cells[8] + 1) + "/GoDone"));
  EXPECT_TRUE(ui.IsActive(grid + std::to_string(cells[9] + 1) + "/GoClassing"));
  EXPECT_EQ(ui.Text(grid + std::to_string(cells[9] + 1) + "/TxtClassName"),
            ToolsUtil::GetCourseDataById(first[9].CourseId)->shortName);
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelKeChengBiao/BtnBack"));
  Settle();
  EXPECT_EQ(Role().CurrentTurn, 5);
  EXPECT_FALSE(ToolsUtil::LoadData<bool>(K::save_keyPlayerTaoKe));
}

}  // namespace
}  // namespace Veltric::testing

namespace Veltric::testing {
namespace {

// The shipped story opens the course selection in the class stage of turns 1, 25 and 49 and
// the mid-term ranking before the dorm in turns 9, 33 and 57.
TEST_F(FirstTermScenarioTest, TheShippedStoryOpensTheYearsSelectionsAndRankings) {
  struct Case {
    int phase, turn;
    bool selection;
  } cases[] = {{1, 1, true}, {1, 25, true}, {1, 49, true}, {2, 9, false}, {2, 33, false}, {2, 57, false}};
  for (const Case& c : cases) {
    EditRole([&](RoleInfo& r) {
      r.CurrentTurn = c.turn;
      r.GameTypeStaues = c.phase;
      r.CurrentCourse = {CoursePro{.CourseId = 116}, CoursePro{.CourseId = 106}, CoursePro{.CourseId = 111}};
    });
    h.app().bus().Send(EventBySystem{c.phase, c.turn, 0});
    TapThroughTalks();
    EXPECT_EQ(Panels().IsOpen<PanelSelectCourse>(), c.selection) << c.turn;
    EXPECT_EQ(Panels().IsOpen<PanelMidRank>(), !c.selection) << c.turn;
    // Without this the panel of one case would still count as open in the next.
    Panels().CloseAll();
    h.Step();
  }
}

}  // namespace
}  // namespace Veltric::testing
