/*
 * Checks the calculations behind the thesis: totals, names and requirements of a proposal, the
 * draw and merge of materials, and the value and grade of the written text. Plain tests build
 * their own rows, while those on AcademicsTest read the game's tables through Gm(). Random steps
 * are fed from a scripted list, so the number and order of the draws are part of what is tested.
 * The grade is tested through the save: totals are written first, then read back by a requirement
 * string.
 */
#include <gtest/gtest.h>

#include "academics/thesis/MaterialRules.h"
#include "academics/thesis/ProposalRules.h"
#include "academics/thesis/ThesisWriting.h"
#include "core/rules/ToolsUtil.h"
#include "engine/random/ScriptedRandom.h"
#include "tests/academics/AcademicsFixture.h"

namespace Veltric::testing {
namespace {

// Each entry of req has the form "k_v": k picks the part of the thesis (0 to 2) and v is the
// amount added to it.
PaperTitle Title(int type, int rate, std::vector<std::string> req, const char* name = "题") {
  PaperTitle t;
  t.title = name;
  t.type = type;
  t.rate = rate;
  t.requirementHigh = std::move(req);
  return t;
}

// The group is set apart from the id, so a test can give a material a group that its id does not
// have in the table.
MatChaLunData Material(int id, int level, int rate, int type, int group, int maxRate = 30) {
  MatChaLunData m;
  m.id = id;
  m.name = "资料" + std::to_string(id);
  m.level = level;
  m.rate = rate;
  m.type = type;
  m.attrType = group;
  m.MaxRate = maxRate;
  return m;
}

// ---------------------------------------------------------------- proposal

TEST(ProposalRulesTest, TotalsAddRatesAndRequirementsInFirstAppearanceOrder) {
  const PaperTitle a = Title(0, 5, {"0_100"}), b = Title(0, 0, {"1_200"}), c = Title(1, 5, {"0_50", "2_300"});
  // Each part starts at 500 and the plagiarism rate at 10: 500 + 100 + 50 = 650, 500 + 200 = 700,
  // 500 + 300 = 800, and 10 + 5 + 0 + 5 = 20.
  const ProposalTotals t = ProposalRules::Totals({&a, &b, &c});
  EXPECT_EQ(t.ldScore, 650);
  EXPECT_EQ(t.ljScore, 700);
  EXPECT_EQ(t.lzScore, 800);
  EXPECT_EQ(t.chaChong, 20);
  EXPECT_EQ(t.totalScore, 2150);
  EXPECT_EQ(t.requirementList, "论点需求+150\n论据需求+200\n论证需求+300\n");
  EXPECT_EQ(ProposalRules::Difficulty(t.totalScore), "易");
  // k order is the order of first appearance, not 0, 1, 2
  const PaperTitle d = Title(2, 1, {"2_10", "0_5"});
  // A null title stands for an empty slot and is skipped.
  EXPECT_EQ(ProposalRules::Totals({nullptr, &d}).requirementList, "论证需求+10\n论点需求+5\n");
}

TEST(ProposalRulesTest, DifficultyLimits) {
  // Both limits belong to the lower label: 2250 is still easy and 3000 still medium.
  const std::pair<int, const char*> cases[] = {{1500, "易"}, {2250, "易"}, {2251, "中"}, {3000, "中"}, {3001, "难"}};
  for (const auto& [total, label] : cases) EXPECT_EQ(ProposalRules::Difficulty(total), label) << total;
}

TEST(ProposalRulesTest, NamesOfBothLayouts) {
  // The example title comes last in the arguments, but layout 2 puts it in the middle of the name
  // and the second title at the end.
  EXPECT_EQ(ProposalRules::Name(1, "数字经济", "平台垄断", "社区团购"), "数字经济和平台垄断--以社区团购为例");
  EXPECT_EQ(ProposalRules::Name(2, "供应链金融", "数字经济", "社区团购"), "供应链金融--以社区团购为例,论数字经济");
  LunWenData thesis;
  thesis.type = 2;
  thesis.PData1.title = "甲";
  thesis.PData2.title = "乙";
  thesis.PLiZi.title = "丙";
  EXPECT_EQ(ProposalRules::Name(thesis), "甲--以丙为例,论乙");
}

TEST(ProposalRulesTest, RequirementEntries) {
  struct Case {
    const char* entry;
    bool ok;
    int k, v;
  } cases[] = {{"0_100", true, 0, 100}, {"2_-5", true, 2, -5}, {"3_10", false, 0, 0}, {"1-10", false, 0, 0},
               {"a_1", false, 0, 0},    {"1_", false, 0, 0}};
  for (const Case& c : cases) {
    // A negative amount is accepted, a k above 2 is not. For refused entries the k and v of the
    // case are fillers and are not compared.
    TitleRequirement r;
    EXPECT_EQ(ProposalRules::ParseRequirement(c.entry, r), c.ok) << c.entry;
    if (c.ok) {
      EXPECT_EQ(std::make_pair(r.k, r.v), std::make_pair(c.k, c.v)) << c.entry;
    }
  }
}

class ThesisTablesTest : public AcademicsTest {};

TEST_F(ThesisTablesTest, EveryCollegeDrawsNineTitlesOfItsOwnOrGeneral) {
  for (int college = 0; college <= 4; ++college) {
    const auto titles = ProposalRules::Eligible(Gm().paperTitleData, college);
    // Nine titles are needed to fill the nine cards of the proposal; 5 marks a title open to all
    // colleges.
    EXPECT_GE(titles.size(), 9u) << college;
    int colours[3] = {0, 0, 0};
    for (const PaperTitle* t : titles) {
      EXPECT_TRUE(t->collage == college || t->collage == 5) << t->title;
      ++colours[t->type];
    }
    // Two of each type are required because one layout can take two titles of the same type.
    for (int type = 0; type < 3; ++type) EXPECT_GE(colours[type], 2) << college << " type " << type;
  }
}

TEST_F(ThesisTablesTest, TheLoadRefusesAGapInTheMergeGridAndABadRequirement) {
  EXPECT_TRUE(MaterialRules::CheckTables(Gm().paperDescData, Gm().paperTitleData).ok());
  // The tables are copied before they are damaged, so the shared data stays whole.
  std::vector<PaperData> gap = Gm().paperDescData;
  std::erase_if(gap, [](const PaperData& row) { return row.id == 22; });  // logic, grade A
  const engine::Status missing = MaterialRules::CheckTables(gap, Gm().paperTitleData);
  EXPECT_FALSE(missing.ok());
  // The message must name the missing cell. A merge looks its result up by group and level, so a
  // gap would leave it without a row.
  EXPECT_NE(missing.message().find("group 2 at level 3"), std::string::npos) << missing.message();
  std::vector<PaperTitle> titles = Gm().paperTitleData;
  titles[0].requirementHigh = {"5_10"};
  EXPECT_FALSE(MaterialRules::CheckTables(Gm().paperDescData, titles).ok());
  EXPECT_TRUE(MaterialRules::CheckTables({}, {}).ok());  // nothing drawn, nothing merged
}

// ---------------------------------------------------------------- library draw

TEST(MaterialDrawTest, StoreCap) {
  // The cap is 10 plus one for each full 50 points of memorization: 49 / 50 = 0 gives 10, 99 / 50
  // = 1 gives 11, 1000 / 50 = 20 gives 30.
  const std::pair<int, int> cases[] = {{0, 10}, {49, 10}, {50, 11}, {99, 11}, {1000, 30}};
  for (const auto& [memorization, cap] : cases) EXPECT_EQ(MaterialRules::StoreCap(memorization), cap) << memorization;
}

PaperData Row(int id, int weight, int weightAD, int low, int high, int level = 0) {
  PaperData r;
  r.id = id;
  r.name = "行" + std::to_string(id);
  r.weight = weight;
  r.weightAD = weightAD;
  r.rateLow = low;
  r.rateHigh = high;
  r.level = level;
  return r;
}

TEST(MaterialDrawTest, DrawsByWeightWithRateAndTypeOfEachCard) {
  // Row 19 can come up only in a normal search (weight 6), row 1 only in a precise one (weightAD
  // 4), and row 33 in neither.
  const std::vector<PaperData> table = {Row(1, 0, 4, 5, 15, 2), Row(19, 6, 0, 7, 7, 3), Row(33, 0, 0, 1, 9)};
  struct Case {
    const char* name;
    bool precise;
    std::vector<double> draws;  // three pool draws, then (rate, type) per card
    int id;
    std::vector<int> rates;
  } cases[] = {
      {"normal search never draws weight 0", false, {0, 3, 5, 7, 0, 7, 1, 7, 2}, 19, {7, 7, 7}},
      {"precise search draws by weightAD", true, {0, 1, 3, 5, 0, 14, 1, 9, 2}, 1, {5, 14, 9}},
  };
  for (const Case& c : cases) {
    // Draw is not handed this object; it takes effect by being alive during the call. All three
    // pool draws come before the first rate. In the precise case the pool is four entries of row
    // 1, so 0, 1 and 3 all pick it, and then 5, 0 are the rate and type of the first card.
    engine::ScriptedRandom scripted(c.draws);
    const std::vector<MatChaLunData> cards = MaterialRules::Draw(table, c.precise);
    ASSERT_EQ(cards.size(), 3u) << c.name;
    for (size_t n = 0; n < 3; ++n) {
      EXPECT_EQ(cards[n].id, c.id) << c.name;
      EXPECT_EQ(cards[n].rate, c.rates[n]) << c.name;
      EXPECT_EQ(cards[n].type, static_cast<int>(n)) << c.name;
      EXPECT_EQ(cards[n].MaxRate, c.id == 1 ? 15 : 7) << c.name;
      // The group follows from the id but not in id order: the logic rows start at 19, after three
      // other blocks of six, and are still group 2.
      EXPECT_EQ(cards[n].attrType, c.id == 1 ? 0 : 2) << c.name;  // logic is group 2
    }
  }
  // All weights 0: no pool, no card.
  EXPECT_TRUE(MaterialRules::Draw({Row(1, 0, 0, 1, 2)}, false).empty());
}

// ---------------------------------------------------------------- merges

class MaterialMergeTest : public AcademicsTest {};

// With three equal levels below 4, a draw up to 40 raises the level by one and a higher one by two
// with rate 0. The base rate is the whole part of the average: 6, 7, 9 give 22 / 3 = 7, plus 1 for
// a rise by one. Two sources at the top level also rise by one, while a single one keeps its level
// and adds nothing. Type and group go by majority and are drawn, type first, when all three
// differ. Group 6 ends at rate 0.
TEST_F(MaterialMergeTest, LevelsRatesTypesAndGroups) {
  struct Case {
    const char* name;
    std::array<int, 3> levels, rates, types, groups;
    std::vector<double> draws;  // equal levels: r; all types differ: type; all groups differ: group
    int level, rate, type, group;
  } cases[] = {
      {"three equal, r 40: one up", {2, 2, 2}, {6, 7, 9}, {1, 1, 0}, {2, 2, 3}, {40}, 3, 8, 1, 2},
      {"three equal, r 41: two up, rate 0", {2, 2, 2}, {6, 7, 9}, {1, 1, 0}, {2, 2, 3}, {41}, 4, 0, 1, 2},
      {"three A always give S with q + 1", {4, 4, 4}, {9, 9, 9}, {0, 0, 0}, {1, 1, 1}, {41}, 5, 10, 0, 1},
      {"three S stay S with q", {5, 5, 5}, {10, 11, 12}, {2, 2, 2}, {3, 3, 3}, {99}, 5, 11, 2, 3},
      {"two at the top: top + 1", {1, 3, 3}, {3, 4, 5}, {0, 2, 2}, {4, 4, 0}, {}, 4, 5, 2, 4},
      {"one at the top: top", {1, 1, 3}, {3, 4, 5}, {0, 0, 2}, {0, 0, 4}, {}, 3, 4, 0, 0},
      {"three different: top", {0, 2, 4}, {2, 2, 3}, {1, 1, 1}, {1, 1, 1}, {}, 4, 2, 1, 1},
      {"all types and groups differ: drawn", {0, 2, 4}, {2, 2, 3}, {0, 1, 2}, {0, 1, 2}, {2, 5}, 4, 2, 2, 5},
      {"classic result has rate 0", {1, 1, 3}, {9, 9, 9}, {0, 0, 0}, {6, 6, 1}, {}, 3, 0, 0, 6},
  };
  for (const Case& c : cases) {
    engine::ScriptedRandom scripted(c.draws);
    // All sources carry id 1, so a result in another group proves that Merge goes by attrType and
    // not by the id.
    const auto m = [&c](int i) { return Material(1, c.levels[i], c.rates[i], c.types[i], c.groups[i]); };
    const std::optional<MatChaLunData> result = MaterialRules::Merge(m(0), m(1), m(2));
    ASSERT_TRUE(result) << c.name;
    EXPECT_EQ(result->level, c.level) << c.name;
    EXPECT_EQ(result->rate, c.rate) << c.name;
    EXPECT_EQ(result->type, c.type) << c.name;
    EXPECT_EQ(result->attrType, c.group) << c.name;
    // Id, name and highest rate come from the table row of the new group and level, not from a
    // source.
    const PaperData* row = ToolsUtil::GetPaperDataById(c.group, c.level);
    ASSERT_NE(row, nullptr) << c.name;
    EXPECT_EQ(result->id, row->id) << c.name;
    EXPECT_EQ(result->name, row->name) << c.name;
    EXPECT_EQ(result->MaxRate, row->rateHigh) << c.name;
  }
}

// ---------------------------------------------------------------- writing totals and grade

class ThesisWritingTest : public AcademicsTest {
 protected:
  void SetUp() override {
    AcademicsTest::SetUp();
    // Rows 901 and 902 share an effect type that counts towards the value; 903 has another one and
    // should give 0.
    for (auto [id, effect, type] : {std::tuple{901, 10.2f, 2}, {902, 5.1f, 2}, {903, 3.0f, 7}}) {
      PaperData row;
      row.id = id;
      row.effect = effect;
      row.effectType = type;
      Gm().paperDescData.push_back(row);
    }
  }
  // Five different values, 1500 together, so a product shows which attribute was used.
  static RoleInfo Attributes() {
    RoleInfo r;
    r.Emotion = 100;
    r.Expression = 200;
    r.Logic = 300;
    r.Memorization = 400;
    r.KnowLedge = 500;
    return r;
  }
};

TEST_F(ThesisWritingTest, ValueByEffectTypeAndGroup) {
  const RoleInfo role = Attributes();
  const auto effect = [](int id) { return ToolsUtil::GetPaperDataById(id)->effect; };
  struct Case {
    const char* name;
    int id;
    float value;
  } cases[] = {{"emotion", 1, effect(1) * 100},          {"expression", 7, effect(7) * 200},
               {"knowledge", 13, effect(13) * 500},       {"logic", 19, effect(19) * 300},
               {"memorization", 25, effect(25) * 400},    {"universal: every attribute", 31, effect(31) * 1500},
               {"classic: its effect", 37, effect(37)},  {"another effect type", 903, 0},
               {"no table row", 4242, 0}};
  // The material's own group is 0 in every case, so the value has to come from the table row of
  // its id.
  for (const Case& c : cases) EXPECT_FLOAT_EQ(ThesisWriting::ValueOf(Material(c.id, 0, 0, 0, 0), role), c.value) << c.name;
}

TEST_F(ThesisWritingTest, TotalsSumInSlotOrderThenRoundUp) {
  MatChaLunDataAllAdd slots;
  slots.matchLJData1 = Material(901, 0, 3, 0, 0);
  slots.matchLJData2 = Material(902, 0, 4, 0, 0);
  slots.matchLDData4 = Material(37, 0, 1, 1, 6);
  slots.matchLZData3 = Material(903, 0, 2, 2, 0);  // counts and adds its rate, no value
  const ThesisTotals t = ThesisWriting::Totals(slots, Attributes());
  // The sum is rounded, not each part: 10.2 + 5.1 = 15.3 gives 16, where rounding first would give
  // 11 + 6 = 17. The plagiarism rate is 3 + 4 + 1 + 2 = 10.
  EXPECT_EQ(t, (ThesisTotals{4, 16, std::ceil(ToolsUtil::GetPaperDataById(37)->effect), 0, 10}));
  EXPECT_EQ(ThesisWriting::Totals({}, Attributes()), ThesisTotals{});
  // An empty or zero target shows an empty bar.
  EXPECT_FLOAT_EQ(ThesisWriting::Fill(35, 0), 0);
  // A target of 0 must give an empty bar rather than a division by zero; otherwise the share is
  // total / target, 35 / 70 = 0.5.
  EXPECT_FLOAT_EQ(ThesisWriting::Fill(35, 70), 0.5f);
}

TEST_F(ThesisWritingTest, SavedTotalsGradeTheThesisAsTheRequirementsRead) {
  LunWenData topic;
  // The target is the sum of these three; totalScore is not set here.
  topic.lunDianPoint = topic.lunJuPoint = topic.lunZhengPoint = 600;  // 1800 in all
  topic.ChaChong = 30;
  ToolsUtil::SaveData(K::save_keyLunWenTitleData, topic);
  const float limit = ToolsUtil::GetSettingDataById(35)->values;
  struct Case {
    const char* name;
    ThesisTotals totals;
    int grade;
  } cases[] = {{"at the target: 2", {10, 600, 600, 600, 20}, 2},
               {"above, within the limit: 1", {10, 700, 700, 700, 20}, 1},
               {"far above: 0", {10, 1000, 1000, 1000, 20}, 0}};
  // The grade compares the written total with the target, and lower is better: 1800 / 1800 = 1
  // gives 2, 2100 / 1800 = 1.17 gives 1, and 3000 / 1800 = 1.67 is over the limit of setting 35
  // and gives 0.
  for (const Case& c : cases) {
    // The totals must be saved before the requirement is tested, because isMatchVal gets nothing
    // but the text and reads the rest from the save.
    ThesisWriting::SaveTotals(c.totals);
    EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyLunTotalPro), c.totals.count) << c.name;
    // The three text totals are saved as whole numbers, the plagiarism rate as a float. Other
    // readers must load them by the same types.
    EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyLunChongYingPro), static_cast<int>(c.totals.points)) << c.name;
    EXPECT_FLOAT_EQ(ToolsUtil::LoadData<float>(K::save_keyLunChaChongPro), c.totals.plagiarism) << c.name;
    const std::string requirement = "a_38:b_" + std::to_string(c.grade);
    EXPECT_TRUE(ToolsUtil::isMatchVal({requirement})) << c.name << " (limit " << limit << ")";
    EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyLunWenYouXiu), c.grade) << c.name;
  }
}

}  // namespace
}  // namespace Veltric::testing
