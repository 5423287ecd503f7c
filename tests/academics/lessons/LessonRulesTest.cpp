/*
 * Pins the arithmetic behind a lesson: the success rate and its text, the rounding of weights, the
 * gains, and the load check on one setting. The fixture fills the shared settings and keeps one
 * option and one course, which the tests alter before calling LessonRules. A ScriptedRandom serves
 * the draws while it is in scope, so their number and order are tested too. Expected gains are
 * recomputed in 32-bit floats with fixed grouping, because some comparisons are exact.
 */
#include "academics/lessons/LessonRules.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/state/ShuChongType.h"
#include "core/tables/TableLoader.h"
#include "core/state/StatuesType.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/core/rules/RulesFixture.h"
#include "tests/core/tables/TableTextSources.h"

namespace Veltric::testing {
namespace {

class LessonRulesTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    // These rows feed the expected numbers below: 9 is the factor S, 10 and 11 are the factor O
    // after success and failure, 12 and 14 the base B for a compulsory and an elective course, and
    // 36 the divisor for attribute differences in the rate.
    for (auto [id, v] : std::initializer_list<std::pair<int, float>>{{9, 1.0f}, {10, 1.2f}, {11, 0.5f}, {12, 30.0f},
                                                                       {14, 20.0f}, {36, 200.0f}}) {
      SettingData s;
      s.id = id;
      s.values = v;
      Gm().settingListData.push_back(s);
    }
    option.ID = 1;
    option.rate = 0.8f;
    option.efficiency = 1.2f;
    course.ID = 7;
    course.CourseName = "高等数学";
  }
  ClassBehaviourData option;
  CourseElectiveData course;
};

// The rate is the base, plus held talents over 100, plus (attribute - requirement) / 200 per
// requirement, clamped to 0..1. The mixed row gives 0.6 + 50/200 - 30/200 + 0 = 0.70. A
// requirement of 0 adds nothing: the first row stays at 80.00 although the role has 10 everywhere.
TEST_F(LessonRulesTest, RateTable) {
  struct Case {
    const char* name;
    float base;
    int reqMem, reqKno, reqEmo;
    int mem, kno, emo;
    std::vector<int> talents;
    int optionId;
    const char* text;
  } cases[] = {
      {"no requirements", 0.8f, 0, 0, 0, 10, 10, 10, {}, 1, "成功率80.00"},
      {"talents add their value / 100", 0.5f, 0, 0, 0, 0, 0, 0, {26, 28}, 1, "成功率65.00"},
      {"large surplus", 0.5f, 10, 0, 0, 900, 0, 0, {}, 1, "成功率100.00"},
      {"large deficit", 0.9f, 0, 500, 0, 0, 0, 0, {}, 1, "成功率0.00"},
      {"mixed terms", 0.6f, 100, 100, 50, 150, 70, 50, {}, 1, "成功率70.00"},  // +0.25 -0.15 +0
      {"skip shows its fixed text", 0.0f, 0, 900, 0, 0, 0, 0, {}, 3, "成功率100.0"},
  };
  AddTalent(26, 5.0f);
  AddTalent(27, 40.0f);
  AddTalent(28, 10.0f);
  for (const Case& c : cases) {
    option.ID = c.optionId;
    option.rate = c.base;
    course.r_mem = c.reqMem;
    course.r_kno = c.reqKno;
    course.R_emo = c.reqEmo;
    RoleInfo role;
    role.Memorization = c.mem;
    role.KnowLedge = c.kno;
    role.Emotion = c.emo;
    role.TeZiList = c.talents;
    const float rate = LessonRules::SuccessRate(option, course, role);
    EXPECT_EQ(LessonRules::RateText(option.ID, rate), c.text) << c.name;
    EXPECT_GE(rate, 0.0f) << c.name;
    EXPECT_LE(rate, 1.0f) << c.name;
  }
}

