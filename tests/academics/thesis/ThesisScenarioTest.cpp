/*
 * Plays the thesis through its panels: a proposal is put together, materials are fetched in the
 * library, then merged and written into paragraphs in the study room, and the result is graded.
 * The panels pass their work on through the save, so each screen is closed before the next one is
 * opened or the stored list is changed. The second test stays in the study room and follows the
 * number of materials through two merges.
 */
#include <gtest/gtest.h>

#include "academics/thesis/LunWenData.h"
#include "academics/thesis/PanelLibiary.h"
#include "academics/thesis/PanelLunWenKaiTi.h"
#include "academics/thesis/PanelZiXiRoom.h"
#include "academics/thesis/ProposalRules.h"
#include "academics/thesis/ThesisWriting.h"
#include "core/rules/ToolsUtil.h"
#include "core/ui/ScreenDirectory.h"
#include "tests/academics/AcademicsFixture.h"
#include "turnloop/ending/GraduationReport.h"

namespace Veltric::testing {
namespace {

const std::string kProposal = "UIRoot/Common/PanelLunWenKaiTi/";
const std::string kLibrary = "UIRoot/Common/PanelLibiary/Frame/";
const std::string kRoom = "UIRoot/Common/PanelZiXiRoom/Frame/";
const std::string kSmallOk = "UIRoot/Common/PanelLunSmallAlert/Frame/BtnSure";

// A year-four role in free time, as the story opens the thesis screens.
class ThesisScenarioTest : public AcademicsTest {
 protected:
  // 600 memorization sets the store cap seen in the counters: 10 + 600 / 50 = 22.
  void SetUp() override {
    AcademicsTest::SetUp();
    EditRole([](RoleInfo& r) {
      r.XueYuanId = 3;
      r.CurrentXueQi = 4;
      r.CurrentTurn = 74;
      r.CurrentMonth = 9;
      r.GameTypeStaues = 3;
      r.Emotion = r.Expression = r.Logic = r.Memorization = r.KnowLedge = 600;
    });
    h.app().bus().Listen<EventCheck>([this](const EventCheck&) { ++checks; });
  }
  // Opens a screen by its number, 13 for the library, 14 for the study room and 15 for the
  // proposal, and steps once so that it is ready for taps.
  void OpenSystem(int type) {
    ASSERT_TRUE(ScreenDirectory::Get().OpenSystemScreen(type).ok()) << type;
    h.Step();
  }
  // Reads the saved list, not the one in an open panel, and gives an empty list when nothing is
  // saved yet.
  std::vector<MatChaLunData> Store() {
    return ToolsUtil::LoadDataOr<std::vector<MatChaLunData>>(K::save_keyLibaryData, {});
  }
  // The first filled card whose colour a slot of the layout takes: the card index.
  int CardOfType(int type) {
    for (int i = 0; i < 9; ++i) {
      auto* card = Panels().Get<PanelLunWenKaiTi>()->gameObject()->Find(
          "Frame/Middle/TiCai/TiCaiItem" + std::to_string(i));
      if (card && card->activeSelf() && ToolsUtil::LoadRole().XueYuanId >= 0) {
        const std::string title = ui.Text(kProposal + "Frame/Middle/TiCai/TiCaiItem" + std::to_string(i) + "/TxtTitle");
        // The type is not read from the card, so the title on it is looked up in the table. The
        // result is -1 when no shown card has the type.
        for (const PaperTitle& t : Gm().paperTitleData)
          if (t.title == title && t.type == type) return i;
      }
    }
    return -1;
  }
  void Propose() {
    OpenSystem(15);
    const std::string slots = kProposal + "Frame/Middle/GoTitle1/";
    // Layout 1 takes two titles of type 0 and an example of type 1. Each card is searched for just
    // before it is placed.
    const std::pair<int, const char*> wanted[] = {{0, "BtnAdd1Slot/BtnAdd1"}, {0, "BtnAdd2Slot/BtnAdd2"}, {1, "BtnAdd3Slot/BtnAdd3"}};
    for (const auto& [type, add] : wanted) {
      const int card = CardOfType(type);
      ASSERT_GE(card, 0) << "no card of type " << type;
      ASSERT_TRUE(ui.Tap(kProposal + "Frame/Middle/TiCai/TiCaiItem" + std::to_string(card)));
      ASSERT_TRUE(ui.Tap(slots + add));
    }
    ASSERT_TRUE(ui.Tap(kProposal + "Frame/Totals/BtnKaiTDone"));
    h.Step();
    const std::string text = ui.Text("UIRoot/Common/PanelLunBiglAlert/Frame/TxtTaoKe");
    // rfind with position 0 tests that the text begins with these words; the title after them
    // depends on the cards drawn.
    EXPECT_EQ(text.rfind("您的论文题目是《", 0), 0u) << text;
    ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelLunBiglAlert/Frame/BtnSure"));
    h.Step();
  }

