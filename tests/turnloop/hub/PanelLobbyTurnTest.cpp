/*
 * Tests how the hub carries a role through a turn: the calendar step, the dispatcher that starts
 * each phase, lessons, settlement, the end of the summer trip, and sleep or escape. Progress lives
 * in the role (turn, month, half of the month, phase) and in save keys for the lesson counters and
 * summer flags, so the tests set these, trigger one step and read them back. Without WithService()
 * a story request is recorded and gets no answer, which lets a test look at a single phase. With
 * it, an empty phase leads straight on to the next, and one request can run through to free time.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/turnloop/hub/HubFixture.h"
#include "turnloop/date/PanelTalkChat.h"
#include "turnloop/settlement/PanelProcessing.h"
#include "academics/lessons/PanelClass.h"

namespace Veltric::testing {
namespace {

// The settlement's continue area. It becomes active once the report has been revealed, so tests
// wait for it before tapping.
constexpr const char* kContinue = "UIRoot/Common/PanelProcessing/GoWhite";

// ---------------------------------------------------------------- calendar step

struct CalendarCase {
  std::string name;
  // The turn is the one being entered, while month and days are still those of the turn that
  // ended: turn 2 with 9/1 steps to 9/2.
  int turn, month, days;
  int year, newMonth, newDays;
  bool lessonReset;
  friend void PrintTo(const CalendarCase& c, std::ostream* os) { *os << c.name; }
};

class CalendarStep : public HubTest, public ::testing::WithParamInterface<CalendarCase> {};

// The year follows the turn and not the month: 24 turns make a year, so turn 48 is in year 2 and
// turn 49 in year 3, and January in turn 8 is still year 1. The date goes from half 1 to half 2,
// then to half 1 of the next month, with December wrapping to January.
TEST_P(CalendarStep, StepsHalfAMonthAndRestartsTheTermTimetable) {
  const CalendarCase& c = GetParam();
  EditRole([&](RoleInfo& r) {
    r.CurrentTurn = c.turn;
    r.CurrentMonth = c.month;
    r.CurrentDays = c.days;
    r.GameTypeStaues = 3;
  });
  Open();
  // 7 differs from the restart value 1, so a counter that was left alone can be told from one that
  // was reset.
  ToolsUtil::SaveData(K::save_keyCurrentLesson, 7);
  h.app().bus().Send(EventUpdateTurn{});
  EXPECT_EQ(Role().CurrentXueQi, c.year);
  EXPECT_EQ(Role().CurrentMonth, c.newMonth);
  EXPECT_EQ(Role().CurrentDays, c.newDays);
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyCurrentLesson), c.lessonReset ? 1 : 7);
}

// The timetable restarts when the new date is 1/1, 1/2 or 2/2, but not 2/1; the first four rows
// walk through these dates in order.
INSTANTIATE_TEST_SUITE_P(
    Hub, CalendarStep,
    ::testing::Values(CalendarCase{"DecemberSecondHalfToJanuary", 8, 12, 2, 1, 1, 1, true},
                      CalendarCase{"JanuaryFirstToSecondHalf", 9, 1, 1, 1, 1, 2, true},
                      CalendarCase{"JanuarySecondHalfToFebruary", 10, 1, 2, 1, 2, 1, false},
                      CalendarCase{"FebruaryFirstToSecondHalf", 11, 2, 1, 1, 2, 2, true},
                      CalendarCase{"SeptemberNoReset", 2, 9, 1, 1, 9, 2, false},
                      CalendarCase{"Turn48IsYear2", 48, 8, 1, 2, 8, 2, false},
                      CalendarCase{"Turn49IsYear3", 49, 8, 2, 3, 9, 1, false},
                      CalendarCase{"Turn72IsYear3", 72, 8, 1, 3, 8, 2, false},
                      CalendarCase{"Turn73IsYear4", 73, 8, 2, 4, 9, 1, false}),
    [](const auto& info) { return info.param.name; });

TEST_F(HubTest, CalendarTextsShowYearMonthAndStageAndToleratesValuesOutOfRange) {
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; r.CurrentXueQi = 2; r.CurrentMonth = 11; r.CurrentDays = 2; });
  Open();
  EXPECT_EQ(Text("GoCalendar/TxtClass"), "大学<color=#ff3f3f>二</color>年级");
  EXPECT_EQ(Text("GoCalendar/TxtMonth"), "十一月下");
  EXPECT_EQ(Text("GoCalendar/TxtStatues"), "课后时间");

  // Year 0 and month 13 have no text, so the year leaves an empty colour tag and the month label
  // becomes empty. The stage still comes from the turn, here 22, which is in the summer.
  EditRole([](RoleInfo& r) { r.CurrentXueQi = 0; r.CurrentMonth = 13; r.CurrentDays = 7; r.CurrentTurn = 22; });
  hub()->InitClassStautes();
  EXPECT_EQ(Text("GoCalendar/TxtClass"), "大学<color=#ff3f3f></color>年级");
  EXPECT_EQ(Text("GoCalendar/TxtMonth"), "");
  EXPECT_EQ(Text("GoCalendar/TxtStatues"), "暑假中");
}

// ---------------------------------------------------------------- the dispatcher

struct PhaseCase {
  std::string name;
  int phase, turn;
  // A request reads {phase, turn, place}, with place 0 when none was picked.
  std::vector<std::string> sends;  // requests and menu rebuilds, in order
  std::string phaseText;
  std::string screen;  // the screen asked for, by its layout (empty: none)
  bool drawsNpc = false;  // a main phase runs
  friend void PrintTo(const PhaseCase& c, std::ostream* os) { *os << c.name; }
};

class Dispatcher : public HubTest, public ::testing::WithParamInterface<PhaseCase> {};

TEST_P(Dispatcher, StartsWhatThePhaseNeeds) {
  const PhaseCase& c = GetParam();
  EditRole([&](RoleInfo& r) { r.GameTypeStaues = c.phase; r.CurrentTurn = c.turn; });
  // Only the main phase's draw is scripted; the settlement draws its happenings freely.
  std::unique_ptr<DrawScript> draws;
  // The script has to exist before Open(), because opening already runs the phase and makes the
  // draw.
  if (c.drawsNpc) draws = std::make_unique<DrawScript>(std::vector<Draw>{{26, 40, 30}});
  Gm().IsProdect = false;  // the phase text shows
  ::testing::internal::CaptureStderr();
  Open();
  const std::string log = ::testing::internal::GetCapturedStderr();
  if (draws) {
    // Equality in both directions: the main phase makes exactly the one scripted draw, with the
    // scripted bounds.
    EXPECT_EQ(draws->made(), draws->expected());
  }
  std::vector<std::string> sends = recorder.Take();
  // Drops every other message but keeps the order, so the comparison also shows whether the menu
  // was rebuilt before or after the request.
  std::erase_if(sends, [](const std::string& s) { return !s.starts_with("EventBySystem") && s != "EventUpdateButtonState"; });
  EXPECT_EQ(sends, c.sends);
  EXPECT_EQ(Text("GoCalendar/TxtJieduan"), c.phaseText);
  EXPECT_TRUE(Shown("GoCalendar/TxtJieduan"));
  // Phase 5 opens the settlement, except in turn 92, where the graduation screen is asked for
  // instead.
  EXPECT_EQ(panels().IsOpen<PanelProcessing>(), c.phase == 5 && c.turn != 92);
  if (c.screen.empty()) {
    EXPECT_EQ(log.find("is not built yet"), std::string::npos) << log;
  } else {
    EXPECT_NE(log.find("screen Resources/UIPrefab/" + c.screen + " is not built yet"), std::string::npos) << log;
  }
  Gm().IsProdect = true;
}

// Free time is the one case that rebuilds the menu before its request as well as after it. Phase 5
// makes no story request here, and the unknown phase 9 makes none either and shows no phase text,
// yet still updates the buttons.
INSTANTIATE_TEST_SUITE_P(
    Hub, Dispatcher,
    ::testing::Values(
        PhaseCase{"Main", 0, 2, {"EventBySystem{0,2,0}", "EventUpdateButtonState"}, "主线任务2", "", true},
        PhaseCase{"Class", 1, 2, {"EventBySystem{1,2,0}", "EventUpdateButtonState"}, "上课阶段2", ""},
        PhaseCase{"BeforeDorm", 2, 2, {"EventBySystem{2,2,0}", "EventUpdateButtonState"}, "宿舍前2", ""},
        PhaseCase{"FreeTimeRebuildsTheMenuFirst", 3, 2,
                  {"EventUpdateButtonState", "EventBySystem{3,2,0}", "EventUpdateButtonState"}, "宿舍中2", ""},
        PhaseCase{"Night", 4, 2, {"EventBySystem{4,2,0}", "EventUpdateButtonState"}, "宿舍后2", ""},
        PhaseCase{"StatusCheck", 6, 2, {"EventBySystem{6,2,0}", "EventUpdateButtonState"}, "检测状态2", ""},
        PhaseCase{"WinterBeforeDorm", 2, 10, {"EventBySystem{2,10,0}", "EventUpdateButtonState"}, "寒假前10", ""},
        PhaseCase{"SummerMain", 0, 22, {"EventBySystem{0,22,0}", "EventUpdateButtonState"}, "暑假中主线22", "", true},
        PhaseCase{"SettlementAtTurn91", 5, 91, {"EventUpdateButtonState"}, "进行中91", ""},
        PhaseCase{"GraduationAtTurn92", 5, 92, {"EventUpdateButtonState"}, "进行中92", "PanelFinalCal"},
        PhaseCase{"UnknownPhaseOnlyRedrawsTheCalendar", 9, 2, {"EventUpdateButtonState"}, "", ""}),
    [](const auto& info) { return info.param.name; });

TEST_F(HubTest, MainPhaseDrawsTheNpcOfTheTurnEachRun) {
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 0; });
  // Two draws between 26 and 40, giving 30 and then 39. Opening uses the first and the direct
  // dispatcher call the second, so a value kept from the earlier run would fail.
  DrawScript draws({{26, 40, 30}, {26, 40, 39}});
  Open();
  EXPECT_EQ(Gm().RandomNpcID, 30);
  EXPECT_EQ(Gm().RandomNpcName, ToolsUtil::GetNpcDataById(30)->name);
  hub()->CheckEventByStaues();
  EXPECT_EQ(Gm().RandomNpcID, 39);
  EXPECT_EQ(Gm().RandomNpcName, ToolsUtil::GetNpcDataById(39)->name);
}

TEST_F(HubTest, FreeTimeSendsThePlaceOnceAndClearsIt) {
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; });
  Open();
  // Opening in phase 3 has already sent the request with place 0. Without emptying the recorder it
  // would show up in the exact comparison below.
  recorder.Take();
  h.app().bus().Send(EventCheckByTriigerId{25});
  EXPECT_EQ(recorder.Take({"EventBySystem{3,2,25}", "EventBySystem{3,2,0}"}), std::vector<std::string>{"EventBySystem{3,2,25}"});
  // The place must be cleared after sending, or the next request of the phase would carry 25
  // again.
  EXPECT_EQ(hub()->currentPointId, 0);
}

// Phase 2 resets the settlement's done mark, which is set to true beforehand so that the change is
// visible. Weather 3 selects the snow icon.
TEST_F(HubTest, BeforeDormShowsTheWeatherAndClearsTheSettlementGuard) {
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 2; });
  ToolsUtil::SaveData(K::save_keyTurnProcessDone, true);
  ToolsUtil::SaveData(K::save_keyWeather, 3);
  Open();
  EXPECT_FALSE(ToolsUtil::LoadData<bool>(K::save_keyTurnProcessDone));
  EXPECT_TRUE(Shown("GoCalendar/WSnow"));
  EXPECT_FALSE(Shown("GoCalendar/WSun"));
}

// The turns 25, 49 and 73 are each one past a multiple of 24, the first turn of a new year, and
// each one ends its own summer flag.
TEST_F(HubTest, SummerFlagsEndAtTheirLastTurnInAnyPhase) {
  for (auto [turn, key] : {std::pair{25, K::save_keySumerrDaGongStatue}, std::pair{49, K::save_keySumerrDuJiaStatue},
                           std::pair{73, K::save_keySumerrShiXiStatue}}) {
    EditRole([turn](RoleInfo& r) { r.CurrentTurn = turn; r.GameTypeStaues = 3; });
    ToolsUtil::SaveData(key, true);
    // The hub opens once, in the first round. The explicit dispatcher call after it covers the
    // later rounds, where nothing else would run the check.
    if (!hub()) Open();
    hub()->CheckEventByStaues();
    EXPECT_FALSE(ToolsUtil::LoadData<bool>(key)) << turn;
  }
}

// ---------------------------------------------------------------- the story chain through the hub

TEST_F(HubTest, OneRequestCarriesTheTurnThroughEmptyPhasesToFreeTime) {
  WithService();
  ChooseCourses();
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 4; r.CurrentTurn = 3; });
  // The story rows are emptied before Open(), since opening sends the night's request at once.
  // With no event to play, each phase hands over to the next.
  for (auto* rows : {&Gm().event_A_Data, &Gm().event_M_Data, &Gm().event_C_Data, &Gm().event_B_Data, &Gm().event_O_Data})
    rows->clear();
  Open();
  // The night's request is empty: the settlement opens and reveals its report.
  ASSERT_TRUE(panels().IsOpen<PanelProcessing>());
  ASSERT_TRUE(h.RunUntil([this] { return ui.IsActive(kContinue); }));
  ASSERT_TRUE(ui.Tap(kContinue));
  // Turn 4: main, three lessons, before dorm, statuses: free time.
  EXPECT_FALSE(panels().IsOpen<PanelProcessing>());
  // FinishLesson() returns the number of the lesson within the day, so 1, 2, 3 shows that each
  // finished lesson opened the next.
  for (int lesson = 1; lesson <= 3; ++lesson) EXPECT_EQ(FinishLesson(), lesson);
  EXPECT_EQ(Role().CurrentTurn, 4);
  EXPECT_EQ(Role().GameTypeStaues, 3);
  EXPECT_EQ(Role().LingPai, 5);
  EXPECT_EQ(Role().CurrentMonth, 10) << "September second half stepped to October";
  EXPECT_EQ(Role().CurrentDays, 1);
  // Two counters: this one runs on through the timetable, from 1 to 4 after three lessons, while
  // the lesson of the day goes back to 1.
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyCurrentLesson), 4);
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyCurrentLessonJie), 1);
  EXPECT_TRUE(Shown("GoBattery"));
  EXPECT_EQ(Text("GoBattery/TxtBattery"), "5");
  EXPECT_EQ(Text("GoCalendar/TxtMonth"), "十月上");
}

// ---------------------------------------------------------------- lessons

TEST_F(HubTest, ThreeLessonsThenTheClassPhaseEnds) {
  ChooseCourses();
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 1; });
  Open();
  h.app().bus().Send(EventCheckClassStatue{});
  std::vector<int> courses, jies;
  for (int lesson = 0; lesson < 3; ++lesson) {
    // Read before FinishLesson(), which already moves on to the next lesson's course.
    courses.push_back(Gm().CurrentClassId);
    jies.push_back(FinishLesson());
  }
  EXPECT_EQ(courses, (std::vector<int>{116, 106, 111}));
  EXPECT_EQ(jies, (std::vector<int>{1, 2, 3}));
  EXPECT_FALSE(panels().IsOpen<PanelClass>()) << "no fourth lesson";
  EXPECT_EQ(Role().GameTypeStaues, 2);
  // The value 2 marks the turn's lessons as done, the same value that choosing courses in turn 1
  // leaves.
  EXPECT_EQ(Role().CurrentClassStatues, 2);
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyCurrentLesson), 4);
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyCurrentLessonJie), 1);
  EXPECT_EQ(hub()->currentCourseJie, 1);
  EXPECT_EQ(recorder.Take({"EventBySystem{2,2,0}"}), std::vector<std::string>{"EventBySystem{2,2,0}"});
}

// Lesson 19 is one past a timetable of 18. The missing entry is logged and the class phase ends,
// so a short timetable cannot hold the turn in phase 1.
TEST_F(HubTest, ALessonBeyondTheTimetableEndsTheLessonsOfTheTurn) {
  ChooseCourses(18);
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 1; });
  ToolsUtil::SaveData(K::save_keyCurrentLesson, 19);
  Open();
  ::testing::internal::CaptureStderr();
  h.app().bus().Send(EventCheckClassStatue{});
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("lesson 19 is not in the timetable save_keyCurrentPaiKeS of 18 lessons"), std::string::npos) << log;
  EXPECT_EQ(Role().GameTypeStaues, 2) << "the turn goes on";
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyCurrentLessonJie), 1);
}

TEST_F(HubTest, NoTimetableEndsTheLessonsAndAnIndexAbove21RestartsAt1) {
  ChooseCourses();
  // Courses exist but their timetable does not; this ends the class phase, unlike having no
  // courses at all, which stays in phase 1.
  ToolsUtil::DeleteKey(K::save_keyCurrentPaiKeS);
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 1; });
  Open();
  h.app().bus().Send(EventCheckClassStatue{});
  EXPECT_EQ(Role().GameTypeStaues, 2);

  EditRole([](RoleInfo& r) { r.GameTypeStaues = 1; r.CurrentMonth = 3; });
  // 22 is the first index above the limit of 21. It goes back to 1 and the lesson opens in the
  // same call, with the course that comes first in the timetable. In month 3 the timetable deleted
  // above does not stop it.
  ToolsUtil::SaveData(K::save_keyCurrentLesson, 22);
  h.app().bus().Send(EventCheckClassStatue{});
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyCurrentLesson), 1) << "restarted at 1";
  EXPECT_EQ(Gm().CurrentClassId, 116);
  EXPECT_TRUE(panels().IsOpen<PanelClass>());
}

// ChooseCourses() is left out on purpose. The error takes the place of the phase text, which shows
// while IsProdect is false, and neither the phase nor the lesson counter moves.
TEST_F(HubTest, NoCourseShowsTheErrorAndOpensNoLesson) {
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 1; });
  Gm().IsProdect = false;
  Open();
  h.app().bus().Send(EventCheckClassStatue{});
  EXPECT_EQ(Text("GoCalendar/TxtJieduan"), "error no Course");
  EXPECT_EQ(Role().GameTypeStaues, 1);
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyCurrentLesson), 1);
  Gm().IsProdect = true;
}

TEST_F(HubTest, CourseChoiceInTurnOneLeavesNoLessonsThisTurn) {
  // Choosing in turn 1 gives status 2, so no lessons follow in that turn; choosing in turn 25
  // gives 1, which leaves them open.
  for (auto [turn, statues] : {std::pair{1, 2}, std::pair{25, 1}}) {
    EditRole([turn](RoleInfo& r) { r.CurrentTurn = turn; r.GameTypeStaues = 3; });
    if (!hub()) Open();
    // Starts the lesson of the day at 3 so that its reset to 1 can be seen.
    hub()->currentCourseJie = 3;
    h.app().bus().Send(EventEndSelectCouser{});
    EXPECT_EQ(Role().CurrentClassStatues, statues) << turn;
    EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyCurrentLessonJie), 1);
  }
}

// Opening loads the saved lesson of the day into the hub; the message then raises it from 2 to 3
// and saves it.
TEST_F(HubTest, LessonResultMessageCountsTheLessonOfTheDay) {
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; });
  ToolsUtil::SaveData(K::save_keyCurrentLessonJie, 2);
  Open();
  EXPECT_EQ(hub()->currentCourseJie, 2);
  panels().SendUIMessage(UIEventID::CurrentCourseClassAdd);
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyCurrentLessonJie), 3);
}

// ---------------------------------------------------------------- end of the summer trip

TEST_F(HubTest, TripEndMovesToTheLastTripSettlementOrToYearThree) {
  // The same message has two outcomes, chosen by the turn. From 46 it skips 47 and lands on turn
  // 48 in the second half of August, in phase 5, whose settlement opens at once.
  EditRole([](RoleInfo& r) { r.CurrentTurn = 46; r.GameTypeStaues = 3; });
  Open();
  panels().SendUIMessage(UIEventID::Summer2EndCal);
  EXPECT_EQ(Role().CurrentTurn, 48);
  EXPECT_EQ(Role().CurrentMonth, 8);
  EXPECT_EQ(Role().CurrentDays, 2);
  EXPECT_EQ(Role().GameTypeStaues, 5);
  EXPECT_TRUE(panels().IsOpen<PanelProcessing>()) << "the settlement of the last trip turn runs next";

  panels().Close<PanelProcessing>();
  // Already in turn 48, the message moves to the first turn of year 3 instead: September, first
  // half, main phase.
  EditRole([](RoleInfo& r) { r.CurrentTurn = 48; r.GameTypeStaues = 5; });
  panels().SendUIMessage(UIEventID::Summer2EndCal);
  EXPECT_EQ(Role().CurrentTurn, 49);
  EXPECT_EQ(Role().CurrentXueQi, 3);
  EXPECT_EQ(Role().CurrentMonth, 9);
  EXPECT_EQ(Role().CurrentDays, 1);
  EXPECT_EQ(Role().GameTypeStaues, 0);
}

// ---------------------------------------------------------------- sleep and escape

struct SleepCase {
  std::string name;
  bool escape;      // the escape button instead of sleep
  // Copied to IsProdect. When it is false, escape ends free time at once, even with 3 points left.
  bool release;
  int lingPai;
  // An agreed date holds up sleep unless the map was visited; escape ignores it. talent50 adds
  // both the role's trait and its table row.
  bool dateAgreed, mapVisited, talent50;
  int phaseAfter;
  // Fatigue starts at 10. The talent's value of 12.7 counts as 12, giving 22; rounding would give
  // 23. Escape without points leaves it at 10 even with the talent.
  int fatigueAfter;
  std::string screen;  // asked for (empty: none)
  int ledEvent;        // played by id (0: none)
  friend void PrintTo(const SleepCase& c, std::ostream* os) { *os << c.name; }
};

class EndOfTurn : public HubTest, public ::testing::WithParamInterface<SleepCase> {};

// Save keys and role are set before Open(), so the hub starts with the right button. Sleep has to
// be confirmed in a pop-up, while escape acts on the tap itself: with 1 point left it plays event
// 31072 and stays in phase 3, with 0 points it moves to phase 4.
TEST_P(EndOfTurn, Outcome) {
  const SleepCase& c = GetParam();
  Gm().IsProdect = c.release;
  EditRole([&](RoleInfo& r) {
    r.GameTypeStaues = 3;
    r.CurrentTurn = c.escape ? 46 : 2;
    r.LingPai = c.lingPai;
    if (c.talent50) r.TeZiList = {50};
  });
  if (c.escape) ToolsUtil::SaveData(K::save_keySumerrDuJiaStatue, true);
  if (c.talent50) Gm().talentList.push_back(TalentData{.ID = 50, .name = "夜猫子", .values = 12.7f});
  ToolsUtil::SaveData(K::save_keyChatYueHuiSucess, c.dateAgreed);
  if (c.dateAgreed) ToolsUtil::SaveData(K::save_keyYueHuiNpcId, 101);
  ToolsUtil::SaveData(K::save_keyYueHuiEnterMap, c.mapVisited);
  Gm().event_A_Data.clear();
  Open();
  ::testing::internal::CaptureStderr();
  if (c.escape) {
    ASSERT_TRUE(ui.Tap(std::string(kHub) + "/GoNodeBottom/BtnTaoSheng"));
  } else {
    ASSERT_TRUE(ui.Tap(std::string(kHub) + "/GoNodeBottom/BtnSleep"));
    h.Step();
    EXPECT_EQ(ui.Text("UIRoot/Pop/PanelAlert/Frame/TxtTip"), "是否结束当前回合");
    ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelAlert/Frame/BtnConfirm"));
  }
  h.Step();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(Role().GameTypeStaues, c.phaseAfter);
  EXPECT_EQ(Role().Fatigue, c.fatigueAfter);
  // Without the story service an event played by id only shows in the log.
  EXPECT_EQ(log.find("story event ") != std::string::npos, c.ledEvent != 0) << log;
  if (c.ledEvent) {
    EXPECT_NE(log.find("story event " + std::to_string(c.ledEvent)), std::string::npos) << log;
  }
  if (!c.screen.empty()) {
    EXPECT_NE(log.find(c.screen + " is not built yet"), std::string::npos) << log;
  }
  // A missed date waits in its talk; the free time ends when the talk does.
  EXPECT_EQ(panels().IsOpen<PanelTalkChat>(), c.dateAgreed && !c.mapVisited && !c.escape);
  Gm().IsProdect = true;
}

// Without the story service the night request does not move on: phase 4 is the end of free time.
INSTANTIATE_TEST_SUITE_P(
    Hub, EndOfTurn,
    ::testing::Values(SleepCase{"SleepEndsFreeTime", false, true, 2, false, false, false, 4, 10, "", 0},
                      SleepCase{"Talent50AddsFatigueUnclamped", false, true, 2, false, false, true, 4, 22, "", 0},
                      SleepCase{"AgreedDateOpensTheDateTalkFirst", false, true, 2, true, false, false, 3, 10, "", 0},
                      SleepCase{"DateAlreadyMetOnTheMap", false, true, 2, true, true, false, 4, 10, "", 0},
                      SleepCase{"EscapeWithPointsPlaysItsEvent", true, true, 1, false, false, false, 3, 10, "", 31072},
                      SleepCase{"EscapeWithoutPointsEndsFreeTime", true, true, 0, true, false, true, 4, 10, "", 0},
                      SleepCase{"EscapeInDevelopmentModeEndsAtOnce", true, false, 3, false, false, false, 4, 10, "", 0}),
    [](const auto& info) { return info.param.name; });

// The step after the tap lets a wrongly triggered end of turn take effect before the phase is
// read.
TEST_F(HubTest, SleepCancelledChangesNothing) {
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; });
  Open();
  ASSERT_TRUE(ui.Tap(std::string(kHub) + "/GoNodeBottom/BtnSleep"));
  h.Step();
  ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelAlert/Frame/BtnCancel"));
  h.Step();
  EXPECT_EQ(Role().GameTypeStaues, 3);
}

}  // namespace
}  // namespace Veltric::testing
