/*
 * Checks two outcomes that depend on rolls and on the role's talents. CheckStatueEvent turns a
 * skipped lesson, the role's meters and the statuses already held into events from event_O;
 * EventCheckShare decides how a food delivery ends, with events from event_D or the meal result
 * panel. Both tables script their draws before the trigger and compare the draws made as well as
 * the queue. A talent counts through two places that must agree: its id in the role and its value
 * in Gm().talentList.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/state/StatuesType.h"
#include "campus/food/PanelFoodEnd.h"
#include "tests/turnloop/StoryTestSupport.h"

namespace Veltric::testing {
namespace {

struct StatusCase {
  const char* name;
  bool skipped = false;
  int fatigue = 0, pressure = 0, motivation = 50;
  // Status number to turns left. Holding one changes which event a check picks, as pressure 100
  // gives 23007 alone but 23008 with XiaoChen.
  std::map<int, int> statuses;
  // Talent id and value. Values may be fractions, so sums need rounding when they become turns.
  std::vector<std::pair<int, float>> talents;
  std::vector<Draw> draws;
  std::vector<int> queue;  // in event_O table order
  int illnessAfter = -1;   // remaining turns of status 2 afterwards; -1: not held
};

void PrintTo(const StatusCase& c, std::ostream* os) { *os << c.name; }

// Limits are inclusive: a skipped lesson is caught on 30 and not on 31. Talents of 5 and 2.5 raise
// that to 37.5, so 37 is caught. For an illness, talents of 1.5 and 1 add 2.5, rounded up to 3, so
// 2 turns become 5 even when the roll of 99 queues no event. Pressure and motivation make no roll.
// When everything applies, the only two draws are those for the lesson and the illness.
const StatusCase kStatusCases[] = {
    {"NothingWrongQueuesNothing", false, 0, 0, 50, {}, {}, {}, {}},
    {"ASkippedLessonIsCaughtWithinThirtyPercent", true, 0, 0, 50, {}, {}, {{0, 100, 30}}, {23001}},
    {"ASkippedLessonEscapesAboveThirty", true, 0, 0, 50, {}, {}, {{0, 100, 31}}, {}},
    {"SkippingTalentsRaiseTheChance", true, 0, 0, 50, {}, {{52, 5}, {53, 2.5f}}, {{0, 100, 37}}, {23001}},
    {"ASkipWhileCalledOutBefore", true, 0, 0, 50, {{StatuesType::DianMIng, 2}}, {}, {{0, 100, 0}}, {23002}},
    {"ASkipWhileWatched", true, 0, 0, 50, {{StatuesType::ZhuShi, 2}}, {}, {{0, 100, 0}}, {23003}},
    {"ExhaustionMakesIllWithinEightyPercent", false, 100, 0, 50, {}, {}, {{0, 100, 80}}, {23004}},
    {"ExhaustionSparesAboveEighty", false, 100, 0, 50, {}, {}, {{0, 100, 81}}, {}},
    {"AnIllnessGrowsByTheTalentsRoundedUpWhateverTheRoll", false, 100, 0, 50, {{StatuesType::ShengBing, 2}},
     {{4, 1.5f}, {5, 1}}, {{0, 100, 99}}, {}, 5},
    {"AnIllRoleGetsWorse", false, 100, 0, 50, {{StatuesType::ShengBing, 1}}, {{4, 1.5f}, {5, 1}}, {{0, 100, 0}},
     {23005}, 4},
    {"ASeriouslyIllRole", false, 100, 0, 50, {{StatuesType::ZHongBing, 3}}, {}, {{0, 100, 0}}, {23006}},
    {"Pressure", false, 0, 100, 50, {}, {}, {}, {23007}},
    {"PressureWhileLowAlready", false, 0, 100, 50, {{StatuesType::XiaoChen, 1}}, {}, {}, {23008}},
    {"PressureWhileDepressed", false, 0, 100, 50, {{StatuesType::JuSang, 1}}, {}, {}, {23009}},
    {"NoMotivation", false, 0, 0, 0, {}, {}, {}, {23010}},
    {"NoMotivationWhileLacking", false, 0, 0, 0, {{StatuesType::DongLiBuZu, 1}}, {}, {}, {23011}},
    {"NoMotivationWhileTired", false, 0, 0, 0, {{StatuesType::YanXue, 1}}, {}, {}, {23012}},
    {"FullMotivation", false, 0, 0, 100, {}, {}, {}, {23013}},
    {"EverythingAtOnceQueuesInTableOrder", true, 100, 100, 100, {}, {}, {{0, 100, 0}, {0, 100, 0}},
     {23013, 23007, 23004, 23001}},
};

class StatusCheck : public StoryTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusCheck, QueuesTheStatusEventsOfTheTurn) {
  const StatusCase& c = GetParam();
  // Table order differs from the order of the checks.
  for (int id : {23013, 23012, 23011, 23010, 23009, 23008, 23007, 23006, 23005, 23004, 23003, 23002, 23001}) {
    // The rows are not main events, yet several can be queued together: status events are not
    // narrowed to one by weight.
    Gm().event_O_Data.push_back(EventRow(std::to_string(id) + ",状态,100,1,,0,92,0,1,0"));
    Gm().event_O_Config.push_back(Say(id, 1, "状态事件"));
  }
  EditRole([&](RoleInfo& r) {
    r.GameTypeStaues = 6;
    r.Fatigue = c.fatigue;
    r.Pressure = c.pressure;
    r.Motivation = c.motivation;
    // The role stores only the ids; the loop below supplies the values.
    for (auto [id, value] : c.talents) r.TeZiList.push_back(id);
  });
  for (auto [id, value] : c.talents) {
    TalentData t;
    t.ID = id;
    t.values = value;
    Gm().talentList.push_back(t);
  }
  ToolsUtil::SaveData(K::save_keyPlayerTaoKe, c.skipped);
  // An empty map is not saved, so these cases also run with no status entry in the save at all.
  if (!c.statuses.empty()) ToolsUtil::SaveData(K::save_keyPlayerStatues, c.statuses);
  DrawScript script(c.draws);

  service->CheckStatueEvent(6);

  EXPECT_EQ(script.made(), script.expected());
  // The flag is set whether or not an event was queued, which keeps the check to one per turn.
  EXPECT_TRUE(ToolsUtil::LoadData<bool>(K::save_keyTurnCheckStatues));
  if (c.queue.empty()) {
    EXPECT_EQ(talk(), nullptr);
    // With nothing to play the role goes from phase 6 straight to free time.
    EXPECT_EQ(Role().GameTypeStaues, 3);
  } else {
    EXPECT_EQ(Ids(Gm().CurrentPlayEventList), c.queue);
  }
  const auto statuses = ToolsUtil::LoadDataOr<std::map<int, int>>(K::save_keyPlayerStatues, {});
  if (c.illnessAfter >= 0) {
    EXPECT_EQ(statuses.at(StatuesType::ShengBing), c.illnessAfter);
  }
  // The update is sent once when an illness grows and not otherwise, even if other statuses are
  // held.
  EXPECT_EQ(std::ranges::count(recorder.Take(), "EventUpdatePlayerState"), c.illnessAfter >= 0 ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Table, StatusCheck, ::testing::ValuesIn(kStatusCases),
                         [](const auto& info) { return std::string(info.param.name); });

// No draws are scripted, so the map must stay absent whichever way the illness roll falls.
TEST_F(StoryTest, TheFatigueCheckCreatesNoStatusMapWhenNoneExists) {
  EditRole([](RoleInfo& r) { r.Fatigue = 120; });
  service->CheckStatueEvent(6);
  EXPECT_FALSE(ToolsUtil::IsExist(K::save_keyPlayerStatues));
}

// ---------------------------------------------------------------- take-away

struct TakeAwayCase {
  const char* name;
  int turn;
  int dish;  // GameManager.CurrentFoodId; 7 has possibility 60
  bool lucky = false;  // talent 70 (value 50)
  std::vector<Draw> draws;
  std::vector<int> queue;
  // True when a failed delivery has a known dish to show in PanelFoodEnd.
  bool mealResult = false;
};

void PrintTo(const TakeAwayCase& c, std::ostream* os) { *os << c.name; }

// A term turn rolls for a spill first: 10 spills, 11 does not. The next roll is held against the
// dish's possibility, so 60 passes and 61 fails. Passing gives 14015, or 14016 and 14017 after a
// spill; failing queues nothing, spill included. Talent 70 scales the chance to 60 * 50 / 100 =
// 30, so 30 passes and 31 fails. Dish 99 is not in the list and counts as chance 0, which a roll
// of 0 still meets.
const TakeAwayCase kTakeAway[] = {
    {"SpiltAndLateInATermTurn", 5, 7, false, {{0, 100, 10}, {0, 100, 60}}, {14016, 14017}},
    {"OnTimeWhenNothingSpilt", 5, 7, false, {{0, 100, 11}, {0, 100, 0}}, {14015}},
    {"FailureOpensTheMealResultAndDropsTheSpill", 5, 7, false, {{0, 100, 3}, {0, 100, 61}}, {}, true},
    {"AVacationTurnHasNoSpillRoll", 22, 7, false, {{0, 100, 60}}, {14015}},
    {"TalentSeventyScalesTheChance", 22, 7, true, {{0, 100, 31}}, {}, true},
    {"TalentSeventyScaledChanceStillHolds", 22, 7, true, {{0, 100, 30}}, {14015}},
    {"NoDishRollsChanceZeroAndShowsNothingOnFailure", 22, 99, false, {{0, 100, 1}}, {}},
    {"NoDishStillHoldsOnARollOfZero", 22, 99, false, {{0, 100, 0}}, {14015}},
};

class TakeAway : public StoryTest, public ::testing::WithParamInterface<TakeAwayCase> {};

TEST_P(TakeAway, TheDeliveryOutcome) {
  const TakeAwayCase& c = GetParam();
  for (int id : {14013, 14015, 14016, 14017}) {
    // 14013 sits at point 0 while the others are at 12, and no case expects it in the queue.
    Gm().event_D_Data.push_back(EventRow(std::to_string(id) + ",外卖,100,1,,0,92,0,1," + (id == 14013 ? "0" : "12")));
    Gm().event_D_Config.push_back(Say(id, 1, "外卖"));
  }
  FoodDetailData dish;
  dish.ID = 7;
  dish.possibility = 60;
  Gm().foodDetailData.push_back(dish);
  // Only dish 7 was added, so 99 finds no entry.
  Gm().CurrentFoodId = c.dish;
  if (c.lucky) {
    TalentData t;
    t.ID = 70;
    t.values = 50;
    Gm().talentList.push_back(t);
  }
  EditRole([&](RoleInfo& r) {
    r.CurrentTurn = c.turn;
    r.GameTypeStaues = 3;
    if (c.lucky) r.TeZiList.push_back(70);
  });
  DrawScript script(c.draws);
  ::testing::internal::CaptureStderr();

  // The draws are scripted by now, as the delivery is decided while this message is being handled.
  h.app().bus().Send(EventCheckShare{});

  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(script.made(), script.expected());
  EXPECT_EQ(Ids(Gm().CurrentPlayEventList), c.queue);
  // A dialogue is open exactly when something was queued; a failure with an unknown dish opens
  // neither dialogue nor panel.
  EXPECT_EQ(talk() != nullptr, !c.queue.empty());
  EXPECT_EQ(panels().IsOpen<PanelFoodEnd>(), c.mealResult) << log;
  if (!c.queue.empty()) {
    // Delivery events play as part of free time, so the phase noted for the queue is 3.
    EXPECT_EQ(Gm().GameStatues, 3);
  }
}

INSTANTIATE_TEST_SUITE_P(Table, TakeAway, ::testing::ValuesIn(kTakeAway),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Veltric::testing
