/*
 * Tests the evaluation of requirement cells, lists of elements such as "m_6:v_100", where 6
 * chooses the rule and 100 is the value to compare with. Most tests hand a table of cases to
 * RequirementTest::Check, which resets the save, runs the setup of a case and evaluates the same
 * cell under the full rules, the ending rules and the yes-or-no form. The last two call ToolsUtil
 * directly, for the thesis grade that evaluation stores and for filtering whole event rows.
 */
#include <gtest/gtest.h>

#include <limits>
#include <optional>

#include "academics/finalexam/FinalTestScore.h"
#include "academics/thesis/LunWenData.h"
#include "campus/summer/LiHuiData.h"
#include "campus/summer/SummerRecords.h"
#include "tests/core/TestRoles.h"
#include "tests/core/rules/RulesFixture.h"

namespace Veltric::testing {
namespace {

using Setup = std::function<void()>;
// What an evaluation gives: holds, fails, or no answer at all (a format error).
using Outcome = std::optional<bool>;
const Outcome kFormatError = std::nullopt;

// One row of a case table. The two expectations differ where the ending rules pass over a rule:
// motivation 50 on a new role fails the full rules but holds for an ending.
struct Case {
  const char* name;
  std::vector<std::string> cell;
  Setup setup;
  Outcome full;  // expected of MatchVal
  Outcome end;   // expected of EndMatchVal
};

// An error with another code than Format is reported as a test failure but still mapped to the
// format-error outcome, so the remaining cases keep running.
Outcome OutcomeOf(const engine::Result<bool>& result) {
  if (!result) {
    EXPECT_EQ(result.code(), engine::ErrorCode::Format) << result.error();
    return kFormatError;
  }
  return *result;
}

void WithRole(const std::function<void(RoleInfo&)>& edit) {
  RoleInfo role = ToolsUtil::LoadRole();
  edit(role);
  ToolsUtil::SaveRole(role);
}
// Captures key and value by copy because the returned setup runs later, inside Check, when the
// arguments of this call are gone.
template <class T>
Setup Saved(const char* key, T value) {
  return [key, value] { ToolsUtil::SaveData(key, value); };
}
ItemData_SO Item(int id) {
  ItemData_SO item;
  item.itemId = id;
  return item;
}
const Setup kNothing = [] {};

class RequirementTest : public RulesTest {
 protected:
  void Check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
      // Clears what earlier cases saved. The pass count needs a deletion of its own because a case
      // writes it with SaveCommon rather than SaveData. The setup has to come after all the
      // resets, or they would undo it.
      ToolsUtil::DeleteFileById(1);
      (void)ToolsUtil::Store().DeleteKey("save_keyPassCount1");
      ToolsUtil::SaveRole(NewRole());
      Gm().CurrentClassId = -1;
      Gm().RandomNumEvent = 0;
      c.setup();
      EXPECT_EQ(OutcomeOf(ToolsUtil::MatchVal(c.cell)), c.full) << c.name;
      EXPECT_EQ(OutcomeOf(ToolsUtil::EndMatchVal(c.cell)), c.end) << c.name << " (ending rules)";
      // The yes-or-no form reads a format error as no.
      EXPECT_EQ(ToolsUtil::isMatchVal(c.cell), c.full.value_or(false)) << c.name;
    }
  }
};

