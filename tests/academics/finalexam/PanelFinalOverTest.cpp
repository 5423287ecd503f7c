/*
 * Checks the results panel that closes a final exam, from opening it with graded scores to tapping
 * Done. Opening already saves the scores and marks the turn's story ids; Done then either hands
 * the turn on or leaves it for the forced ending, depending on how many failures the saved history
 * holds with this exam included. The parameterised cases vary turn, earlier failures, scores and
 * phase, and a separate test covers the bars.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "academics/finalexam/PanelFinalOver.h"
#include "core/state/UIEventID.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRoot.h"
#include "tests/academics/AcademicsFixture.h"

namespace Veltric::testing {
namespace {

// The results' Done: the turn's story ids, the forced ending on the third failure and not before,
// the phase handed back.
struct DoneCase {
  const char* name;
  int turn;
  // Failed scores already in the saved history when the exam opens; they count together with this
  // exam's own failures.
  int priorFails;
  std::vector<int> scores;
  int phase;
  std::vector<int> doneIds;
  // True once old and new failures reach three: 2 earlier plus one 150 is enough, and so are three
  // 199s in a first exam, while 150 and 199 beside a 200 make only two.
  bool ending;
  // Phase 1 moves on to 2 unless the ending is forced; an exam opened in phase 3 keeps its phase.
  int phaseAfter;
};

class FinalOverDoneTest : public AcademicsTest, public ::testing::WithParamInterface<DoneCase> {};

TEST_P(FinalOverDoneTest, SavesMarksAndHandsBack) {
  const DoneCase& c = GetParam();
  EditRole([&](RoleInfo& r) {
    r.CurrentTurn = c.turn;
    r.GameTypeStaues = c.phase;
  });
  std::vector<FinalTestScore> before;
  // 150 is below the pass mark of 200, so each of these counts as a failure.
  for (int i = 0; i < c.priorFails; ++i) before.push_back(GradedScore(Gm().courseElectiveData[0].ID, 150));
  // Nothing is written when there are no earlier failures, so those cases also cover a history
  // that does not exist yet.
  if (!before.empty()) ToolsUtil::SaveData(K::save_keyAllFinalTestScore, before);
  std::vector<FinalTestScore> exam;
  for (size_t i = 0; i < c.scores.size(); ++i) exam.push_back(GradedScore(Gm().courseElectiveData[i].ID, c.scores[i]));
  int checks = 0, closes = 0;
  h.app().bus().Listen<EventCheck>([&](const EventCheck&) { ++checks; });
  auto* o = h.app().scene().Create("Exam", h.app().Service<engine::UiRoot>().common());
  // A bare component stands in for the exam panel as the listener, so the close message can be
  // counted without running an exam.
  Panels().Subscribe(UIEventID::CloseFinalTest, o->AddComponent<engine::Component>(), [&](int) { ++closes; });

  ASSERT_TRUE(Panels().Open<PanelFinalOver>(PanelFinalOverData{exam}, engine::PanelManager::kCommon));
  // Saved, and the story marked done, as soon as the results show.
  EXPECT_EQ(ToolsUtil::LoadData<std::vector<FinalTestScore>>(K::save_keyCurrentFinalTestScore).size(), exam.size());
  // The full history grows by this exam's scores, whereas the current list holds this exam alone.
  EXPECT_EQ(ToolsUtil::LoadData<std::vector<FinalTestScore>>(K::save_keyAllFinalTestScore).size(), before.size() + exam.size());
  // The default covers the free-time case, where no story id is marked and the key may be absent.
  const auto done = ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyHaveDoneStage, {});
  for (int id : c.doneIds) EXPECT_NE(std::find(done.begin(), done.end(), id), done.end()) << id;
  if (c.doneIds.empty()) {
    EXPECT_TRUE(done.empty());
  }
  EXPECT_EQ(ui.Text("UIRoot/Common/PanelFinalOver/Frame/Row1/TxtLevel1"), exam[0].scoreStr);
  EXPECT_EQ(ui.Text("UIRoot/Common/PanelFinalOver/Frame/Row1/TxtName1"), Gm().courseElectiveData[0].shortName);

  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelFinalOver/Frame/BtnDone"));
  // The event that lets the turn go on is held back when the ending is forced; the close message
  // below goes out either way.
  EXPECT_EQ(checks, c.ending ? 0 : 1);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Role().GameTypeStaues, c.phaseAfter);
  EXPECT_FALSE(Panels().IsOpen<PanelFinalOver>());
}

INSTANTIATE_TEST_SUITE_P(
    Exams, FinalOverDoneTest,
    ::testing::Values(
        DoneCase{"FirstExamTwoFailsGoesOn", 20, 0, {150, 199, 200}, 1, {12006, 12007}, false, 2},
        DoneCase{"ThirdFailForcesTheEnding", 44, 2, {150, 300, 400}, 1, {12033}, true, 1},
        DoneCase{"TwoPriorFailsAndAPassGoesOn", 68, 2, {200, 300, 530}, 1, {12036}, false, 2},
        DoneCase{"SkippedFirstExamEndsAtOnce", 20, 0, {199, 199, 199}, 1, {12006, 12007}, true, 1},
        DoneCase{"FreeTimeKeepsItsPhase", 30, 0, {300, 300, 300}, 3, {}, false, 3}),
    [](const ::testing::TestParamInfo<DoneCase>& i) { return std::string(i.param.name); });

TEST_F(AcademicsTest, FinalOverShowsAFullBarAboveTheTopBand) {
  std::vector<FinalTestScore> exam = {GradedScore(Gm().courseElectiveData[0].ID, 530),
                                      GradedScore(Gm().courseElectiveData[1].ID, 100),
                                      GradedScore(Gm().courseElectiveData[2].ID, 441)};
  ASSERT_TRUE(Panels().Open<PanelFinalOver>(PanelFinalOverData{exam}, engine::PanelManager::kCommon));
  const std::string row = "UIRoot/Common/PanelFinalOver/Frame/Row";
  EXPECT_EQ(ui.Text(row + "1/TxtLevel1"), "A+");
  // 530 points exceed the band's top of 520, yet the fill stays at 1.
  EXPECT_FLOAT_EQ(h.Find(row + "1/Bar1/Fill1")->GetComponent<engine::Image>()->fillAmount, 1);
  // 100 of the F band's 200 points fill half the bar.
  EXPECT_FLOAT_EQ(h.Find(row + "2/Bar2/Fill2")->GetComponent<engine::Image>()->fillAmount, 0.5f);
  EXPECT_EQ(ui.Text(row + "3/TxtLevel3"), "A");
  const auto saved = ToolsUtil::LoadData<std::vector<FinalTestScore>>(K::save_keyAllFinalTestScore);
  ASSERT_EQ(saved.size(), 3u);
  // An A+ has no top of its own and is saved with 520, the top of the A band.
  EXPECT_EQ(saved[0].totalScore, 520);
}

}  // namespace
}  // namespace Veltric::testing