TEST_F(LessonRulesTest, SettingThirtySixOfZeroStopsTheLoad) {
  const size_t settings = Gm().settingListData.size();
  auto tables = EmptyTables();
  // Three header lines precede the data. Setting 36 is a divisor in the success rate, so a 0 has
  // to fail the load with a message that names the row.
  tables["Config/setting"] = "h\nh\nh\n36,成功率系数,,0\n";
  const engine::Status bad = TableLoader::InItFile(MapTextSource(tables));
  EXPECT_FALSE(bad.ok());
  EXPECT_NE(bad.message().find("setting 36"), std::string::npos);
  EXPECT_EQ(Gm().settingListData.size(), settings);  // nothing of the load was kept
  tables["Config/setting"] = "h\nh\nh\n36,成功率系数,,200\n";
  EXPECT_TRUE(TableLoader::InItFile(MapTextSource(tables)).ok());
}

// A weight is cut toward zero to a multiple of 100, and a draw k adds 100 when k is at most the
// remainder: 250 leaves 50, so 50 gives 300 and 51 gives 200. Exact multiples draw nothing. For
// -250 the remainder is -50, which no k can be below, so the result is -200.
TEST_F(LessonRulesTest, WeightRoundingAndItsDraws) {
  struct Case {
    int weight;
    std::vector<double> script;
    int rounded;
    size_t draws;
  } cases[] = {{300, {}, 300, 0}, {250, {50}, 300, 1}, {250, {51}, 200, 1}, {1, {0}, 100, 1}, {1, {2}, 0, 1}, {-250, {99}, -200, 1}};
  for (const Case& c : cases) {
    engine::ScriptedRandom script(c.script);
    EXPECT_EQ(LessonRules::RoundWeight(c.weight), c.rounded) << c.weight;
    EXPECT_EQ(script.draws().size(), c.draws) << c.weight;
    for (const auto& d : script.draws()) EXPECT_EQ(d, engine::RandomDraw::Int(0, 100));
  }
}

// The rules, written out again in 32-bit floats, for the golden table.
float Reference(float T, float S, float O, float E, int W) { return T * (S * (O * (E * (static_cast<float>(W) / 100.0f)))); }