// The number picks the rule, not the letter: c_24 asks for a chosen course, while c_29 is an
// unlock that holds. Rule 27 is the negation of rule 3, so an event absent from the save fails one
// and satisfies the other. Affection ids are offset by 1000: h_1005 reads map key 5, and h_1006
// finds no key 6 and compares 0 with 1.
TEST_F(RequirementTest, RoleFieldsAndLists) {
  Check({
      {"playthrough absent counts 1", {"zm_1:v_1"}, kNothing, true, true},
      {"playthrough 2 fails on the first", {"zm_1:v_2"}, kNothing, false, false},
      {"playthrough from the shared file", {"zm_1:v_2"}, [] { ToolsUtil::SaveCommon("save_keyPassCount1", 2); }, true, true},
      {"talent owned", {"t_2:v_7"}, [] { WithRole([](RoleInfo& r) { r.TeZiList = {3, 7}; }); }, true, true},
      {"talent missing", {"t_2:v_8"}, [] { WithRole([](RoleInfo& r) { r.TeZiList = {3, 7}; }); }, false, false},
      {"done event on a new role", {"e_3:v_100"}, kNothing, false, false},
      {"not done on a new role", {"e_27:v_100"}, kNothing, true, true},
      {"done event", {"e_3:v_100"}, Saved(K::save_keyEventAllDone, std::vector<int>{100}), true, true},
      {"switch on", {"s_4:v_5"}, Saved(K::save_keySwitchOpen, std::vector<int>{5}), true, true},
      {"item after empty slots", {"i_5:v_12"}, [] { WithRole([](RoleInfo& r) { r.BagDataList[40] = Item(12); }); }, true, true},
      {"item on an empty bag, even id 0", {"i_5:v_0"}, kNothing, false, false},
      {"coins at least", {"m_6:v_100"}, [] { WithRole([](RoleInfo& r) { r.Coins = 100; }); }, true, true},
      {"coins short", {"m_6:v_101"}, [] { WithRole([](RoleInfo& r) { r.Coins = 100; }); }, false, false},
      {"motivation: ending ignores it", {"d_7:v_50"}, kNothing, false, true},
      {"memorization", {"j_17:v_10"}, [] { WithRole([](RoleInfo& r) { r.Memorization = 10; }); }, true, true},
      {"course id ever chosen", {"c_24:v_301"}, [] { WithRole([](RoleInfo& r) { r.allCoursePro = {{301, 0, 0, 0}}; }); }, true, true},
      {"college equals", {"x_402:v_3"}, [] { WithRole([](RoleInfo& r) { r.XueYuanId = 3; }); }, true, true},
      {"hospital state equals", {"y_28:v_1"}, kNothing, false, true},
      {"id without a rule holds", {"a_36:v_999"}, kNothing, true, true},
      {"insert event, system type, unlock hold", {"a_25:v_1", "b_26:v_1", "c_29:v_1"}, kNothing, true, true},
      {"all elements must hold", {"m_6:v_0", "e_3:v_100"}, kNothing, false, false},
      {"affection from the map", {"h_1005:v_30"}, Saved(K::save_keyHaoGanDuNpc, std::map<int, int>{{5, 30}}), true, true},
      {"affection of a stranger counts 0", {"h_1006:v_1"}, kNothing, false, false},
  });
}

// A missing course fails even against 0, unlike an absent mid-term rank, which counts as 0 and
// satisfies v_0. Rules 18, 19 and 20 read the first, second and third entry of CurrentCourse, so a
// role with one course fails rule 19 instead of reading beyond the list.
TEST_F(RequirementTest, CoursesScoresAndGameState) {
  Check({
      {"first course progress", {"c_18:v_200"}, [] { WithRole([](RoleInfo& r) { r.CurrentCourse = {{1, 200, 0, 0}}; }); }, true, true},
      {"third course of a new role fails, no crash", {"c_20:v_0"}, kNothing, false, true},
      {"second course missing", {"c_19:v_0"}, [] { WithRole([](RoleInfo& r) { r.CurrentCourse = {{1, 0, 0, 0}}; }); }, false, true},
      {"mid-term before any ranking compares 0", {"q_22:v_0"}, kNothing, true, true},
      {"mid-term rank", {"q_22:v_31"}, Saved(K::save_KeyRoleMidRank, 30), false, true},
      {"final score of an empty list is 0", {"f_23:v_1"}, Saved(K::save_keyCurrentFinalTestScore, std::vector<FinalTestScore>{}), false, true},
      {"final score first record", {"f_23:v_60"}, Saved(K::save_keyCurrentFinalTestScore, std::vector<FinalTestScore>{{1, 0, 0, 60, ""}}), true, true},
      {"date character 0 without a date", {"l_31:v_0"}, kNothing, true, true},
      {"current course outside a lesson", {"k_34:v_0"}, kNothing, false, true},
      {"current course kind", {"k_34:v_4"}, [] {
         // Rule 34 goes from CurrentClassId to the row with that ID and compares its
         // CourseInSpecific: class 77 leads to kind 4. Check resets the class id but not this
         // table, so the row stays until a later case clears it.
         CourseElectiveData c;
         c.ID = 77;
         c.CourseInSpecific = 4;
         Gm().courseElectiveData = {c};
         Gm().CurrentClassId = 77;
       }, true, true},
      {"lesson course without a row", {"k_34:v_0"}, [] { Gm().courseElectiveData.clear(); Gm().CurrentClassId = 78; }, false, true},
      {"summer option started", {"g_35:v_2"}, Saved(K::save_keyAllSumerrStatue, std::vector<int>{2}), true, true},
      {"random number", {"r_50:v_3"}, [] { Gm().RandomNumEvent = 3; }, true, true},
  });
}

