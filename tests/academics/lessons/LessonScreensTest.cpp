/*
 * Plays lessons through the real panels by tapping their buttons, then checks the saved counters,
 * the role and the messages sent. Attending rolls for success, saves the changed role, waits,
 * shows an alert and parks a result in Gm().classEndData, which PanelClassEnd takes and applies as
 * it opens. Option 3 goes through PanelTaoKe instead and parks nothing. Tests that call Trace
 * store the counters next to each message, so a trace entry also proves that the save came before
 * the message.
 */
#include <gtest/gtest.h>

#include "academics/lessons/PanelClass.h"
#include "academics/lessons/PanelClassEnd.h"
#include "academics/lessons/PanelTaoKe.h"
#include "core/ui/PanelAlert.h"
#include "engine/app/Time.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/academics/AcademicsFixture.h"

namespace Veltric::testing {
namespace {

const std::string kClass = "UIRoot/Common/PanelClass/";
const std::string kTaoKe = "UIRoot/Common/PanelTaoKe/Frame/";
const std::string kEnd = "UIRoot/Common/PanelClassEnd/bg/";

class LessonScreensTest : public AcademicsTest {
 protected:
  void SetUp() override {
    AcademicsTest::SetUp();
    course = ToolsUtil::GetCourseDataById(116);
    // A fatal failure in SetUp keeps the test body from running, so the tests may dereference
    // course freely.
    ASSERT_NE(course, nullptr);
    EditRole([&](RoleInfo& r) {
      r.CurrentTurn = 2;
      // Course 116 sits in slot 0, which makes it the compulsory course, and its progress is the
      // one the result test reads back.
      r.CurrentCourse = {CoursePro{.CourseId = 116, .CourseProgress = 10}, CoursePro{.CourseId = 106},
                         CoursePro{.CourseId = 111}};
    });
    ToolsUtil::SaveData(K::save_keyCurrentLesson, 4);
    ToolsUtil::SaveData(K::save_keyCurrentLessonJie, 2);
  }
  void OpenLesson(int jie) {
    // An ASSERT here ends only this helper, not the calling test. Opening also raises a toast,
    // which the tests dismiss before they tap an option.
    ASSERT_TRUE(Panels().Open<PanelClass>(PanelClassData{jie, course->CourseName, course, course->courseConversation},
                                          engine::PanelManager::kCommon));
  }
  static std::string Option(int i) { return kClass + "GoSelect/BtnPlayerClass" + std::to_string(i); }
  std::string Counters() {
    // Values are read afresh on every call, so inside a trace they show the state at the moment of
    // the message, for example "4/2 f100 p55 m100 kno0" for lesson, jie, fatigue, pressure,
    // motivation and knowledge.
    const RoleInfo r = Role();
    return std::to_string(ToolsUtil::LoadDataOr<int>(K::save_keyCurrentLesson, 0)) + "/" +
           std::to_string(ToolsUtil::LoadDataOr<int>(K::save_keyCurrentLessonJie, 0)) + " f" + std::to_string(r.Fatigue) +
           " p" + std::to_string(r.Pressure) + " m" + std::to_string(r.Motivation) + " kno" + std::to_string(r.KnowLedge);
  }
  const CourseElectiveData* course = nullptr;
};

TEST_F(LessonScreensTest, OpeningDrawsAClassmateAndShowsTheOptions) {
  // The script must exist before the panel opens, because the classmate is drawn during opening.
  engine::ScriptedRandom script({33});
  OpenLesson(2);
  EXPECT_EQ(Gm().RandomNpcID, 33);
  EXPECT_EQ(Gm().RandomNpcName, ToolsUtil::GetNpcDataById(33)->name);
  EXPECT_EQ(script.draws(), std::vector<engine::RandomDraw>{engine::RandomDraw::Int(26, 40)});
  EXPECT_EQ(DismissToasts(), "第2节课，课程名是<color=#ff3535>" + course->CourseName + "</color>");
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(ui.IsActive(Option(i))) << i;
  EXPECT_EQ(ui.Text(Option(1) + "/TxtSClass"), "认真听讲");
  EXPECT_EQ(ui.Text(Option(3) + "/TxtTaoPao"), "成功率100.0");
  EXPECT_FALSE(ui.IsActive(kClass + "SpineSucessBG"));
}

TEST_F(LessonScreensTest, MoreBehaviourRowsThanOptionsShowsTheFirstFour) {
  ClassBehaviourData extra = Gm().classBehaviorLits[0];
  extra.ID = 5;
  extra.optionText = "第五种选择";
  Gm().classBehaviorLits.push_back(extra);
  OpenLesson(1);
  DismissToasts();
  for (int i = 1; i <= 4; ++i) EXPECT_TRUE(ui.IsActive(Option(i))) << i;
  // The fourth button must still show the fourth row: the extra row is dropped and does not
  // overwrite the last option.
  EXPECT_EQ(ui.Text(Option(4) + "/TxtSClass"), Gm().classBehaviorLits[3].optionText);
}

TEST_F(LessonScreensTest, AttendingClampsRollsWaitsAndParksTheResult) {
  EditRole([](RoleInfo& r) {
    r.Fatigue = 95;
    r.Pressure = 50;
    r.Motivation = 99;
  });
  Trace([this] { return Counters(); });
  OpenLesson(1);
  DismissToasts();
  {
    engine::ScriptedRandom script({0.6});  // at most the rate: success
    ASSERT_TRUE(ui.Tap(Option(4)));  // fatigue +8, pressure +5, motivation +5
  }
  // 95 + 8 and 99 + 5 are both cut to 100, while 50 + 5 stays 55. The lesson counter still reads
  // 4/2, as attending alone does not move it on.
  EXPECT_EQ(trace, std::vector<std::string>{"3004 4/2 f100 p55 m100 kno0"});  // saved before the message
  EXPECT_FALSE(ui.IsActive(kClass + "GoSelect"));
  EXPECT_TRUE(ui.IsActive(kClass + "SpineSucessBG"));

  // With the scale at 0, five seconds of running use up none of the wait. The 3.9 s and 0.2 s that
  // follow then bracket its 4 s length.
  engine::Time::SetTimeScale(0);
  h.RunFor(5);
  EXPECT_FALSE(Panels().IsOpen<PanelAlert>());  // the lesson waits in scaled time
  engine::Time::SetTimeScale(1);
  h.RunFor(3.9);
  EXPECT_FALSE(Panels().IsOpen<PanelAlert>());
  h.RunFor(0.2);
  ASSERT_TRUE(Panels().IsOpen<PanelAlert>());
  EXPECT_EQ(ui.Text("UIRoot/Pop/PanelAlert/Frame/TxtTip"), PanelClass::kSuccessText);
  EXPECT_FALSE(ui.IsActive(kClass + "SpineSucessBG"));
  ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelAlert/Frame/BtnSure"));

  // No story service here: the parked result opens at once (with the service, see the
  // first-term run), its gains from this lesson's option and course.
  EXPECT_FALSE(Panels().IsOpen<PanelClass>());
  ASSERT_TRUE(Panels().IsOpen<PanelClassEnd>());
  EXPECT_FALSE(Gm().classEndData.has_value());
  EXPECT_EQ(ui.Text(kEnd + "Course/TxtClassName"), course->CourseName);
}

TEST_F(LessonScreensTest, AFailedRollAndTheResultOpensWhenNoStoryServiceAnswers) {
  EditRole([](RoleInfo& r) { r.Motivation = 1; });
  OpenLesson(3);
  DismissToasts();
  {
    engine::ScriptedRandom script({1.0});  // above 0.95: failure
    ASSERT_TRUE(ui.Tap(Option(2)));
  }
  // Motivation starts at 1 so that this option's loss would take it below 0, where it has to stop.
  EXPECT_EQ(Role().Motivation, 0);
  EXPECT_TRUE(ui.IsActive(kClass + "SpineFailedBG"));
  h.RunFor(4.1);
  EXPECT_EQ(ui.Text("UIRoot/Pop/PanelAlert/Frame/TxtTip"), PanelClass::kFailureText);
  ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelAlert/Frame/BtnSure"));
  EXPECT_FALSE(Panels().IsOpen<PanelClass>());
  EXPECT_TRUE(Panels().IsOpen<PanelClassEnd>());
  EXPECT_FALSE(Gm().classEndData.has_value());  // the result took it
}

TEST_F(LessonScreensTest, SkippingPerLessonOfTheDay) {
  struct Case {
    // A skip drops the rest of the day: from lesson 4, jie 1 skips three lessons and lands on 7,
    // while jie 3 skips one and lands on 5. The row in the skip table runs the other way, 3 - jie.
    int jie, skipRow, lessonAfter;
  } cases[] = {{1, 2, 7}, {2, 1, 6}, {3, 0, 5}};
  for (const Case& c : cases) {
    EditRole([](RoleInfo& r) {
      r.Fatigue = 5;
      r.Pressure = 50;
      r.Motivation = 50;
      r.CurrentClassStatues = 1;
      r.GameTypeStaues = 1;
    });
    ToolsUtil::SaveData(K::save_keyCurrentLesson, 4);
    ToolsUtil::SaveData(K::save_keyPlayerTaoKe, false);
    trace.clear();
    // The recording set up in the first pass goes on through the later ones, so those only clear
    // the trace.
    if (c.jie == 1) Trace([this] { return Counters(); });
    OpenLesson(c.jie);
    DismissToasts();
    ASSERT_TRUE(ui.Tap(Option(3)));
    const SkipClassData* skip = ToolsUtil::GetSkipClassDataById(c.skipRow);
    EXPECT_EQ(ui.Text(kTaoKe + "TxtTaoKe"), "真的要" + skip->type + "?") << c.jie;
    EXPECT_EQ(Role().Fatigue, 5);  // nothing changes before the skip is confirmed
    ASSERT_TRUE(ui.Tap(kTaoKe + "BtnTaoKe"));

    EXPECT_FALSE(Panels().IsOpen<PanelClass>());
    EXPECT_FALSE(Panels().IsOpen<PanelTaoKe>());
    const RoleInfo r = Role();
    EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyCurrentLesson), c.lessonAfter) << c.jie;
    EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyCurrentLessonJie), 1);
    EXPECT_TRUE(ToolsUtil::LoadData<bool>(K::save_keyPlayerTaoKe));
    // Fatigue starts at only 5 so that a larger drop is stopped at 0; pressure starts at 50, away
    // from its limits.
    EXPECT_EQ(r.Fatigue, std::max(0, 5 + skip->fatigueChange)) << c.jie;
    EXPECT_EQ(r.Pressure, 50 + skip->pressureChange);
    EXPECT_EQ(r.CurrentClassStatues, 2);
    EXPECT_EQ(r.GameTypeStaues, 2);
    EXPECT_FALSE(Gm().classEndData.has_value());
    const std::string saved = Counters();
    // Both messages carry the final counters, so the receiver of either one already reads the
    // state after the skip.
    EXPECT_EQ(trace, (std::vector<std::string>{"3004 " + saved, "check " + saved})) << c.jie;
  }
}