  // Counts the EventCheck events on the bus: one after the proposal and a second after the library
  // closes.
  int checks = 0;
};

TEST_F(ThesisScenarioTest, ProposesResearchesMergesAndWritesToItsGrade) {
  // The proposal.
  Propose();
  ASSERT_TRUE(ToolsUtil::IsExist(K::save_keyLunWenTitleData));
  const LunWenData topic = ToolsUtil::LoadData<LunWenData>(K::save_keyLunWenTitleData);
  EXPECT_EQ(topic.type, 1);
  EXPECT_EQ(topic.PData1.type, 0);
  EXPECT_EQ(topic.PLiZi.type, 1);
  EXPECT_EQ(topic.totalScore, topic.lunDianPoint + topic.lunJuPoint + topic.lunZhengPoint);
  // The plagiarism rate starts at 10, and each of the three titles adds its own rate.
  EXPECT_EQ(topic.ChaChong, 10 + topic.PData1.rate + topic.PData2.rate + topic.PLiZi.rate);
  EXPECT_FALSE(Panels().IsOpen<PanelLunWenKaiTi>());
  EXPECT_EQ(checks, 1);
  EXPECT_TRUE(ToolsUtil::isMatchVal({"a_3:b_12043"}));

  // The library: a search, its cards fetched into the store.
  OpenSystem(13);
  ASSERT_TRUE(ui.Tap(kLibrary + "Search/BtnChaYue"));
  h.RunFor(1.2);
  EXPECT_TRUE(ui.IsActive(kLibrary + "Search/Slot1/LineItem1"));
  ASSERT_TRUE(ui.Tap(kLibrary + "Search/BtnGetZiLiao"));
  h.RunFor(3.5);
  EXPECT_EQ(ui.Text(kLibrary + "Store/TxtPaper"), "3/22");
  ASSERT_TRUE(ui.Tap(kLibrary + "BtnClose"));
  h.Step();
  // The fetched cards are in the save once the library has closed, which the next steps depend on.
  ASSERT_EQ(Store().size(), 3u);
  EXPECT_EQ(checks, 2);

  // Materials of known types behind the three fetched, for the paragraphs.
  std::vector<MatChaLunData> store = Store();
  // attrType is left unset, so the group of these materials has to be found through the id.
  auto add = [&store](int id, int type) {
    MatChaLunData m;
    const PaperData* row = ToolsUtil::GetPaperDataById(id);
    m.id = id, m.name = row->name, m.level = row->level, m.rate = row->rateLow, m.MaxRate = row->rateHigh, m.type = type;
    store.push_back(m);
  };
  for (int i = 0; i < 3; ++i) add(37 + i, 0);   // classic points
  for (int i = 0; i < 4; ++i) add(14 + i, 1);   // knowledge evidence
  for (int i = 0; i < 3; ++i) add(32 + i, 2);   // universal argumentation
  // Saved while no thesis screen is open, so the study room loads this list when it opens.
  ToolsUtil::SaveData(K::save_keyLibaryData, store);

  // The study room: the three fetched merged into one.
  OpenSystem(14);
  const std::string merge = kRoom + "GoZiLiao/";
  for (int n = 1; n <= 3; ++n)
    ASSERT_TRUE(ui.Tap(merge + "Merge" + std::to_string(n) + "/BtnAdd" + std::to_string(n)));
  // 3 fetched and 10 added make 13; three of them now lie in the merge slots.
  EXPECT_EQ(ui.Text(kRoom + "Store/TxtPaper"), "10/22");
  ASSERT_TRUE(ui.Tap(merge + "BtnZlZl"));
  h.Step();
  ASSERT_TRUE(ui.Tap(kSmallOk));
  h.RunFor(3.5);
  // A visit allows three actions, and the merge has used one.
  EXPECT_EQ(ui.Text(kRoom + "TxtLingPai"), "2");
  ASSERT_TRUE(ui.Tap(merge + "GoAward"));
  // The result joins the end of the list. That keeps the ten prepared materials in front, where
  // the writing below takes them.
  EXPECT_EQ(ui.Text(kRoom + "Store/TxtPaper"), "11/22");

  // Writing: row 0 always goes to the next free paragraph of its type, three actions a visit.
  ASSERT_TRUE(ui.Tap(kRoom + "BtnRight"));
  // The same order as the materials in the store: three of type 0, four of type 1, three of type
  // 2. Another order would put row 0 against a paragraph of the wrong type.
  const std::vector<std::string> order = {"LJ1", "LJ2", "LJ3", "LD1", "LD2", "LD3", "LD4", "LZ1", "LZ2", "LZ3"};
  size_t next = 0;
  // Two actions are left after the merge. Closing and reopening the room gives three more, so the
  // ten paragraphs take 2 + 3 + 3 + 2 over four visits.
  int actions = 2;
  while (next < order.size()) {
    if (actions == 0) {
      ASSERT_TRUE(ui.Tap(kRoom + "BtnClose"));
      h.Step();
      OpenSystem(14);
      ASSERT_TRUE(ui.Tap(kRoom + "BtnRight"));
      actions = 3;
    }
    // "LJ1" splits into "LJ" and "1", because the button is named BtnLJAdd1 inside SlotLJ1.
    const std::string tag = order[next], kind = tag.substr(0, 2), number = tag.substr(2);
    ASSERT_TRUE(ui.Tap(kRoom + "GoLunWen/Slot" + tag + "/Btn" + kind + "Add" + number)) << tag;
    h.Step();
    ASSERT_TRUE(ui.Tap(kSmallOk)) << tag;
    // The paragraph fills only after the writing animation, so the circle is checked after 3.5 s.
    h.RunFor(3.5);
    ASSERT_TRUE(ui.IsActive(kRoom + "GoLunWen/Slot" + tag + "/Circle" + tag)) << tag;
    ++next;
    --actions;
  }
  EXPECT_EQ(ui.Text(kRoom + "GoLunWen/Bar0/TxtPro"), "10/10");
  ASSERT_TRUE(ui.Tap(kRoom + "BtnClose"));
  h.Step();

  // The saved totals, as the rules engine and the graduation report read them.
  const auto slots = ToolsUtil::LoadData<MatChaLunDataAllAdd>(K::save_keyLunWenDataAllAdd);
  const ThesisTotals totals = ThesisWriting::Totals(slots, ToolsUtil::LoadRole());
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyLunTotalPro), 10);
  const int points = ToolsUtil::LoadData<int>(K::save_keyLunChongYingPro);
  const int evidence = ToolsUtil::LoadData<int>(K::save_keyLunWanShanPro);
  const int argument = ToolsUtil::LoadData<int>(K::save_keyLunXinFuPro);
  // The three classic materials count by their table effect alone, so this sum does not depend on
  // the role's attributes.
  EXPECT_EQ(points, 100 + 140 + 180);
  EXPECT_EQ(evidence, static_cast<int>(totals.evidence));
  EXPECT_EQ(argument, static_cast<int>(totals.argument));
  EXPECT_FLOAT_EQ(ToolsUtil::LoadData<float>(K::save_keyLunChaChongPro), totals.plagiarism);
  const float ratio = static_cast<float>(points + evidence + argument) / static_cast<float>(topic.totalScore);
  // The expected grade is worked out here because the target depends on the titles drawn. Up to
  // the target gives 2, above the limit of setting 35 gives 0, and between them 1.
  const int grade = ratio <= 1 ? 2 : ratio > ToolsUtil::GetSettingDataById(35)->values ? 0 : 1;
  EXPECT_TRUE(ToolsUtil::isMatchVal({"a_38:b_" + std::to_string(grade)})) << ratio;
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyLunWenYouXiu), grade);
  // The report's name and bonus come from the saved proposal.
  EXPECT_FALSE(ProposalRules::Name(topic).empty());
  // The graduation report shows this thesis: its title, then the teachers' verdict by the grade.
  const GraduationReportData report =
      GraduationReport::Build(GraduationInputs::Load(), GameManager::Instance().endSpecialData);
  EXPECT_NE(report.detail.find("你的论文题目是《"), std::string::npos) << report.detail;
  // Grade 0 earns the teachers' praise; grades 1 and 2 share the plainer sentence.
  EXPECT_NE(report.detail.find(grade == 0 ? "获得了导师们的一致称赞。" : "导师们给予了认可。"), std::string::npos)
      << report.detail;
  EXPECT_TRUE(Store().size() == 1u) << Store().size();  // the merged material is left
}