TEST_F(RequirementTest, SummerRecordsAndMaps) {
  HuoGuoDianData shop;
  shop.PingJia = 4.5f;
  shop.ZhuangTai = 2;
  SummerLVData trip;
  trip.TDStaue = 1;
  trip.Distances = 40;
  // The four numbers add up to 10, so the 12 asked for on turn 70 is out of reach unless the cards
  // count twice. Outside turns 69 to 72 the same record yields 0 and fails even v_1.
  LiHuiData sales{1, 2, 3, 4};
  Check({
      {"absent restaurant is a fresh record", {"h_100:v_0"}, kNothing, true, true},
      {"rating 4.5 satisfies 4", {"h_104:v_4"}, Saved(K::save_keySumerrHuoGuoDian, shop), true, true},
      {"rating 4.5 fails 5", {"h_104:v_5"}, Saved(K::save_keySumerrHuoGuoDian, shop), false, true},
      {"restaurant state", {"h_108:v_2"}, Saved(K::save_keySumerrHuoGuoDian, shop), true, true},
      {"trip state equals", {"t_208:v_0"}, Saved(K::save_keySumerrLvYou, trip), false, true},
      {"trip distance", {"t_210:v_40"}, Saved(K::save_keySumerrLvYou, trip), true, true},
      {"internship knowledge", {"s_300:v_1"}, kNothing, false, true},
      {"colleague goodwill missing counts 0", {"c_312:v_1"}, Saved(K::save_keySummerYouHaoDu, std::map<int, int>{{310, 5}}), false, true},
      {"colleague goodwill", {"c_310:v_5"}, Saved(K::save_keySummerYouHaoDu, std::map<int, int>{{310, 5}}), true, true},
      {"meeting on turn 70 counts cards twice", {"y_323:v_12"}, [sales] {
         ToolsUtil::SaveData(K::save_keySummerLiHuiData, sales);
         WithRole([](RoleInfo& r) { r.CurrentTurn = 70; });
       }, true, true},
      {"meeting outside 69-72 is 0", {"y_323:v_1"}, Saved(K::save_keySummerLiHuiData, sales), false, true},
      {"total of four meetings", {"y_324:v_10"}, Saved(K::save_keySummerTotalYeJI, std::map<int, int>{{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 100}}), true, true},
  });
}

