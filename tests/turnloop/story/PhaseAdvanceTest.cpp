/*
 * Checks where OnEventHaveDone takes the role once a phase has nothing left to play, and how the
 * phases chain together. In a term turn the saved phase runs 0, 1, 2, 6, 3, stays in 3 until
 * something else sets 4, then goes through 5 back to 0. The table tests one step at a time through
 * the service. Tests that call UseDispatcher send a single EventBySystem and let EventCheck drive
 * the following phases, which is where endless repeats could arise.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/turnloop/StoryTestSupport.h"

namespace Veltric::testing {
namespace {

// Empty means the selection found nothing; Played means the last queued event is over. The two
// part ways in turn 0 and when a lesson result is parked.
enum class Queue { Empty, Played };

// Rows stop at the last member that differs from its default. To set summerJob a row has to spell
// out the three members before it.
struct AdvanceCase {
  const char* name;
  int phase;
  Queue queue;
  int turn;
  int phaseAfter;
  std::vector<std::string> sends;  // EventCheck and EventUpdateTurn, in order
  bool lessonParked = false;
  int lingPai = -1;  // -1: left as it was (0)
  int xueQi = 1;
  bool summerJob = false;
};

void PrintTo(const AdvanceCase& c, std::ostream* os) { *os << c.name; }

// These lists must stay above kRows: objects in one file are initialised in order of definition,
// and the rows copy them.
const std::vector<std::string> kCheck = {"EventCheck"};
const std::vector<std::string> kNothing = {};
const std::vector<std::string> kNewTurn = {"EventUpdateTurn", "EventCheck"};

// In turn 0 a played queue keeps phases 1, 2, 5 and 6 where they are, so they are asked for again;
// an empty queue is what lets phase 2 go on to 6. Leaving phase 2 for 6 sets LingPai to 5, or to 8
// in the rows for year four and the summer activity. Settlement leads to phase 0 after term turn
// 5, but straight to 2 after turns 10 and 22.
const AdvanceCase kRows[] = {
    {"MainEmpty", 0, Queue::Empty, 5, 1, kCheck},
    {"MainPlayed", 0, Queue::Played, 5, 1, kCheck},
    {"MainPlayedTurn0GoesToBeforeDorm", 0, Queue::Played, 0, 2, kCheck},
    {"MainEmptyTurn0", 0, Queue::Empty, 0, 1, kCheck},
    {"ClassEmpty", 1, Queue::Empty, 5, 2, kCheck},
    {"ClassEmptyWithALessonResultParked", 1, Queue::Empty, 5, 1, kCheck, true},
    {"ClassPlayed", 1, Queue::Played, 5, 2, kCheck, true},
    {"ClassPlayedTurn0", 1, Queue::Played, 0, 1, kCheck},
    {"BeforeDormEmptySetsFiveActionPoints", 2, Queue::Empty, 5, 6, kCheck, false, 5},
    {"BeforeDormPlayedInYearFourSetsEight", 2, Queue::Played, 80, 6, kCheck, false, 8, 4},
    {"BeforeDormEmptyDuringASummerActivitySetsEight", 2, Queue::Empty, 22, 6, kCheck, false, 8, 1, true},
    {"BeforeDormPlayedTurn0", 2, Queue::Played, 0, 2, kCheck},
    {"BeforeDormEmptyTurn0", 2, Queue::Empty, 0, 6, kCheck, false, 5},
    {"FreeTimeEmpty", 3, Queue::Empty, 5, 3, kNothing},
    {"FreeTimePlayed", 3, Queue::Played, 5, 3, kNothing},
    {"FreeTimePlayedTurn0", 3, Queue::Played, 0, 3, kCheck},
    {"NightEmpty", 4, Queue::Empty, 5, 5, kCheck},
    {"NightPlayed", 4, Queue::Played, 5, 5, kCheck},
    {"NightPlayedTurn0", 4, Queue::Played, 0, 5, kCheck},
    {"SettlementEmptyTermTurn", 5, Queue::Empty, 5, 0, kNewTurn},
    {"SettlementPlayedSummerTurn", 5, Queue::Played, 22, 2, kNewTurn},
    {"SettlementEmptyWinterTurn", 5, Queue::Empty, 10, 2, kNewTurn},
    {"SettlementPlayedTurn0", 5, Queue::Played, 0, 5, kCheck},
    {"StatusCheckEmpty", 6, Queue::Empty, 5, 3, kCheck},
    {"StatusCheckPlayed", 6, Queue::Played, 5, 3, kCheck},
    {"StatusCheckPlayedTurn0", 6, Queue::Played, 0, 6, kCheck},
    {"AnyOtherValueEmpty", 9, Queue::Empty, 5, 9, kCheck},
    {"AnyOtherValuePlayedTurn0", 9, Queue::Played, 0, 9, kCheck},
};

class PhaseAdvance : public StoryTest, public ::testing::WithParamInterface<AdvanceCase> {};

TEST_P(PhaseAdvance, AnExhaustedQueueMovesThePhaseAsTheTableSays) {
  const AdvanceCase& c = GetParam();
  EditRole([&](RoleInfo& r) {
    r.GameTypeStaues = c.phase;
    r.CurrentTurn = c.turn;
    r.CurrentXueQi = c.xueQi;
  });
  ToolsUtil::SaveData(K::save_keySumerrDaGongStatue, c.summerJob);
  // A parked result holds the class phase at 1 when the queue was empty, yet makes no difference
  // after a played one.
  if (c.lessonParked) Gm().classEndData = PanelClassEndData{};
  if (c.queue == Queue::Played) {
    Gm().CurrentPlayEventList = {EventRow("1,事件,100,1,,0,92,1,1,0")};
    Gm().CurrentConfigData = {Say(1, 1, "一句")};
    // The index names the next event to open. With one event in the list, 1 means none is left,
    // while 0 would open that event instead of moving the phase.
    Gm().CurrentPlayIndex = 1;
  }
  // Drops what the setup sent, so that only messages from the call below are compared.
  recorder.Take();

  service->OnEventHaveDone({false});

  EXPECT_EQ(recorder.Take({"EventCheck", "EventUpdateTurn"}), c.sends);
  const RoleInfo role = Role();
  EXPECT_EQ(role.GameTypeStaues, c.phaseAfter);
  EXPECT_EQ(role.LingPai, c.lingPai < 0 ? 0 : c.lingPai);
  EXPECT_EQ(role.CurrentTurn, c.turn) << "only the settlement's continue moves the turn";
  // The queue, its lines and the index are reset whichever phase has ended, so nothing of it
  // reaches the next selection.
  EXPECT_TRUE(Gm().CurrentPlayEventList.empty());
  EXPECT_TRUE(Gm().CurrentConfigData.empty());
  EXPECT_EQ(Gm().CurrentPlayIndex, 0);
}

INSTANTIATE_TEST_SUITE_P(Table, PhaseAdvance, ::testing::ValuesIn(kRows),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoryTest, TheSettlementRowSavesTheRoleItLoadedSoTheHubsCalendarStepDoesNotPersist) {
  EditRole([](RoleInfo& r) {
    r.GameTypeStaues = 5;
    r.CurrentTurn = 5;
    r.CurrentMonth = 10;
    r.CurrentDays = 2;
  });
  RoleInfo seenByHub;
  // Plays the hub's part. It runs while the service is sending, so its save falls between the
  // service's load of the role and its save.
  h.app().bus().Listen<EventUpdateTurn>([&](const EventUpdateTurn&) {
    RoleInfo r = Role();
    r.CurrentMonth = 11;
    r.CurrentDays = 1;
    ToolsUtil::SaveRole(r);
    seenByHub = r;
  });
  service->OnEventHaveDone({false});
  // Proves the listener ran, so month 10 and day 2 below mean its save was overwritten.
  EXPECT_EQ(seenByHub.CurrentMonth, 11);
  const RoleInfo role = Role();
  EXPECT_EQ(role.GameTypeStaues, 0);
  EXPECT_EQ(role.CurrentMonth, 10);
  EXPECT_EQ(role.CurrentDays, 2);
}

TEST_F(StoryTest, AQueueWithEventsLeftOpensTheNextEventInANewDialogue) {
  Gm().CurrentPlayEventList = {EventRow("1,甲,100,1,,0,92,1,1,0"), EventRow("2,乙,100,1,,0,92,1,1,0")};
  Gm().CurrentConfigData = {Say(1, 1, "第一件事"), Say(2, 1, "第二件事")};
  // Event 1 is over and index 1 points at the second of two, so the queue is not exhausted.
  Gm().CurrentPlayIndex = 1;
  service->OnEventHaveDone({false});
  ASSERT_NE(talk(), nullptr);
  // Gives the new dialogue time to show its line before the text is read.
  h.RunFor(2);
  EXPECT_EQ(ui.Text("UIRoot/Common/PanelTalk/GoContent/Box/CurrText"), "第二件事");
  EXPECT_EQ(Role().GameTypeStaues, 0) << "nothing advances while events are left";
}

// Event 10001 leads from phase 0 to 2, where 13001 and 13002 play and phase 2 is asked for again.
// Both have repeat 0 and are now finished, so the second selection is empty and the role passes
// through 6 to 3.
TEST_F(StoryTest, TurnZeroRepeatsBeforeDormUntilItsSelectionIsEmptyThenChecksStatus) {
  UseDispatcher();
  Gm().event_M_Data = {EventRow("10001,报到,100,1,,0,0,1,0,0")};
  Gm().event_M_Config = {Say(10001, 1, "报到")};
  Gm().event_B_Data = {EventRow("13001,寝室,100,1,,0,0,1,0,0"), EventRow("13002,食堂,100,1,,0,0,1,0,0")};
  Gm().event_B_Config = {Say(13001, 1, "寝室"), Say(13002, 1, "食堂")};
  EditRole([](RoleInfo& r) { r.CurrentTurn = 0; });
  h.app().bus().Send(EventBySystem{0, 0, 0});
  ASSERT_TRUE(TapThroughTalks());
  EXPECT_EQ(Saved(K::save_keyEventAllDone), (std::vector<int>{10001, 13001, 13002}));
  const RoleInfo role = Role();
  EXPECT_EQ(role.GameTypeStaues, 3) << "status check done, free time";
  EXPECT_EQ(role.LingPai, 5);
  EXPECT_TRUE(ToolsUtil::LoadDataOr<bool>(K::save_keyTurnCheckStatues, false));
}

// With repeat 1 the event stays eligible after it has played, so the second selection in phase 2
// is never empty by itself. The phase has to be ended, with a log line naming the event.
TEST_F(StoryTest, ARepeatableEventAtTurnZeroEndsItsPhaseInsteadOfReplayingForever) {
  UseDispatcher();
  Gm().event_B_Data = {EventRow("13001,寝室,100,1,,0,0,1,1,0")};
  Gm().event_B_Config = {Say(13001, 1, "寝室")};
  EditRole([](RoleInfo& r) {
    r.CurrentTurn = 0;
    r.GameTypeStaues = 2;
  });
  h.app().bus().Send(EventBySystem{2, 0, 0});
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(TapThroughTalks());
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("event 13001 would play again in phase 2 of turn 0"), std::string::npos) << log;
  EXPECT_EQ(Role().GameTypeStaues, 3);
}

// The class selection is empty, and the parked result keeps the phase at 1 while still sending
// EventCheck. The dispatcher would answer that by entering phase 1 again, without end.
TEST_F(StoryTest, AStaleLessonResultStopsTheClassPhaseAskingForItselfWithoutEnd) {
  UseDispatcher();
  EditRole([](RoleInfo& r) {
    r.CurrentTurn = 20;  // a turn with class-stage events instead of lessons
    r.GameTypeStaues = 1;
  });
  Gm().classEndData = PanelClassEndData{};
  recorder.Take();
  ::testing::internal::CaptureStderr();
  // The whole chain runs inside Send, which is why the log can be read right after it.
  h.app().bus().Send(EventBySystem{1, 20, 0});
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("phase 1 of turn 20 asked for itself again"), std::string::npos) << log;
  // A single EventCheck shows that the chain stopped at the first repeat.
  EXPECT_EQ(recorder.Take({"EventCheck"}), kCheck);
  EXPECT_EQ(Role().GameTypeStaues, 1);
}

TEST_F(StoryTest, EntryOfAPhaseByType) {
  struct Case {
    int type, turn;
    std::vector<std::string> sends;
  };
  const std::vector<std::string> kinds = {"EventCheckMusicBg", "EventCheckClassStatue", "EventCheck"};
  // For type 1 the turn decides: turn 6 goes to the lesson loop without a selection, while turns
  // 16 and 20 select events. Types 5 and 7 send none of the three messages.
  for (const Case& c : {Case{0, 5, {"EventCheckMusicBg", "EventCheck"}}, Case{1, 6, {"EventCheckClassStatue"}},
                        Case{1, 16, {"EventCheckMusicBg", "EventCheck"}}, Case{1, 20, {"EventCheckMusicBg", "EventCheck"}},
                        Case{3, 5, {"EventCheckMusicBg"}}, Case{5, 5, {}}, Case{7, 5, {}}}) {
    // Type 7 exists only as a request here, so the role is left in phase 3 for it.
    EditRole([&](RoleInfo& r) { r.GameTypeStaues = c.type == 7 ? 3 : c.type; r.CurrentTurn = c.turn; });
    recorder.Take();
    h.app().bus().Send(EventBySystem{c.type, c.turn, 0});
    EXPECT_EQ(recorder.Take(kinds), c.sends) << "type " << c.type << " turn " << c.turn;
  }
}

TEST_F(StoryTest, ASecondStatusRequestInATurnGoesStraightToFreeTime) {
  EditRole([](RoleInfo& r) {
    r.GameTypeStaues = 6;
    r.Pressure = 100;
  });
  Gm().event_O_Data = {EventRow("23007,焦虑,100,1,,0,92,0,1,0")};
  Gm().event_O_Config = {Say(23007, 1, "压力好大")};
  // Pressure 100 would queue 23007 on a first check. The saved flag alone makes this request skip
  // the check.
  ToolsUtil::SaveData(K::save_keyTurnCheckStatues, true);
  h.app().bus().Send(EventBySystem{6, 5, 0});
  EXPECT_EQ(talk(), nullptr) << "no new status check";
  EXPECT_EQ(Role().GameTypeStaues, 3);
}

}  // namespace
}  // namespace Veltric::testing