TEST_F(LessonRulesTest, GainsGoldenTable) {
  AddTalent(66, 0.9f);
  AddTalent(97, 5.0f);
  AddTalent(96, 3.0f);
  AddTalent(12, 20.0f);  // course talent 7
  AddTalent(25, 10.0f);
  struct Case {
    const char* name;
    bool success, compulsory;
    std::vector<int> talents;
    // Statuses 1 and 7 lower E itself, while 5, 8, 12, 2 and 9 scale the finished gains, so only
    // the row with 1 and 7 has a different E.
    std::map<int, int> statuses;
    float O, B, E, T;
  } cases[] = {
      {"success, compulsory", true, true, {}, {}, 1.2f, 30.0f, 1.2f, 1.0f},
      {"failure, elective", false, false, {}, {}, 0.5f, 20.0f, 1.2f, 1.0f},
      {"failure with talent 66", false, true, {66}, {}, 0.9f, 30.0f, 1.2f, 1.0f},
      {"talents 97, 12, 25", true, true, {97, 12, 25}, {}, 1.2f, 35.0f, 1.2f, (0.2f + 0.1f) + 1.0f},
      {"talent 96 on an elective", true, false, {96}, {}, 1.2f, 23.0f, 1.2f, 1.0f},
      {"tired and dejected", true, true, {}, {{1, 2}, {7, 2}}, 1.2f, 30.0f, (1.2f * 0.9f) * 0.8f, 1.0f},
      {"statuses 5, 8, 12", true, true, {}, {{5, 1}, {8, 1}, {12, 1}}, 1.2f, 30.0f, 1.2f, 1.0f},
      {"ill and seriously ill", false, false, {}, {{2, 1}, {9, 1}}, 0.5f, 20.0f, 1.2f, 1.0f},
  };
  course.courseTalent = 7;
  // Weights in row order of the draws: mem 250 (k=10: up), emo 0 (no draw), exp 130 (k=90: down),
  // kno 300 (no draw), log 45 (k=45: up).
  course.weight_mem = 250;
  course.weight_emo = 0;
  course.weight_exp = 130;
  course.weight_kno = 300;
  course.weight_log = 45;
  for (const Case& c : cases) {
    EditRole([&](RoleInfo& r) {
      r.TeZiList = c.talents;
      // Slot 0 decides whether the course is compulsory: course 7 is in slot 1 either way, and
      // with 1 in slot 0 it counts as an elective.
      r.CurrentCourse = {CoursePro{.CourseId = c.compulsory ? 7 : 1}, CoursePro{.CourseId = 7}, CoursePro{.CourseId = 2}};
    });
    SetStatuses(c.statuses);
    const PanelClassEndData result{c.success, &option, &course, 1};
    // Three draws go to the weights 250, 130 and 45, the last to the fraction of the course gain.
    // In the failed elective row 20 × 1.2 × 0.5 is exactly 12 in 32-bit floats, so that last draw
    // stays unused.
    engine::ScriptedRandom script({10, 90, 45, 0.0});
    const LessonGains g = LessonRules::Gains(result, Role());
    const float x0 = (((c.B * c.E) * c.O) * 1.0f) * c.T;
    // The fraction draw happens only when the course gain has a fraction.
    EXPECT_EQ(script.left(), x0 - std::floor(x0) > 0.0f ? 0u : 1u) << c.name;

    std::vector<float> applied;
    for (auto [status, f] : std::initializer_list<std::pair<int, float>>{{5, 0.9f}, {8, 0.8f}, {12, 1.2f}, {2, 0.8f}, {9, 0.5f}})
      if (c.statuses.count(status)) applied.push_back(f);
    auto scaled = [&](float v) {
      for (float f : applied) v = v * f;
      return v;
    };
    const float expected[5] = {Reference(c.T, 1.0f, c.O, c.E, 300), Reference(c.T, 1.0f, c.O, c.E, 100),
                               Reference(c.T, 1.0f, c.O, c.E, 300), Reference(c.T, 1.0f, c.O, c.E, 100), 0.0f};
    for (int row = 0; row < 5; ++row)
      EXPECT_EQ(LessonRules::Whole(g.attributes[row]), static_cast<int>(std::ceil(scaled(expected[row])))) << c.name << " row " << row;
    float x = x0;
    // The bump keeps the fraction, so the ceil afterwards lands two above the whole part: 43.2
    // becomes 44.2 and then 45.
    if (x - std::floor(x) > 0.0f) x = x + 1.0f;  // the draw was 0
    EXPECT_EQ(LessonRules::Whole(g.course), static_cast<int>(std::ceil(scaled(x)))) << c.name;
  }
}

TEST_F(LessonRulesTest, GainsHaveNoLowerBound) {
  option.efficiency = -1.0f;
  course.weight_kno = 200;
  const PanelClassEndData result{true, &option, &course, 1};
  engine::ScriptedRandom script({0.0});
  const LessonGains g = LessonRules::Gains(result, Role());
  EXPECT_EQ(LessonRules::Whole(g.attributes[0]), -2);  // ceil(-2.4)
  EXPECT_LT(LessonRules::Whole(g.course), -20);        // about 20 × -1 × 1.2
}

TEST_F(LessonRulesTest, StatusProductIsOneCeilAtTheEnd) {
  // 50 × 1.1 in floats is 55.000004 as a double, but 55 in 32-bit: the gains never leave float.
  SetStatuses({{5, 1}, {8, 1}, {12, 1}});
  course.weight_kno = 100;
  Gm().settingListData[0].values = 10.0f;  // S
  option.efficiency = 1.0f;
  const PanelClassEndData result{true, &option, &course, 1};
  engine::ScriptedRandom script({0.0});
  const LessonGains g = LessonRules::Gains(result, Role());
  const float expected = ((10.0f * 1.2f) * 0.9f) * 0.8f * 1.2f;
  // The product is 12 × 0.9 × 0.8 × 1.2 = 10.368. A ceil after every factor would go 11, 9, 11 and
  // reach the same whole number, so only this exact comparison shows that nothing is rounded on
  // the way.
  EXPECT_EQ(g.attributes[0], ((((1.0f * (10.0f * (1.2f * (1.0f * 1.0f)))) * 0.9f) * 0.8f) * 1.2f));
  EXPECT_EQ(LessonRules::Whole(g.attributes[0]), static_cast<int>(std::ceil(expected)));
}

}  // namespace
}  // namespace Veltric::testing