// Elements are parsed as evaluation reaches them, so a failing element hides malformed ones behind
// it. With d_7:v_50 before garbage, the full rules stop at the first element and answer false,
// while the ending rules pass over motivation, reach garbage and give a format error.
TEST_F(RequirementTest, MalformedElementsAreFormatErrorsOnceReached) {
  Check({
      {"no colon", {"a_6"}, kNothing, kFormatError, kFormatError},
      {"no underscore", {"6:v_1"}, kNothing, kFormatError, kFormatError},
      {"not a number", {"a_x:v_1"}, kNothing, kFormatError, kFormatError},
      {"value with decimals", {"a_6:v_1.5"}, kNothing, kFormatError, kFormatError},
      {"empty element", {"a_6:v_0", ""}, kNothing, kFormatError, kFormatError},
      {"after holding elements", {"m_6:v_0", "a_36:v_1", "bad"}, kNothing, kFormatError, kFormatError},
      {"later labels and pieces ignored", {"a_6_z:v_0_9:extra"}, kNothing, true, true},
      {"a failing element stops before a malformed one", {"e_3:v_1", "garbage"}, kNothing, false, false},
      {"the ending rules stop only where they fail", {"d_7:v_50", "garbage"}, kNothing, false, kFormatError},
  });
  // The message quotes the whole cell joined with a bar, then the bad element, then the piece that
  // is no whole number. The first element must hold, or evaluation would not get to the second.
  const engine::Result<bool> result = ToolsUtil::MatchVal({"a_6:v_0", "a_6:v_x"});
  EXPECT_EQ(result.error(), "条件 \"a_6:v_0|a_6:v_x\"：\"a_6:v_x\" 的数值 \"x\" 不是整数");
}

TEST_F(RequirementTest, SumsOfExtremeSavedValuesSaturateInsteadOfWrapping) {
  constexpr int kMax = std::numeric_limits<int>::max();
  // Added up plainly in 32 bits, four maxima would come to -4; held at 2147483647, the sum still
  // meets a requirement of exactly that value.
  const LiHuiData sales{kMax, kMax, kMax, kMax};
  Check({
      {"meeting sum past int", {"y_323:v_2147483647"}, [sales] {
         ToolsUtil::SaveData(K::save_keySummerLiHuiData, sales);
         WithRole([](RoleInfo& r) { r.CurrentTurn = 72; });
       }, true, true},
      {"total of meetings past int", {"y_324:v_2147483647"},
       Saved(K::save_keySummerTotalYeJI, std::map<int, int>{{1, kMax}, {2, kMax}, {3, 1}, {4, 1}}), true, true},
  });

  SettingData limit;
  limit.id = 35;
  limit.values = 1.5f;
  Gm().settingListData = {limit};
  LunWenData thesis;
  thesis.lunDianPoint = 1;
  ToolsUtil::SaveData(K::save_keyLunWenTitleData, thesis);
  // The target is 1 and both progress values are at the maximum. Wrapped, their sum would be -2
  // and fall below the target; saturated, the ratio is far over the limit of 1.5, which means
  // grade 0.
  ToolsUtil::SaveData(K::save_keyLunChongYingPro, kMax);
  ToolsUtil::SaveData(K::save_keyLunWanShanPro, kMax);
  EXPECT_TRUE(ToolsUtil::isMatchVal({"l_38:v_0"}));  // far above the target, not wrapped below it
  // Now the targets, 1 plus two maxima, saturate as well. Achieved and target are then equal, and
  // a ratio of 1 is grade 2.
  thesis.lunJuPoint = kMax;
  thesis.lunZhengPoint = kMax;
  ToolsUtil::SaveData(K::save_keyLunWenTitleData, thesis);
  EXPECT_TRUE(ToolsUtil::isMatchVal({"l_38:v_2"}));  // both sums at the top: not above the target
}