TEST_F(ThesisScenarioTest, OrganisingUsesUpItsSourcesAndRefusesASecondResult) {
  std::vector<MatChaLunData> store;
  // Six equal materials, enough for two merges. Their result may rise by one level or by two, so
  // the test counts materials and does not look at the level.
  for (int id : {1, 2, 3, 4, 5, 6}) {
    MatChaLunData m;
    m.id = id, m.level = 1, m.rate = 3, m.MaxRate = 20, m.type = 0, m.attrType = 0, m.name = "资料";
    store.push_back(m);
  }
  ToolsUtil::SaveData(K::save_keyLibaryData, store);
  OpenSystem(14);
  const std::string merge = kRoom + "GoZiLiao/";
  for (int n = 1; n <= 3; ++n) ASSERT_TRUE(ui.Tap(merge + "Merge" + std::to_string(n) + "/BtnAdd" + std::to_string(n)));
  // Putting a material into a filled slot sends the earlier one back.
  ASSERT_TRUE(ui.Tap(merge + "Merge1/BtnDel1"));
  // 6 - 3 in the slots + 1 sent back = 4.
  EXPECT_EQ(ui.Text(kRoom + "Store/TxtPaper"), "4/22");
  ASSERT_TRUE(ui.Tap(merge + "Merge1/BtnAdd1"));
  ASSERT_TRUE(ui.Tap(merge + "BtnZlZl"));
  h.Step();
  ASSERT_TRUE(ui.Tap(kSmallOk));
  h.RunFor(3.5);
  EXPECT_TRUE(ui.IsActive(merge + "GoAward"));
  // The sources are gone from their slots: nothing to hand back while the result waits.
  EXPECT_FALSE(ui.IsActive(merge + "Merge1/Circle1"));
  ASSERT_TRUE(ui.Tap(merge + "Merge1/BtnDel1"));
  // Emptying a slot that is already empty adds nothing, so the three unused materials remain.
  EXPECT_EQ(ui.Text(kRoom + "Store/TxtPaper"), "3/22");
  for (int n = 1; n <= 3; ++n) ASSERT_TRUE(ui.Tap(merge + "Merge" + std::to_string(n) + "/BtnAdd" + std::to_string(n)));
  ASSERT_TRUE(ui.Tap(merge + "BtnZlZl"));
  // The slots are full again, so it is the uncollected first result that stops the second merge.
  EXPECT_EQ(DismissToasts(), "请先收取整理好的资料");
  ASSERT_TRUE(ui.Tap(merge + "GoAward"));
  ASSERT_TRUE(ui.Tap(kRoom + "BtnClose"));
  h.Step();
  // One result, no copies: 6 - 3 merged - 3 waiting in the slots + 1 result.
  EXPECT_EQ(Store().size(), 1u);
  const auto waiting = ToolsUtil::LoadData<std::vector<std::optional<MatChaLunData>>>(K::save_keyLunWenDataZhengLI);
  ASSERT_EQ(waiting.size(), 3u);
  // The three materials of the refused merge are saved in their slots, so closing the room loses
  // none of them.
  for (const auto& slot : waiting) EXPECT_TRUE(slot.has_value());
}

}  // namespace
}  // namespace Veltric::testing
