/*
 * Checks which events OnCheckEventData queues for a phase, turn and place, and which random draws
 * it makes on the way. The table-driven test fills one event table, saves the role's turn, phase
 * and finished events, scripts the draws and then calls the service. Tables, queue and current
 * place live in Gm(), while the role and the finished ids are save data, so both sides must be set
 * before the call. The single tests cover the kept copies, the messages sent, the vacation tables,
 * an empty class phase and a parse error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tables/TableRowParser.h"
#include "tests/turnloop/StoryTestSupport.h"

namespace Veltric::testing {
namespace {

// The cases are filled by position, so a member added in the middle shifts the values of every row
// below. A Draw holds the two bounds and the scripted result: {0, 5, 2} is a draw over 0 to 4 that
// gives 2.
struct SelectionCase {
  const char* name;
  std::vector<std::string> rows;  // the after-dorm table (phase 4) or the in-dorm table (phase 3)
  int phase = 4;
  int turn = 5;
  int point = 0;
  std::vector<int> done;
  std::vector<Draw> draws;
  std::vector<int> queue;  // empty: the phase moves on at once
};

// Builds one table row as text. The parameters are not in column order: requirement comes last
// here but is the fifth column. Row(1, 100, 5, 0) gives "1,事件,100,5,,0,92,0,1,0".
std::string Row(int id, int possibility, int weight, int isMain, int repeat = 1, int start = 0, int end = 92,
                int point = 0, const std::string& requirement = "") {
  return std::to_string(id) + ",事件," + std::to_string(possibility) + "," + std::to_string(weight) + "," +
         requirement + "," + std::to_string(start) + "," + std::to_string(end) + "," + std::to_string(isMain) + "," +
         std::to_string(repeat) + "," + std::to_string(point);
}

// googletest finds this overload by argument type and prints the case name in a failure; without
// it the struct would be dumped as raw bytes.
void PrintTo(const SelectionCase& c, std::ostream* os) { *os << c.name; }

// A roll of 0 lets a row of possibility 0 or more survive, so cases about weights don't depend on
// possibilities.
const Draw kRoll{0, 100, 0};

// Draws are listed in call order: one roll over 0 to 99 per chance row, then the pick among
// survivors. Weights 3, 0 and 2 add up to 5, so a pick of 0 to 2 takes row 1, 3 or 4 takes row 3,
// and row 2 has no range. With weights all zero the pick is an index instead: 1 out of 3 takes row
// 2. In the repeat case rows 1 and 3 are finished: row 1 (repeat 0) drops out, row 3 (repeat 1)
// stays, and row 4 (repeat 2) is out although it never played.
const SelectionCase kCases[] = {
    {"TwoMainsPlayInTableOrderAndTheChanceEventIsNotRolled",
     {Row(1, 100, 5, 0), Row(2, 100, 1, 1), Row(3, 100, 1, 1)}, 4, 5, 0, {}, {}, {2, 3}},
    {"RepeatZeroOnceRepeatOneAgainAnyOtherNever",
     {Row(1, 100, 1, 1, 0), Row(2, 100, 1, 1, 0), Row(3, 100, 1, 1, 1), Row(4, 100, 1, 1, 2)}, 4, 5, 0, {1, 3}, {},
     {2, 3}},
    {"WindowsIncludeBothEnds",
     {Row(1, 100, 1, 1, 1, 5, 5), Row(2, 100, 1, 1, 1, 6, 9), Row(3, 100, 1, 1, 1, 3, 4), Row(4, 100, 1, 1, 1, 1, 5)},
     4, 5, 0, {}, {}, {1, 4}},
    {"OnlyRowsOfThePlaceStay",
     {Row(1, 100, 1, 1, 1, 0, 92, 0), Row(2, 100, 1, 1, 1, 0, 92, 12), Row(3, 100, 1, 1, 1, 0, 92, 13)}, 3, 5, 12, {}, {},
     {2}},
    {"APlaceWithoutRowsIsEmpty", {Row(1, 100, 1, 1, 1, 0, 92, 13)}, 3, 5, 12, {}, {}, {}},
    {"RequirementsThatFailDropTheRow", {Row(1, 100, 1, 1, 1, 0, 92, 0, "a_6:b_1000"), Row(2, 100, 1, 1)}, 4, 5, 0, {}, {},
     {2}},
    {"EveryChanceEventIsRolledAndOneSurvivorDrawnByWeight",
     {Row(1, 100, 3, 0), Row(2, 100, 0, 0), Row(3, 100, 2, 0)}, 4, 5, 0, {}, {kRoll, kRoll, kRoll, {0, 5, 2}}, {1}},
    {"TheCumulativeScanTakesTheSurvivorWhoseRangeHoldsTheDraw",
     {Row(1, 100, 3, 0), Row(2, 100, 0, 0), Row(3, 100, 2, 0)}, 4, 5, 0, {}, {kRoll, kRoll, kRoll, {0, 5, 3}}, {3}},
    {"ASingleWeightedSurvivorIsTakenWithoutADraw",
     {Row(1, 100, 0, 0), Row(2, 100, 0, 0), Row(3, 100, 5, 0)}, 4, 5, 0, {}, {kRoll, kRoll, kRoll}, {3}},
    {"AllZeroWeightsDrawUniformly",
     {Row(1, 100, 0, 0), Row(2, 100, 0, 0), Row(3, 100, 0, 0)}, 4, 5, 0, {}, {kRoll, kRoll, kRoll, {0, 3, 1}}, {2}},
    {"ALoneSurvivorOfWeightZeroStillTakesItsUniformDraw", {Row(1, 100, 0, 0)}, 4, 5, 0, {}, {kRoll, {0, 1, 0}}, {1}},
    {"PossibilityZeroSurvivesARollOfZero", {Row(1, 0, 4, 0)}, 4, 5, 0, {}, {{0, 100, 0}}, {1}},
    {"PossibilityZeroFailsAnyOtherRoll", {Row(1, 0, 4, 0)}, 4, 5, 0, {}, {{0, 100, 1}}, {}},
    {"ASurvivorNeedsPossibilityAtLeastItsRoll", {Row(1, 40, 4, 0), Row(2, 40, 4, 0)}, 4, 5, 0, {},
     {{0, 100, 40}, {0, 100, 41}}, {1}},
};

class EventSelection : public StoryTest, public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(EventSelection, QueuesTheChosenEventsWithTheRandomCallsAsSpecified) {
  const SelectionCase& c = GetParam();
  // These must be references: copies would leave the tables the service reads empty.
  auto& table = c.phase == 3 ? Gm().event_D_Data : Gm().event_A_Data;
  auto& lines = c.phase == 3 ? Gm().event_D_Config : Gm().event_A_Config;
  for (const std::string& row : c.rows) {
    table.push_back(EventRow(row));
    lines.push_back(Say(table.back().eventID, 1, "一句话"));
  }
  // Turn and phase go into the saved role as well as into the call, because the move to the next
  // phase is checked on the role.
  EditRole([&](RoleInfo& r) { r.CurrentTurn = c.turn; r.GameTypeStaues = c.phase; });
  ToolsUtil::SaveData(K::save_keyHaveDoneStage, c.done);
  // Must be set up before the call. Comparing the draws as well as the queue catches an extra or
  // missing roll that happens to give the right event.
  DrawScript script(c.draws);
  service->OnCheckEventData(c.phase, c.turn, c.point, false);
  EXPECT_EQ(script.made(), script.expected());

  // Phase 4 moves on to 5, but phase 3 keeps its value even with nothing to play.
  if (c.queue.empty()) {
    EXPECT_EQ(talk(), nullptr);
    EXPECT_EQ(Role().GameTypeStaues, c.phase == 3 ? 3 : 5) << "an empty queue moves the phase on at once";
  } else {
    EXPECT_EQ(Ids(Gm().CurrentPlayEventList), c.queue);
    EXPECT_EQ(Gm().GameStatues, c.phase);
    EXPECT_EQ(Gm().CurrentEventPointId, c.point);
    ASSERT_NE(talk(), nullptr) << "the first queued event plays";
  }
}

// googletest needs these names to be unique and made of letters, digits and underscores, which
// limits what a case may be called.
INSTANTIATE_TEST_SUITE_P(Table, EventSelection, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows 1 and 2 belong to place 7, but the window 50 to 60 of row 2 shuts it out in turn 5. It is
// missing from the queue and still present in CurrentEventData.
TEST_F(StoryTest, TheQueueKeepsThePlaceRowsForInsertedEventsAndCopiesOfTheTables) {
  Gm().event_D_Data = {EventRow(Row(1, 100, 1, 1, 1, 0, 92, 7)), EventRow(Row(2, 100, 1, 1, 0, 50, 60, 7)),
                       EventRow(Row(3, 100, 1, 1, 1, 0, 92, 8))};
  Gm().event_D_Config = {Say(1, 1, "甲"), Say(2, 1, "乙"), Say(3, 1, "丙")};
  service->OnCheckEventData(3, 5, 7, false);
  EXPECT_EQ(Ids(Gm().CurrentPlayEventList), (std::vector<int>{1}));
  EXPECT_EQ(Ids(Gm().CurrentEventData), (std::vector<int>{1, 2})) << "rows of the place, before the other filters";
  EXPECT_EQ(Gm().CurrentConfigData.size(), 3u);
  // Emptying the queue must leave the source table at its three rows.
  Gm().CurrentPlayEventList.clear();
  EXPECT_EQ(Gm().event_D_Data.size(), 3u);
}

TEST_F(StoryTest, ASelectionAsksForMusicFirstAndAWinterTurnForItsBackground) {
  service->OnCheckEventData(4, 10, 0, false);
  const auto sends = recorder.Take({"EventCheckMusicBg", "EventBgChange{bg_6}", "EventCheckHaveDone"});
  EXPECT_EQ(sends, (std::vector<std::string>{"EventCheckMusicBg", "EventBgChange{bg_6}", "EventCheckHaveDone"}));
  // Turn 12 sends no background change. EventCheckHaveDone is not among the names asked for here,
  // so it doesn't show in the result.
  service->OnCheckEventData(4, 12, 0, false);
  EXPECT_EQ(recorder.Take({"EventCheckMusicBg", "EventBgChange{bg_6}"}), (std::vector<std::string>{"EventCheckMusicBg"}));
}

TEST_F(StoryTest, VacationsAndSummerActivitiesPickTheirOwnTables) {
  // Each table gets one main event with an id of its own, so the queued id tells which table was
  // read and no draw is needed.
  auto put = [](std::vector<EventCommonData>& events, std::vector<EventConfigData>& lines, int id) {
    events.push_back(EventRow(Row(id, 100, 1, 1)));
    lines.push_back(Say(id, 1, "台词"));
  };
  put(Gm().event_AWinter_Data, Gm().event_AWinter_Config, 601);
  put(Gm().event_BWinter_Data, Gm().event_BWinter_Config, 602);
  put(Gm().event_ASummer_Data, Gm().event_ASummer_Config, 701);
  put(Gm().event_ASummerDG_Data, Gm().event_ASummerDG_Config, 801);
  put(Gm().event_MSummerDG_Data, Gm().event_MSummerDG_Config, 802);
  put(Gm().event_C_Data, Gm().event_C_Config, 901);
  struct Case {
    int type, turn;
    bool job;
    int expected;
  };
  // Turns 10, 11 and 34 read winter tables, turns 22 and 46 summer ones. In turn 22 the saved job
  // flag decides between 701 and 801, and type 1 in turn 9 falls back to event_C.
  for (const Case& c : {Case{0, 10, false, 601}, Case{1, 11, false, 601}, Case{2, 34, false, 602},
                        Case{1, 22, false, 701}, Case{0, 22, true, 801}, Case{3, 46, true, 802}, Case{1, 9, false, 901}}) {
    // Saved in every round, since the flag would otherwise carry over from the round before.
    ToolsUtil::SaveData(K::save_keySumerrDaGongStatue, c.job);
    service->OnCheckEventData(c.type, c.turn, 0, false);
    EXPECT_EQ(Ids(Gm().CurrentPlayEventList), (std::vector<int>{c.expected})) << c.type << " in turn " << c.turn;
    // Closes the dialogue the queued event opened before the next selection starts.
    panels().CloseAll();
    h.Step();
  }
}

TEST_F(StoryTest, ClassEventsWithNothingToPlayShowTheParkedLessonResultOrNothing) {
  Gm().event_C_Data = {EventRow(Row(1, 0, 1, 0))};
  Gm().event_C_Config = {Say(1, 1, "课堂")};
  EditRole([](RoleInfo& r) { r.GameTypeStaues = 1; });
  {
    // Possibility 0 fails a roll of 50, so nothing is left to queue. The block ends this script
    // before the second call sets up its own.
    DrawScript script({{0, 100, 50}});
    service->OnCheckEventData(1, 5, 0, true);
  }
  EXPECT_EQ(recorder.Take({"EventCheckHaveDone", "EventCheckClassStatue", "UI 3005", "EventCheck"}),
            std::vector<std::string>{}) << "no lesson result parked: nothing happens";
  EXPECT_EQ(Role().GameTypeStaues, 1);

  // A default-constructed result is enough, as only its presence changes the path; the call uses
  // it up.
  Gm().classEndData = PanelClassEndData{};
  {
    DrawScript script({{0, 100, 50}});
    service->OnCheckEventData(1, 5, 0, true);
  }
  EXPECT_EQ(recorder.Take({"EventCheckHaveDone", "EventCheckClassStatue", "UI 3005", "EventCheck"}),
            (std::vector<std::string>{"UI 3005", "EventCheckClassStatue"}))
      << "the lesson result (not built yet) goes straight on to the lesson loop";
  EXPECT_FALSE(Gm().classEndData.has_value());
  EXPECT_EQ(Role().GameTypeStaues, 1) << "no queue was started";
}

// The message counts rows with three ahead of the data, so the second entry is row 5. Columns
// count from 1, which makes the weight column 4.
TEST(EventTables, ANegativeWeightIsAConfigurationErrorNamingTableRowAndColumn) {
  std::vector<EventCommonData> list;
  const engine::Status status = ParseTableRows<EventCommonData>(
      {"15001,夜谈,70,10,,0,92,0,1,0", "15009,夜宵,50,-3,,0,92,0,1,0"}, list, "Config/Event/event_a");
  ASSERT_FALSE(status);
  EXPECT_EQ(status.message(), "配置表 Config/Event/event_a 第5行第4列无法读取：权重不能为负数：-3");
}

}  // namespace
}  // namespace Veltric::testing
