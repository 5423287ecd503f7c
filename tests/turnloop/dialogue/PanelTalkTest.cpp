/*
 * Drives one dialogue panel through typing, advancing, branching, closing, auto-play, portraits
 * and faulty tables. Play opens an event from a few line specs, taps or simulated time move it on,
 * and the checks read the shown text, the saved lists and the recorded sends. A single number in
 * the next cell of a plain line is a position counted from zero, while the targets of choices and
 * branches are line ids, and many expected texts depend on that difference. The parameterized
 * suites take their rows from the tables above them, where an empty expected text stands for an
 * event that has ended. Auto-play is a flag on the GameManager, so it outlives the panel that
 * switched it on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campus/daily/DayTaskRecords.h"
#include "campus/summer/SummerRecords.h"
#include "core/state/DayTaskType.h"
#include "core/ui/PanelToast.h"
#include "tests/turnloop/dialogue/TalkFixture.h"

namespace Veltric::testing {
namespace {

// Joins whole pieces, so a multi-byte character is never split; a count of zero gives an empty
// string.
std::string Repeat(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

// ---------------------------------------------------------------- playing and advancing

TEST_F(TalkTest, LinesTypeOutAndTapsCompleteThenAdvanceByPositionsToTheEnd) {
  // The first line has type 0, so its "2|3" offers no choice and play goes on to the next row. The
  // "3" of the second line is position 3, the row with id 9, which jumps over the row with id 3.
  Play({{.id = 1, .next = "2|3", .text = "早上好，{3}！"},
        {.id = 2, .next = "3", .text = "第二句"},
        {.id = 3, .text = "被跳过的一句"},
        {.id = 9, .text = "第四句"}});
  h.Step();
  EXPECT_NE(Text(), "早上好，林！") << "typing";
  ASSERT_TRUE(Tap());
  EXPECT_EQ(Text(), "早上好，林！") << "the first tap completes the text";
  ASSERT_TRUE(Tap());
  Settle();
  EXPECT_EQ(Text(), "第二句") << "several next ids go on in table order";
  ASSERT_TRUE(Tap());
  Settle();
  EXPECT_EQ(Text(), "第四句") << "a single next id is a position: the fourth line, whatever its id";
  EXPECT_NE(talk(), nullptr);
  // Clears what the earlier lines sent, so the count below covers the closing tap alone.
  recorder.Take();
  ASSERT_TRUE(Tap());
  EXPECT_EQ(talk(), nullptr) << "the empty next cell ends the event on the next advance";
  EXPECT_EQ(std::ranges::count(recorder.Take(), "EventCheckHaveDone"), 1);
  EXPECT_EQ(Saved(K::save_keyEventAllDone), (std::vector<int>{500}));
}

TEST_F(TalkTest, TheTypewriterTakesOneThirtiethOfASecondPerUtf16UnitAndKeepsTagsWhole) {
  // Each of these characters is one UTF-16 unit but three bytes in UTF-8. Counting bytes would
  // make 135 steps and 4.5 seconds instead of 1.5.
  const std::string text = Repeat("学", 45);
  Play({{.id = 1, .next = "1", .text = text}, {.id = 2, .text = "<color=#E07A2F>" + Repeat("红", 10) + "</color>"}});
  h.RunFor(1.4);
  EXPECT_NE(Text(), text);
  h.RunFor(0.2);
  EXPECT_EQ(Text(), text) << "45 units in 1.5 s";
  ASSERT_TRUE(Tap());
  // At thirty units a second about nine of the ten characters are out by now. The tags take no
  // typing time, and the closing tag is already present so the partial text stays well formed.
  h.RunFor(0.3);
  const std::string partial = Text();
  EXPECT_EQ(partial.rfind("<color=#E07A2F>", 0), 0u) << partial;
  EXPECT_TRUE(partial.ends_with("</color>")) << partial;
  EXPECT_NE(partial, "<color=#E07A2F>" + Repeat("红", 10) + "</color>");
}

TEST_F(TalkTest, SpeakerNamesGoToTheSideOfTheSpeaker) {
  Gm().RandomNpcName = "路人甲";
  // Character 101 has a name row, 0 is the player, 888 takes the name from RandomNpcName and 900
  // is the narrator. Position 1 puts the name on the right and the default 0 on the left.
  Play({{.id = 1, .next = "1", .text = "嗨", .character = 101, .position = 1},
        {.id = 2, .next = "2", .text = "嗯", .character = 0},
        {.id = 3, .next = "3", .text = "喂", .character = 888},
        {.id = 4, .text = "……", .character = 900}});
  EXPECT_EQ(ui.Text(kRightName), "张宇");
  // The side that isn't speaking must be emptied, or the name of an earlier speaker would stay
  // beside the new line.
  EXPECT_EQ(ui.Text(kLeftName), "");
  Next();
  EXPECT_EQ(ui.Text(kLeftName), "林小满");
  EXPECT_EQ(ui.Text(kRightName), "");
  Next();
  EXPECT_EQ(ui.Text(kLeftName), "路人甲");
  Next();
  EXPECT_EQ(ui.Text(kLeftName), "旁白");
}

TEST_F(TalkTest, AChoiceShowsItsOptionsAndWaitsForOne) {
  AddEvent(600, {{.id = 1, .text = "插入的事件"}});
  Play({{.id = 1, .type = 1, .next = "3|99", .text = "去图书馆|回宿舍", .addEvent = "x_25:y_600|x_0:y_0"},
        {.id = 2, .text = "你回到了宿舍。"},
        {.id = 3, .text = "你来到了图书馆。"}});
  EXPECT_EQ(ui.Text(OptionPath(1) + "/Text"), "去图书馆");
  EXPECT_EQ(ui.Text(OptionPath(2) + "/Text"), "回宿舍");
  // The text cell of a choice supplies the option labels, so the main text stays empty.
  EXPECT_EQ(Text(), "");
  ASSERT_TRUE(Tap());
  Settle();
  EXPECT_TRUE(ui.IsActive(OptionPath(1))) << "only an option goes on";
  ASSERT_TRUE(ui.Tap(OptionPath(1)));
  Settle();
  EXPECT_EQ(Text(), "你来到了图书馆。");
  EXPECT_FALSE(ui.IsActive(OptionPath(1)));
  EXPECT_EQ(Ids(Gm().CurrentPlayEventList), (std::vector<int>{500, 600})) << "option 1 inserts its event";
}

// No line has the id 99, so the second option logs the bad target and falls back to the row behind
// the choice. Its command x_0:y_0 inserts nothing.
TEST_F(TalkTest, AnOptionWhoseTargetIsNoLinePlaysTheLineAfterTheChoice) {
  AddEvent(600, {{.id = 1, .text = "插入的事件"}});
  Play({{.id = 1, .type = 1, .next = "3|99", .text = "去图书馆|回宿舍", .addEvent = "x_25:y_600|x_0:y_0"},
        {.id = 2, .text = "你回到了宿舍。"},
        {.id = 3, .text = "你来到了图书馆。"}});
  ::testing::internal::CaptureStderr();
  ASSERT_TRUE(ui.Tap(OptionPath(2)));
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("event 500: option target 99"), std::string::npos);
  Settle();
  EXPECT_EQ(Text(), "你回到了宿舍。");
  EXPECT_EQ(Ids(Gm().CurrentPlayEventList), (std::vector<int>{500})) << "option 2 inserts nothing";
}

struct BranchCase {
  const char* name;
  std::string candidates;
  bool rich;  // the role has 1000 coins: the requirement of line 10 holds
  std::string shown;  // empty: the event ended
};
void PrintTo(const BranchCase& c, std::ostream* os) { *os << c.name; }

const BranchCase kBranches[] = {
    {"TheLastCandidateWithoutRequirementIsTheFallback", "10|11|12", false, "C"},
    {"AHoldingRequirementAfterAFallbackWins", "11|10|12", true, "A"},
    {"NothingChosenGoesOneOnFromTheBranchsOwnStep", "10|14", false, "B"},
    {"AFailedSingleCandidateStepsFromItsIdTakenAsAPositionAndEnds", "10", false, ""},
};

class Branch : public TalkTest, public ::testing::WithParamInterface<BranchCase> {};

TEST_P(Branch, ChoosesTheFirstHoldingCandidateElseTheFallback) {
  const BranchCase& c = GetParam();
  if (c.rich) EditRole([](RoleInfo& r) { r.Coins = 1000; });
  Play({{.id = 1, .type = 2, .next = c.candidates, .text = "走到路口。"},
        {.id = 10, .text = "A", .require = "a_6:b_1000"},
        {.id = 11, .text = "B"},
        {.id = 12, .text = "C"}});
  Next();  // the branch's own text, then its choice
  Settle();
  if (c.shown.empty()) {
    EXPECT_EQ(talk(), nullptr);
  } else {
    EXPECT_EQ(Text(), c.shown);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Branch, ::testing::ValuesIn(kBranches),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TalkTest, ABranchWithoutTextChoosesAtOnce) {
  Play({{.id = 1, .type = 2, .next = "10|11"}, {.id = 10, .text = "A", .require = "a_6:b_1000"}, {.id = 11, .text = "B"}});
  Settle();
  EXPECT_EQ(Text(), "B");
}

TEST_F(TalkTest, AToastLineHidesTheDialogueAndClosingTheToastAdvancesIt) {
  Gm().isAutoPlay = true;
  Play({{.id = 1, .type = 3, .next = "1", .text = "获得了一本笔记"}, {.id = 2, .text = "第二句"}});
  // Just past one auto-play tick: the toast line has been reached, but the toast has no text yet.
  h.RunFor(0.15);
  EXPECT_FALSE(Gm().isAutoPlay) << "a toast line switches auto-play off";
  EXPECT_TRUE(talk()->hidden());
  EXPECT_EQ(ui.Text("UIRoot/Pop/PanelToast/bg/TxtTip"), "");
  h.RunFor(1.2);
  EXPECT_EQ(ui.Text("UIRoot/Pop/PanelToast/bg/TxtTip"), "获得了一本笔记");
  // Closing the toast both shows the dialogue again and advances it; there is no tap on the
  // dialogue itself.
  ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelToast/mask"));
  EXPECT_FALSE(talk()->hidden());
  Settle();
  EXPECT_EQ(Text(), "第二句");
}

// ---------------------------------------------------------------- closing

struct CloseCase {
  const char* name;
  int eventId = 500;
  int point = 0;
  int turn = 1;
  // Puts a lesson result into the GameManager before the event plays, which changes the closing
  // sequence.
  bool lesson = false;
  std::string addEvent;
  // The expected order after filtering; a name the test doesn't filter for can't appear here.
  std::vector<std::string> sends;
};
void PrintTo(const CloseCase& c, std::ostream* os) { *os << c.name; }

// Read each row against NormalEnd. A pending lesson adds UI 3005 and EventCheckClassStatue and
// leaves out the button update and the done message. An activity launch ends with its own message
// and sends neither the default background nor the done message, nor a return to the map although
// its place is 23. Without the launch, place 23 in turn 1 does add EventReturnMap, while place 68
// in turn 22 does not.
const CloseCase kCloses[] = {
    {"NormalEnd", 500, 0, 1, false, "",
     {"EventUpdateButtonState", "EventBgChange{default}", "UI 3011", "UI 3025", "EventCheckHaveDone"}},
    {"WithALessonResultPending", 500, 0, 1, true, "",
     {"EventBgChange{default}", "UI 3011", "UI 3005", "EventCheckClassStatue", "UI 3025"}},
    {"AnActivityLaunch", 500, 23, 1, false, "x_26:y_7",
     {"EventUpdateButtonState", "UI 3025", "EventCheckSystem{7}"}},
    {"AMapPlaceInATermTurn", 500, 23, 1, false, "",
     {"EventUpdateButtonState", "EventBgChange{default}", "UI 3011", "EventReturnMap", "UI 3025", "EventCheckHaveDone"}},
    {"AMapPlaceInASummerTurn", 500, 68, 22, false, "",
     {"EventUpdateButtonState", "EventBgChange{default}", "UI 3011", "UI 3025", "EventCheckHaveDone"}},
    {"TheDeliveryTalk", 14013, 0, 1, false, "",
     {"EventUpdateButtonState", "EventBgChange{default}", "UI 3011", "EventCheckShare", "UI 3025", "EventCheckHaveDone"}},
    {"BackFromTheMap", 14020, 0, 1, false, "",
     {"EventUpdateButtonState", "EventBgChange{default}", "UI 3011", "UI 3016", "UI 3025", "EventCheckHaveDone"}},
};

class CloseOrder : public TalkTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseOrder, SendsInTheOrderOfTheClosingProcedure) {
  const CloseCase& c = GetParam();
  // The turn is saved before the event plays, since the choice between term and summer behaviour
  // is read from the role.
  EditRole([&](RoleInfo& r) { r.CurrentTurn = c.turn; });
  if (c.lesson) Gm().classEndData = PanelClassEndData{};
  Play({{.id = 1, .text = "结束了。", .addEvent = c.addEvent}}, c.eventId, 1, c.point);
  Settle();
  // The take-away outcome of the delivery talk: no spill, and no dish, so nothing follows.
  DrawScript draws(c.eventId == 14013 ? std::vector<Draw>{{0, 100, 50}, {0, 100, 50}} : std::vector<Draw>{});
  // Drops what opening and typing sent, so the comparison starts with the closing tap.
  recorder.Take();
  ASSERT_TRUE(Tap());
  // Sends outside this list are ignored, so the test fixes the order among these names and says
  // nothing of others. A new message in the closing procedure has to be added here to be checked.
  EXPECT_EQ(recorder.Take({"EventUpdateButtonState", "EventBgChange{default}", "UI 3011", "UI 3005",
                           "EventCheckClassStatue", "EventReturnMap", "EventCheckShare", "UI 3016", "UI 3025",
                           "EventCheckSystem{7}", "EventCheckHaveDone"}),
            c.sends);
  EXPECT_EQ(talk(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Table, CloseOrder, ::testing::ValuesIn(kCloses),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TalkTest, AnEventOfTheProposalListCountsForTheQuestWhenItCloses) {
  // Replaces the quest list with a single quest, which is why the check below can use index 0.
  ToolsUtil::SaveData(K::save_keyDayTaskInfo, std::vector<DayTaskInfo>{{.taskId = DayTaskType::TaoHuaYun}});
  // 19004 is an event id that counts for this quest; the default id 500 would not show the link.
  Play({{.id = 1, .text = "有人向你表白了。"}}, 19004);
  Next();
  const auto quests = ToolsUtil::LoadData<std::vector<DayTaskInfo>>(K::save_keyDayTaskInfo);
  EXPECT_EQ(quests.at(0).taskPro, 1);
}

struct SaveCase {
  const char* name;
  int eventId;
  int repeat;
  // Written to both lists before the event plays.
  std::vector<int> before;
  std::vector<int> stages, allDone;
};
void PrintTo(const SaveCase& c, std::ostream* os) { *os << c.name; }

// Flag 0 records the event in both lists, while 1 and 2 leave it out of the stages and keep it in
// the done log. Event 12001 reaches neither list even with flag 0. When 500 is already in both
// lists they stay at {500} rather than growing to {500, 500}.
const SaveCase kSaves[] = {
    {"OnceOnlyGoesToBothLists", 500, 0, {}, {500}, {500}},
    {"RepeatableOnlyToTheDoneLog", 500, 1, {}, {}, {500}},
    {"NeverRepeatableIsNotAStageEither", 500, 2, {}, {}, {500}},
    {"AnEventItsActivityRecordsGoesToNeither", 12001, 0, {}, {}, {}},
    {"AnIdAlreadyThereIsNotAddedTwice", 500, 0, {500}, {500}, {500}},
};

class SaveEventCase : public TalkTest, public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveEventCase, RecordsTheEventByItsRepeatFlag) {
  const SaveCase& c = GetParam();
  // Both lists are written for each case, so an empty expectation rests on a list known to have
  // started empty.
  ToolsUtil::SaveData(K::save_keyHaveDoneStage, c.before);
  ToolsUtil::SaveData(K::save_keyEventAllDone, c.before);
  Play({{.id = 1, .text = "一件事"}}, c.eventId, c.repeat);
  Next();
  EXPECT_EQ(Saved(K::save_keyHaveDoneStage), c.stages);
  EXPECT_EQ(Saved(K::save_keyEventAllDone), c.allDone);
}

INSTANTIATE_TEST_SUITE_P(Table, SaveEventCase, ::testing::ValuesIn(kSaves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TalkTest, AnEndingSequencePlaysEveryEndingThenFinishesTheRole) {
  EventEndAllData a, b;
  a.ReadData("80001,学术之路,10,,0,9,学霸");
  b.ReadData("81001,平凡人生,10,,0,9,平凡");
  const std::vector<EventConfigData> lines = {Line(80001, {.text = "你成为了一名学者。"}),
                                              Line(81001, {.text = "你过上了平凡的生活。"})};
  // Calls the service directly instead of Play, because an ending sequence has its own entry point
  // and its own rows. The two endings form one queue.
  service->OnCheckEndEventTalk({a, b}, lines, {a, b});
  ASSERT_NE(talk(), nullptr);
  EXPECT_TRUE(talk()->isEndData());
  // The first ending has a single line, so one advance finishes it and opens the second.
  Next();
  ASSERT_NE(talk(), nullptr) << "the next ending plays in a new dialogue";
  Settle();
  EXPECT_EQ(Text(), "你过上了平凡的生活。");
  // The tap that ends the last ending also finishes the role: both endings are recorded, isEnd is
  // set and the pass count is stored before the tap returns.
  ASSERT_TRUE(Tap());
  EXPECT_EQ(Saved(K::save_keyHaveDoneStage), (std::vector<int>{80001, 81001}));
  EXPECT_EQ(Saved(K::save_keyEventAllDone), (std::vector<int>{80001, 81001}));
  EXPECT_TRUE(Role().isEnd);
  EXPECT_EQ(ToolsUtil::LoadCommonOr<int>("save_keyPassCount1", 0), 2) << "a slot without a count stores 2";
  // The fixture plays slot 1, and this is where its number must be kept.
  EXPECT_EQ(Gm().tempRoleId, 1);
  EXPECT_EQ(talk(), nullptr);
}

TEST_F(TalkTest, ACloseThatStartsANewQueueOpensOneNewDialogueOnlyOnce) {
  for (int id : {14015, 14016, 14017}) AddEvent(id, {{.text = "外卖到了：" + std::to_string(id)}});
  // Gives all three follow-up events the same trigger place, so the place alone doesn't decide
  // between them.
  for (auto& e : Gm().event_D_Data) e.triggerPoint = 12;
  FoodDetailData dish;
  dish.ID = 7;
  dish.possibility = 100;
  // Dish 7 is in the table and is also the current food, so the delivery has an outcome to play.
  // In the CloseOrder case nothing follows because there is no dish.
  Gm().foodDetailData = {dish};
  Gm().CurrentFoodId = 7;
  Play({{.text = "外卖小哥来了。"}}, 14013);
  Settle();
  // Scripted just before the tap, since both draws are made during the close. The second one
  // returns 0, the lowest value, against the dish's possibility of 100.
  DrawScript draws({{0, 100, 50}, {0, 100, 0}});
  recorder.Take();
  ASSERT_TRUE(Tap());
  const auto sends = recorder.Take({"UI 3010", "EventCheckHaveDone"});
  EXPECT_EQ(sends, (std::vector<std::string>{"EventCheckHaveDone", "UI 3010", "EventCheckHaveDone"}))
      << "the new queue opens a dialogue inside the close; the old one's done message only shows it";
  ASSERT_NE(talk(), nullptr);
  // The new queue has replaced the old one: 14013 is gone and one of the three candidates is in.
  EXPECT_EQ(Ids(Gm().CurrentPlayEventList), (std::vector<int>{14015}));
  Settle();
  EXPECT_EQ(Text(), "外卖到了：14015");
}

TEST_F(TalkTest, ATripThatRunsOutOfWaterLeadsToItsFailureOnceWhenADialogueCloses) {
  Gm().event_MSummerDG_Data = {EventRow("31039,失败,100,1,,0,92,0,0,0")};
  Gm().event_MSummerDG_Config = {Line(31039, {.text = "你们没能坚持下去。"})};
  EditRole([](RoleInfo& r) { r.CurrentTurn = 47; });
  ToolsUtil::SaveData(K::save_keySumerrDuJiaStatue, true);
  // Only KouKe is at 0; the other two values stay at 50, so the failure can have no other cause
  // among them.
  ToolsUtil::SaveData(K::save_keySumerrLvYou, SummerLVData{.JingShen = 50, .KouKe = 0, .JiE = 50});
  Play({{.text = "口好渴。"}});
  Next();
  ASSERT_NE(talk(), nullptr);
  Settle();
  EXPECT_EQ(Text(), "你们没能坚持下去。");
  // KouKe is still 0 when the failure event closes, so the condition holds again. The done log is
  // what keeps 31039 from starting a second time.
  Next();
  EXPECT_EQ(talk(), nullptr) << "31039 is in the done log now";
  EXPECT_EQ(Saved(K::save_keyEventAllDone), (std::vector<int>{500, 31039}));
}

TEST_F(TalkTest, AnEndingLaunchedOnTheFirstLineSendsNoHideAfterItsClose) {
  // The launch sits on the first line and so runs while the dialogue is still opening. The order
  // to rule out is a late UI 3010 from that opening arriving after the close has sent UI 3011.
  Play({{.id = 1, .next = "1", .text = "结局", .addEvent = "x_37:y_80035"}, {.id = 2, .text = "之后"}});
  const auto bar = recorder.Take({"UI 3010", "UI 3011"});
  // Close, then the ending (not built yet) lets the story go on in a new dialogue, which hides the bar.
  EXPECT_EQ(bar, (std::vector<std::string>{"UI 3011", "UI 3011", "UI 3010"}));
  EXPECT_TRUE(Saved(K::save_keyEventAllDone).empty()) << "an ending launch does not record its event";
}

// ---------------------------------------------------------------- auto-play

TEST_F(TalkTest, AutoPlayShowsEachLineATenthOfASecondAfterTheLastAndIgnoresTaps) {
  // Set before Play, so the dialogue opens without text and leaves the first line to the first
  // tick.
  Gm().isAutoPlay = true;
  Play({{.id = 1, .next = "1", .text = "一"},
        {.id = 2, .next = "2", .text = "二"},
        {.id = 3, .next = "3", .text = "三"},
        {.id = 4, .type = 1, .next = "1|2", .text = "好|不好"}});
  EXPECT_TRUE(talk()->isOpen());
  EXPECT_EQ(Text(), "") << "the first line waits for the first tick";
  h.RunFor(0.1);
  EXPECT_EQ(Text(), "一");
  // Passes in both acceptable cases: the tap isn't delivered at all, or it is delivered and the
  // text doesn't change.
  EXPECT_FALSE(Tap() && Text() != "一") << "taps are ignored";
  h.RunFor(0.1);
  EXPECT_EQ(Text(), "二");
  // Two ticks: the third line, then the choice, which is reached 0.4 seconds after opening.
  h.RunFor(0.2);
  EXPECT_TRUE(ui.IsActive(OptionPath(1))) << "the choice line";
  EXPECT_FALSE(Gm().isAutoPlay) << "a choice switches auto-play off";
}

TEST_F(TalkTest, AutoPlayCarriesOverToTheNextDialogue) {
  Play({{.id = 1, .text = "一"}});
  ASSERT_TRUE(ui.Tap(kToggle));
  EXPECT_TRUE(Gm().isAutoPlay);
  // Long enough for two ticks, which covers showing the line and ending the event.
  h.RunFor(0.25);
  EXPECT_EQ(talk(), nullptr) << "auto-play ended the event";
  // The first panel is gone, so the flag can only have survived in the GameManager, and the new
  // dialogue starts from it.
  Play({{.id = 1, .text = "下一段"}}, 501);
  EXPECT_TRUE(Gm().isAutoPlay);
  h.RunFor(0.1);
  EXPECT_EQ(Text(), "下一段");
}

TEST_F(TalkTest, AutoPlayWaitsWhileTheDialogueIsHiddenAndGoesOnWhenShown) {
  Gm().isAutoPlay = true;
  Play({{.id = 1, .next = "1", .text = "一"}, {.id = 2, .next = "2", .text = "二"}, {.id = 3, .text = "三"}});
  h.RunFor(0.1);
  panels().SendUIMessage(UIEventID::HideTalkAll);
  // Ten ticks' worth of time must pass without an advance, and the flag must stay set so that play
  // resumes by itself.
  h.RunFor(1);
  EXPECT_EQ(Text(), "一");
  EXPECT_TRUE(Gm().isAutoPlay);
  panels().SendUIMessage(UIEventID::ShowTalkAll);
  h.RunFor(0.1);
  EXPECT_EQ(Text(), "二");
}

TEST_F(TalkTest, ToastClosedAdvancesEvenDuringAutoPlay) {
  Gm().isAutoPlay = true;
  Play({{.id = 1, .next = "1", .text = "一"}, {.id = 2, .text = "二"}});
  h.RunFor(0.1);
  // No time passes between this message and the check, so the advance comes from the message and
  // not from a tick.
  panels().SendUIMessage(UIEventID::ShowTalkAllAndClick);
  EXPECT_EQ(Text(), "二");
}

// ---------------------------------------------------------------- tables that break the rules

TEST_F(TalkTest, AnEventWithoutLinesEndsAtOnceAndIsMarkedDone) {
  // Flag 0 makes 501 an event for the stage list, which is how the test sees that it was marked
  // done.
  EventCommonData empty = AddEvent(501, {}, 0);
  EventCommonData next = AddEvent(502, {{.text = "下一件事"}});
  ::testing::internal::CaptureStderr();
  // Both events go in as one queue, so an event without lines must not hold up the one behind it.
  service->OnCheckEventTalk({empty, next}, Gm().event_D_Config, Gm().event_D_Data, 3, 0);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("event 501"), std::string::npos);
  EXPECT_EQ(Saved(K::save_keyHaveDoneStage), (std::vector<int>{501}));
  Settle();
  EXPECT_EQ(Text(), "下一件事");
}

struct BrokenCase {
  const char* name;
  std::vector<LineSpec> lines;
  std::string log;
  std::string shown;  // after one advance; empty: the event ended
  // Cases whose log line is written while the dialogue opens use 0, so that their first line is
  // still on show for the check.
  int taps = 1;
};
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// "下一句" is no number, so play moves one row on. In the braces {0} is a known placeholder and
// becomes the name, while {名字} and {18} stay as written. The textless branch names its own id 1
// and would choose itself for ever, so the event is ended. Position 7 with two lines also ends it.
const BrokenCase kBroken[] = {
    {"ANonNumericNextIdGoesOneOn", {{.id = 1, .next = "下一句", .text = "一"}, {.id = 2, .text = "二"}},
     "event 500 line 1: next line \"下一句\" is not a number", "二"},
    {"BracesThatAreNoPlaceholderShowAsWritten", {{.id = 1, .text = "{名字}和{0}和{18}"}},
     "event 500 line 1: braces", "{名字}和林小满和{18}", 0},
    {"AMissingNameRowShowsNoName", {{.id = 1, .text = "谁？", .character = 777}},
     "event 500 line 1: speaker 777 has no name row", "谁？", 0},
    {"ACircleOfTextlessBranchesEndsTheEvent", {{.id = 1, .type = 2, .next = "1"}, {.id = 2, .text = "二"}},
     "lead round in a circle", "", 0},
    {"ACursorOutsideTheLinesEndsTheEvent", {{.id = 1, .next = "7", .text = "一"}, {.id = 2, .text = "二"}},
     "line position 7 is outside its 2 lines", ""},
};

class BrokenTable : public TalkTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTable, PlaysOnWithALogLineNamingEventAndLine) {
  const BrokenCase& c = GetParam();
  ::testing::internal::CaptureStderr();
  // The capture is already running at this point, because several cases write their log line
  // during opening.
  Play(c.lines);
  for (int i = 0; i < c.taps; ++i) Next();
  Settle();
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find(c.log), std::string::npos) << log;
  if (c.shown.empty()) {
    EXPECT_EQ(talk(), nullptr);
  } else {
    EXPECT_EQ(Text(), c.shown);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, BrokenTable, ::testing::ValuesIn(kBroken),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TalkTest, TheRestaurantSettlementResumesAHiddenDialogueAtItsSeventhLineOrClosesIt) {
  std::vector<LineSpec> lines;
  // Each next cell holds the position of the following row: the first line has "1", the seventh
  // "7". A normal advance from the first line would therefore show the second, not the seventh.
  for (int i = 0; i < 8; ++i)
    lines.push_back({.id = i + 1, .next = std::to_string(i + 1), .text = "第" + std::to_string(i + 1) + "句"});
  Play(lines);
  panels().SendUIMessage(UIEventID::HideTalkAll);
  // Sent while the first line is current, so reaching the seventh shows a jump to a fixed place
  // and not a single step.
  panels().SendUIMessage(UIEventID::JuBaoEventC);
  EXPECT_FALSE(talk()->hidden());
  Settle();
  EXPECT_EQ(Text(), "第7句");
  panels().SendUIMessage(UIEventID::CloseTalk);
  EXPECT_EQ(talk(), nullptr);
}

}  // namespace
}  // namespace Veltric::testing

namespace Veltric::testing {
namespace {

struct PortraitCase {
  const char* name;
  int character, face, position;
  std::vector<int> skins;
  // The expected state of each sprite object. A face value is checked only when the body on its
  // side is expected.
  bool leftBody, leftFace, rightBody, rightFace;
};
void PrintTo(const PortraitCase& c, std::ostream* os) { *os << c.name; }

// Position 0 shows the left side, 1 the right and 2 neither. Face 5 has no picture, so the face
// alone is hidden and the body stays. With skin 101 unlocked the skin's own picture is looked for,
// and as none is found the body goes too, with no return to the ordinary portrait. Character 555
// has a name row that points to a picture that doesn't exist.
const PortraitCase kPortraits[] = {
    {"ALeftSpeaker", 101, 0, 0, {}, true, true, false, false},
    {"ARightSpeaker", 101, 1, 1, {}, false, false, true, true},
    {"AnyOtherPositionShowsNoBody", 101, 0, 2, {}, false, false, false, false},
    {"ANameRowWithoutPortrait", 900, 0, 0, {}, false, false, false, false},
    {"AMissingFaceIsHidden", 101, 5, 0, {}, true, false, false, false},
    {"AnUnlockedSkinLooksForItsOwnPicture", 101, 0, 0, {101}, false, false, false, false},
    {"AMissingBodyHidesTheBody", 555, 0, 0, {}, false, false, false, false},
};

class Portrait : public TalkTest, public ::testing::WithParamInterface<PortraitCase> {};

TEST_P(Portrait, ShowsTheSpeakersSideWithTheSpritesThatExist) {
  const PortraitCase& c = GetParam();
  NameListData stranger;
  // A row with a portrait entry but no matching sprite, unlike character 900, whose row has no
  // portrait at all.
  stranger.ReadData("555,陌生人,555");
  Gm().nameListData.push_back(stranger);
  // Saved before Play, because the sprites are chosen when the line is shown.
  if (!c.skins.empty()) ToolsUtil::SaveCommon(K::save_keySkinList, c.skins);
  Play({{.id = 1, .text = "你好", .character = c.character, .position = c.position, .face = c.face}});
  const std::string content = std::string(kTalk) + "/GoContent/";
  // Reads the object's own flag, which doesn't reflect a hidden parent. A face may be active under
  // a hidden body, hence the conditions further down.
  auto self = [&](const std::string& path) { return h.Find(content + path)->activeSelf(); };
  EXPECT_EQ(self("SprLeftRole"), c.leftBody);
  EXPECT_EQ(self("SprRightRole"), c.rightBody);
  // A face shows only on its body.
  if (c.leftBody) {
    EXPECT_EQ(self("SprLeftRole/SprLeftFace"), c.leftFace);
  }
  if (c.rightBody) {
    EXPECT_EQ(self("SprRightRole/SprRightFace"), c.rightFace);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, Portrait, ::testing::ValuesIn(kPortraits),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Veltric::testing