// Evaluating rule 38 has a side effect: it stores the grade it works out, even when the comparison
// then fails. The grade comes from the achieved progress divided by the sum of the three target
// points, here 4 + 3 + 3 = 10. An achieved 0 gives grade 2, 14 gives 1.4 and grade 1, and 14 + 2
// gives 1.6, which is over the limit of 1.5 and means grade 0.
TEST_F(RequirementTest, ThesisGradeIsStoredWhenReached) {
  SettingData limit;
  limit.id = 35;
  limit.values = 1.5f;
  Gm().settingListData = {limit};
  auto grade = [] { return ToolsUtil::LoadDataOr<int>(K::save_keyLunWenYouXiu, -1); };

  EXPECT_FALSE(ToolsUtil::isMatchVal({"l_38:v_2"}));  // no thesis chosen
  EXPECT_EQ(grade(), -1);

  LunWenData thesis;
  thesis.lunDianPoint = 4;
  thesis.lunJuPoint = 3;
  thesis.lunZhengPoint = 3;
  ToolsUtil::SaveData(K::save_keyLunWenTitleData, thesis);
  EXPECT_TRUE(ToolsUtil::isMatchVal({"l_38:v_2"}));  // 0 achieved of 10
  ToolsUtil::SaveData(K::save_keyLunChongYingPro, 14);
  EXPECT_FALSE(ToolsUtil::isMatchVal({"l_38:v_2"}));  // 1.4 of the limit 1.5: grade 1, stored anyway
  EXPECT_EQ(grade(), 1);
  ToolsUtil::SaveData(K::save_keyLunWanShanPro, 2);
  EXPECT_TRUE(ToolsUtil::isMatchVal({"l_38:v_0"}));  // 1.6
  // Without this deletion the grade stored by the call above would remain and hide whether the
  // next call reached rule 38.
  ToolsUtil::DeleteKey(K::save_keyLunWenYouXiu);
  EXPECT_FALSE(ToolsUtil::isMatchVal({"e_3:v_1", "l_38:v_0"}));  // never reached
  EXPECT_EQ(grade(), -1);
  EXPECT_TRUE(ToolsUtil::isEndMatchVal({"l_38:v_2"}));  // the ending rules ignore the thesis
  EXPECT_EQ(grade(), -1);

  thesis = LunWenData{};
  ToolsUtil::SaveData(K::save_keyLunWenTitleData, thesis);
  EXPECT_TRUE(ToolsUtil::isMatchVal({"l_38:v_0"}));  // targets 0, something achieved: infinite ratio
}

// A cell without elements and a cell holding a single empty string both mean no requirement, so
// rows 1 and 4 stay; an empty string after another element is a format error instead. Row 2 needs
// event 9 done and drops out, row 3 needs it not done and stays.
TEST_F(RequirementTest, CheckVaribleKeepsEmptyAndPassingRowsInOrder) {
  auto row = [](int id, std::vector<std::string> cell) {
    EventCommonData e;
    e.eventID = id;
    e.requiredVariables = std::move(cell);
    return e;
  };
  std::vector<EventCommonData> rows = {row(1, {""}), row(2, {"e_3:v_9"}), row(3, {"e_27:v_9"}), row(4, {})};
  const engine::Result<std::vector<EventCommonData>> passed = ToolsUtil::CheckVarible(rows);
  ASSERT_TRUE(passed) << passed.error();
  std::vector<int> kept;
  for (const EventCommonData& e : *passed) kept.push_back(e.eventID);
  EXPECT_EQ(kept, (std::vector<int>{1, 3, 4}));
  EXPECT_EQ(rows.size(), 4u);

  EventEndAllData end;
  end.eventID = 8;
  end.requiredVariables = {"d_7:v_100"};
  const engine::Result<std::vector<EventEndAllData>> ends = ToolsUtil::CheckEndVarible({end});
  ASSERT_TRUE(ends) << ends.error();
  EXPECT_EQ(ends->size(), 1u);

  // One malformed cell that is reached, and the request gets no events at all.
  rows.push_back(row(5, {"e_27:v_1", "e_27"}));
  // The first element of row 5 holds, as event 1 is not done, so evaluation reaches the second,
  // which lacks a colon. Rows 1, 3 and 4, which passed before, are lost with it.
  const engine::Result<std::vector<EventCommonData>> broken = ToolsUtil::CheckVarible(rows);
  ASSERT_FALSE(broken);
  EXPECT_EQ(broken.code(), engine::ErrorCode::Format);
  end.requiredVariables = {"x"};
  EXPECT_EQ(ToolsUtil::CheckEndVarible({end}).code(), engine::ErrorCode::Format);
}

}  // namespace
}  // namespace Veltric::testing
