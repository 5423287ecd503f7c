/*
 * Checks how an ending is chosen and what playing it does to the role, the unlock list and the
 * open panels. The results are turned into a level, the level and the row's requirements narrow
 * the table, and a weighted draw picks among what is left. Graduation runs this for a career and a
 * life ending in turn, while a forced ending goes straight to its id. The later tests open the
 * panel itself and follow the ending into its dialogue or into the error alert, whose closing
 * decides how the role goes on.
 */
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "core/tables/TableReadError.h"
#include "core/ui/PanelAlert.h"
#include "tests/turnloop/ending/EndingFixture.h"

namespace Veltric::testing {
namespace {

// Builds a row through the table parser. The columns are id, name, weight, requirement, lowest
// level, highest level and intro; an empty requirement holds for everyone.
EventEndAllData Ending(int id, int weight, int level, int levelMax, const std::string& require = "") {
  EventEndAllData e;
  e.ReadData(std::to_string(id) + ",结局" + std::to_string(id) + "," + std::to_string(weight) + "," + require + "," +
             std::to_string(level) + "," + std::to_string(levelMax) + ",介绍");
  return e;
}

struct LevelCase {
  const char* name;
  std::vector<int> scores;
  int level;
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.name; }

class EndingLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(EndingLevel, CountsEachResultByItsScore) {
  std::vector<FinalTestScore> results;
  for (int s : GetParam().scores) results.push_back({.scores = s});
  EXPECT_EQ(PanelGameEnd::CheckLevel(results), GetParam().level);
}

// A result above 200 adds 1 and one above 520 adds 2, so 150, 300 and 600 give 0 + 1 + 2 = 3. A
// negative score adds 0 and doesn't lower the level.
INSTANTIATE_TEST_SUITE_P(PanelGameEnd, EndingLevel,
                         ::testing::Values(LevelCase{"NoResults", {}, 0}, LevelCase{"LowMiddleHigh", {150, 300, 600}, 3},
                                           LevelCase{"Score200AddsNothing", {200}, 0}, LevelCase{"Score201AddsOne", {201}, 1},
                                           LevelCase{"Score520AddsOne", {520}, 1}, LevelCase{"Score521AddsTwo", {521}, 2},
                                           LevelCase{"NegativeAddsNothing", {-5}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// A table, a level, the scripted draws and the id expected; an empty optional means that no ending
// is found. Each draw is the lower bound, the upper bound and the value handed back.
struct PickCase {
  const char* name;
  std::vector<EventEndAllData> table;
  int level;
  std::vector<Draw> draws;  // exactly the draws the pick makes
  std::optional<int> chosen;
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class EndingPick : public EndingTest, public ::testing::WithParamInterface<PickCase> {};

TEST_P(EndingPick, DrawsOnlyWhenTheRulesNeedIt) {
  const PickCase& c = GetParam();
  // 100 coins meet the requirement b_100 exactly and miss b_500 and b_1000, which is what the two
  // requirement cases build on.
  EditRole([](RoleInfo& r) { r.Coins = 100; });
  DrawScript draws(c.draws);
  const std::optional<EventEndAllData> picked = PanelGameEnd::GetCanPlayData(c.table, c.level);
  // Compares the draws made with the script, so an unneeded draw fails the case even when the
  // right ending comes out.
  EXPECT_EQ(draws.made(), draws.expected());
  // Must stop the test on a mismatch, because the next step dereferences the expected id.
  ASSERT_EQ(picked.has_value(), c.chosen.has_value());
  if (picked) {
    EXPECT_EQ(picked->eventID, *c.chosen);
  }
}

INSTANTIATE_TEST_SUITE_P(
    PanelGameEnd, EndingPick,
    ::testing::Values(
        PickCase{"WeightsZeroFiveFiveDrawLow", {Ending(1, 0, 0, 9), Ending(2, 5, 0, 9), Ending(3, 5, 0, 9)}, 3, {{0, 10, 4}}, 2},
        PickCase{"WeightsZeroFiveFiveDrawHigh", {Ending(1, 0, 0, 9), Ending(2, 5, 0, 9), Ending(3, 5, 0, 9)}, 3, {{0, 10, 5}}, 3},
        PickCase{"OneWeightedCandidateWithoutADraw", {Ending(1, 0, 0, 9), Ending(2, 7, 0, 9)}, 3, {}, 2},
        PickCase{"AllWeightsZeroDrawAnyCandidate", {Ending(1, 0, 0, 9), Ending(2, 0, 0, 9)}, 3, {{0, 2, 1}}, 2},
        PickCase{"OutsideTheWindowIsNoCandidate", {Ending(1, 9, 5, 9), Ending(2, 0, 0, 2), Ending(3, 4, 3, 3)}, 3, {}, 3},
        PickCase{"NoRequirementHoldsFallsBackToTheWindow",
                 {Ending(1, 9, 0, 9, "a_6:b_1000"), Ending(2, 9, 0, 9, "a_6:b_500"), Ending(3, 9, 20, 30)}, 3, {{0, 2, 1}}, 2},
        PickCase{"RequirementsKeepTheRowsThatHold", {Ending(1, 9, 0, 9, "a_6:b_1000"), Ending(2, 1, 0, 9, "a_6:b_100")}, 3, {}, 2},
        PickCase{"AnEmptyWindowGivesNothing", {Ending(1, 9, 5, 9)}, 3, {}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EndingTest, NegativeEndingWeightsAreRejectedAtLoad) {
  EventEndAllData e;
  EXPECT_THROW(e.ReadData("80001,学术,-1,,0,9,介绍"), TableReadError);
}

TEST_F(EndingTest, GraduationPlaysACareerThenALifeEndingAndUnlocksBothOnce) {
  Gm().event_End_AData = {Ending(80001, 1, 0, 9)};
  Gm().event_End_AConfig = {Say(80001, 1, "你成为了一名学者。")};
  Gm().event_End_PData = {Ending(81001, 1, 0, 9)};
  Gm().event_End_PConfig = {Say(81001, 1, "你和朋友们常常相聚。")};
  // The life ending is already unlocked, so only the career id may be appended; a second 81001
  // would mean the list takes duplicates.
  ToolsUtil::SaveCommon(K::save_keyCommonAllLockEnd, std::vector<int>{81001});
  PanelGameEnd::Open({.isNormalEnd = true, .eventId = 0});
  EXPECT_FALSE(panels().IsOpen<PanelGameEnd>()) << "it closes while it opens";
  EXPECT_EQ(Common(K::save_keyCommonAllLockEnd), (std::vector<int>{81001, 80001}));
  ASSERT_EQ(Gm().CurrentEndPlayEventList.size(), 2u);
  // The order matters: the career ending is queued before the life ending.
  EXPECT_EQ(Gm().CurrentEndPlayEventList[0].eventID, 80001);
  EXPECT_EQ(Gm().CurrentEndPlayEventList[1].eventID, 81001);
  EXPECT_EQ(Gm().CurrentConfigData.size(), 2u) << "career and life lines";
  EXPECT_EQ(Gm().CurrentEndEventData.size(), 2u);
  EXPECT_TRUE(panels().IsOpen<PanelTalk>());
}

// The career row starts at level 5, which this role doesn't reach. A missing career ending is no
// error as long as a life ending is found.
TEST_F(EndingTest, WithoutACareerRowForTheLevelOnlyTheLifeEndingPlays) {
  Gm().event_End_AData = {Ending(80001, 1, 5, 9)};
  Gm().event_End_PData = {Ending(81001, 1, 0, 9)};
  Gm().event_End_PConfig = {Say(81001, 1, "你和朋友们常常相聚。")};
  PanelGameEnd::Open({.isNormalEnd = true, .eventId = 0});
  EXPECT_EQ(Common(K::save_keyCommonAllLockEnd), (std::vector<int>{81001}));
  ASSERT_EQ(Gm().CurrentEndPlayEventList.size(), 1u);
  EXPECT_EQ(Gm().CurrentEndPlayEventList[0].eventID, 81001);
}

TEST_F(EndingTest, AForcedEndingPlaysAloneWithTheCareerLinesOnly) {
  // Row 80035 has weight 0 and the window 99 to 99, so the normal rules would pass it over. It can
  // play only because it is looked up by id.
  Gm().event_End_AData = {Ending(80001, 1, 0, 9), Ending(80035, 0, 99, 99)};
  Gm().event_End_AConfig = {Say(80001, 1, "学者。"), Say(80035, 1, "很遗憾。")};
  Gm().event_End_PData = {Ending(81001, 1, 0, 9)};
  Gm().event_End_PConfig = {Say(81001, 1, "朋友。")};
  PanelGameEnd::Open({.isNormalEnd = false, .eventId = 80035});
  ASSERT_EQ(Gm().CurrentEndPlayEventList.size(), 1u);
  EXPECT_EQ(Gm().CurrentEndPlayEventList[0].eventID, 80035);
  // Both career lines are loaded, not just the forced one, and the life line is left out.
  EXPECT_EQ(Gm().CurrentConfigData.size(), 2u);
  EXPECT_EQ(Gm().CurrentEndEventData.size(), 2u);
  EXPECT_EQ(Common(K::save_keyCommonAllLockEnd), (std::vector<int>{80035}));
  ASSERT_TRUE(PlayDialogues());
  EXPECT_TRUE(ToolsUtil::LoadRole().isEnd) << "the role is finished after its ending";
  EXPECT_TRUE(panels().IsOpen<PanelLogin>());
}

TEST_F(EndingTest, AForcedIdWithoutARowShowsTheErrorAndTheStoryGoesOn) {
  Gm().event_End_AData = {Ending(80001, 1, 0, 9)};
  ToolsUtil::SaveCommon(K::save_keyCommonAllLockEnd, std::vector<int>{80001});
  EditRole([](RoleInfo& r) { r.CurrentTurn = 40; r.GameTypeStaues = 3; });  // free time mid-run
  int continued = 0;
  // Counts only events that don't mark the end of an ending, because those are the ones that send
  // the story on.
  h.app().bus().Listen<EventCheckHaveDone>([&](const EventCheckHaveDone& e) { continued += e.isEndData ? 0 : 1; });
  PanelGameEnd::Open({.isNormalEnd = false, .eventId = 80099});
  ASSERT_NE(panels().Get<PanelAlert>(), nullptr);
  EXPECT_EQ(panels().Get<PanelAlert>()->data().str, PanelGameEnd::kNoEnding);
  EXPECT_EQ(continued, 1) << "the queue goes on as after the dialogue that launched the ending";
  EXPECT_EQ(Common(K::save_keyCommonAllLockEnd), (std::vector<int>{80001})) << "the unlock list is unchanged";
  ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelAlert/Frame/BtnSure"));
  EXPECT_FALSE(ToolsUtil::LoadRole().isEnd) << "a mid-run error does not end the role";
}

TEST_F(EndingTest, NoEndingAfterGraduationFinishesTheRoleOnceTheErrorIsClosed) {
  Gm().event_End_AData = {Ending(80001, 1, 5, 9)};
  Gm().event_End_PData = {};
  PanelGameEnd::Open({.isNormalEnd = true, .eventId = 0});
  ASSERT_NE(panels().Get<PanelAlert>(), nullptr);
  EXPECT_EQ(panels().Get<PanelAlert>()->data().str, "没找到结局Error");
  // The role is still unfinished while the alert is open. Finishing it hangs on the button, so the
  // player sees the message first.
  EXPECT_FALSE(ToolsUtil::LoadRole().isEnd);
  ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelAlert/Frame/BtnSure"));
  h.Step();
  EXPECT_TRUE(ToolsUtil::LoadRole().isEnd) << "the slot is not left waiting at turn 92";
  EXPECT_TRUE(panels().IsOpen<PanelLogin>());
}

// Id 0 stands for no id. The career row would fit the level, but without isNormalEnd the rules
// aren't applied, so the error shows and nothing is unlocked.
TEST_F(EndingTest, ARequestWithNeitherRulesNorIdChoosesNothing) {
  Gm().event_End_AData = {Ending(80001, 1, 0, 9)};
  PanelGameEnd::Open({.isNormalEnd = false, .eventId = 0});
  EXPECT_FALSE(panels().IsOpen<PanelTalk>());
  ASSERT_NE(panels().Get<PanelAlert>(), nullptr);
  EXPECT_TRUE(Common(K::save_keyCommonAllLockEnd).empty());
}

}  // namespace
}  // namespace Veltric::testing