TEST_F(LessonScreensTest, BackFromTheSkipChangesNothing) {
  OpenLesson(1);
  DismissToasts();
  const std::string before = Counters();
  ASSERT_TRUE(ui.Tap(Option(3)));
  ASSERT_TRUE(ui.Tap(kTaoKe + "BtnAgainMiss"));
  EXPECT_FALSE(Panels().IsOpen<PanelTaoKe>());
  EXPECT_TRUE(Panels().IsOpen<PanelClass>());
  EXPECT_EQ(Counters(), before);
  // The key must not exist at all: going back may not even write false.
  EXPECT_FALSE(ToolsUtil::IsExist(K::save_keyPlayerTaoKe));
  EXPECT_TRUE(ui.IsActive(Option(1)));
}

TEST_F(LessonScreensTest, AParkedResultWithoutALessonOpensNothing) {
  EXPECT_FALSE(PanelClassEnd::OpenParked());
  Gm().classEndData = PanelClassEndData{};
  EXPECT_FALSE(PanelClassEnd::OpenParked());
  EXPECT_FALSE(Panels().IsOpen<PanelClassEnd>());
}

TEST_F(LessonScreensTest, ResultAppliesAtOpeningThenDoneHandsBack) {
  EditRole([](RoleInfo& r) {
    r.KnowLedge = 995;
    r.CurrentCourse[0].CourseProgress = 990;
  });
  Gm().RandomNpcID = 30;
  // A course that teaches only knowledge: 995 + 12 passes the cap.
  CourseElectiveData heavy = *course;
  // With the other weights at 0 and 800 an exact multiple of 100, no weight needs a draw, so the
  // single scripted value goes to the course fraction.
  heavy.weight_emo = heavy.weight_exp = heavy.weight_mem = heavy.weight_log = 0;
  heavy.weight_kno = 800;
  ClassBehaviourData attentive = Gm().classBehaviorLits[0];  // efficiency 1.2
  // The parked data points at these two locals, which therefore have to live as long as the result
  // panel uses them.
  Gm().classEndData = PanelClassEndData{true, &attentive, &heavy, 2};
  Trace([this] { return Counters(); });
  {
    engine::ScriptedRandom script({0.0});  // the course fraction: rounds up
    ASSERT_TRUE(PanelClassEnd::OpenParked());
  }
  ASSERT_TRUE(Panels().IsOpen<PanelClassEnd>());
  EXPECT_FALSE(Gm().classEndData.has_value());
  // knowledge: 1 × (1 × (1.2 × (1.2 × 8))) = 11.52 → 12; course: 30 × 1.2 × 1.2 = 43.2 → 44.2 → 45.
  EXPECT_EQ(ui.Text(kEnd + "Att1/TxtAtt1CurVal"), "995");
  EXPECT_EQ(ui.Text(kEnd + "Att1/TxtAtt1Add"), "+12");
  EXPECT_EQ(ui.Text(kEnd + "Att1/TxtAtt1EndVal"), "1007");  // shown uncapped
  EXPECT_EQ(ui.Text(kEnd + "Att2/TxtAtt2Add"), "+0");
  EXPECT_EQ(ui.Text(kEnd + "Course/TxtClassAdd"), "+45");
  // Progress is 990 + 45 = 1035. The course line shows the capped value, unlike the attribute line
  // above, while the role stores both capped at 1000.
  EXPECT_EQ(ui.Text(kEnd + "Course/TxtClassEndVal"), "1000");  // shown capped
  EXPECT_EQ(Role().KnowLedge, 1000);
  EXPECT_EQ(Role().CurrentCourse[0].CourseProgress, 1000);
  const std::string applied = Counters();
  EXPECT_EQ(trace, (std::vector<std::string>{"3005 " + applied, "3004 " + applied}));

  trace.clear();
  ASSERT_TRUE(ui.Tap(kEnd + "BtnDone"));
  EXPECT_FALSE(Panels().IsOpen<PanelClassEnd>());
  EXPECT_EQ(Gm().RandomNpcID, -1);
  // The lesson counter has already moved from 4 to 5 when the message goes out.
  EXPECT_EQ(trace, std::vector<std::string>{"class 5/2 f0 p0 m0 kno1000"});
}

}  // namespace
}  // namespace Veltric::testing
