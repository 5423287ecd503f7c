/*
 * Drives the course selection panel with taps and checks its rows, slots, toasts and the save.
 * Open stores a role with the wanted turn and college and then shows the panel; Choose highlights
 * a row and confirms it. Confirmed courses wait in the panel's slots until BtnSureC commits them,
 * after which the panel closes and a bus event tells the hub.
 */
#include "academics/courses/PanelSelectCourse.h"

#include <gtest/gtest.h>

#include "academics/courses/CourseCandidates.h"
#include "core/state/DayTaskType.h"
#include "core/state/EventsAcademics.h"
#include "tests/academics/AcademicsFixture.h"

namespace Veltric::testing {
namespace {

const std::string kPanel = "UIRoot/Common/PanelSelectCourse/";

class PanelSelectCourseTest : public AcademicsTest {
 protected:
  // The role has to be saved before the panel opens, since the candidates depend on its turn and
  // college. The 42 turns up again on the card, in TxtZsCur.
  void Open(int turn, int college) {
    EditRole([&](RoleInfo& r) {
      r.CurrentTurn = turn;
      r.XueYuanId = college;
      r.KnowLedge = 42;
    });
    ASSERT_TRUE(Panels().Open<PanelSelectCourse>(PanelSelectCourseData{}, engine::PanelManager::kCommon));
  }
  PanelSelectCourse* Panel() { return Panels().Get<PanelSelectCourse>(); }
  static std::string Row(bool compulsory, int i) {
    return kPanel + (compulsory ? "bixiu/BiXiu" : "xuanxiu/XuanXiu") + std::to_string(i);
  }
  // Highlight a row, then confirm it.
  bool Choose(bool compulsory, int i) { return ui.Tap(Row(compulsory, i)) && ui.Tap(Row(compulsory, i) + "/GoSelect/BtnSure"); }
};

TEST_F(PanelSelectCourseTest, OpensWithTheFirstCompulsoryCandidateHighlighted) {
  Open(1, 3);
  EXPECT_EQ(ui.Text(kPanel + "TxtTeach"), PanelSelectCourse::kIntro);
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(ui.IsActive(Row(true, i))) << i;
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(ui.IsActive(Row(false, i))) << i;
  EXPECT_TRUE(ui.IsActive(Row(true, 0) + "/GoSelect"));
  EXPECT_FALSE(ui.IsActive(kPanel + "BtnClose"));
  EXPECT_FALSE(ui.IsActive(kPanel + "SlotBiXiuSure/BiXiuSure"));
  EXPECT_FALSE(ui.Text(kPanel + "Card/TxtCName").empty());
  EXPECT_EQ(ui.Text(kPanel + "Card/TxtNanDu"), "易");
  EXPECT_EQ(ui.Text(kPanel + "Card/TxtZsCur"), "42");
}

TEST_F(PanelSelectCourseTest, ConfirmAndCommitSavesBeforeTheHubHears) {
  Open(1, 0);
  // With nothing chosen the button must answer with a toast and leave the panel open.
  ASSERT_TRUE(ui.Tap(kPanel + "BtnSureC"));
  EXPECT_EQ(DismissToasts(), PanelSelectCourse::kNotComplete);
  EXPECT_TRUE(Panels().IsOpen<PanelSelectCourse>());

  ASSERT_TRUE(Choose(true, 2));
  ASSERT_TRUE(Choose(false, 0));
  ASSERT_TRUE(Choose(false, 4));
  EXPECT_TRUE(ui.IsActive(Row(true, 2) + "/GoDone"));
  EXPECT_TRUE(ui.IsActive(Row(false, 4) + "/GoDone"));
  EXPECT_TRUE(ui.IsActive(kPanel + "SlotXuanXiuSure2/XuanXiuSure2"));
  // Read now, because the commit closes the panel that owns the slots.
  const int compulsory = Panel()->slots().bixiuData->ID;

  int heard = 0;
  // The checks run inside the handler, at the moment the hub would hear the event, so they prove
  // that closing and saving came first. If the handler did not run they would be passed over,
  // which the count in `heard` catches.
  h.app().bus().Listen<EventEndSelectCouser>([&](const EventEndSelectCouser&) {
    ++heard;
    EXPECT_FALSE(Panels().IsOpen<PanelSelectCourse>());
    const RoleInfo r = ToolsUtil::LoadRole();
    ASSERT_EQ(r.CurrentCourse.size(), 3u);
    EXPECT_EQ(r.CurrentCourse[0].CourseId, compulsory);
    EXPECT_EQ(r.GameTypeStaues, 2);
    EXPECT_TRUE(ToolsUtil::IsExist(K::save_keyCurrentPaiKeX));
    EXPECT_EQ(ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyHaveDoneStage, {}), std::vector<int>{12001});
  });
  ASSERT_TRUE(ui.Tap(kPanel + "BtnSureC"));
  EXPECT_EQ(heard, 1);
}

TEST_F(PanelSelectCourseTest, RemovingSlotsAndTheConfirmedRowIgnoresTaps) {
  Open(25, 1);
  ASSERT_TRUE(Choose(false, 1));
  EXPECT_FALSE(ui.Tap(Row(false, 1) + "/GoSelect/BtnSure"));  // hidden once confirmed
  // Deleting through the slot's own button must clear the row's mark, the slot's display and the
  // stored index together.
  ASSERT_TRUE(ui.Tap(kPanel + "SlotXuanXiuSure1/BtnDelXuanXiu1"));
  EXPECT_FALSE(ui.IsActive(Row(false, 1) + "/GoDone"));
  EXPECT_FALSE(ui.IsActive(kPanel + "SlotXuanXiuSure1/XuanXiuSure1"));
  EXPECT_EQ(Panel()->slots().xuanXiu1SedIndex, -1);
}

TEST_F(PanelSelectCourseTest, MissingPrerequisiteIsRefusedWithAToast) {
  // Year 2 of the economics college: 202 needs 102, which this role never took.
  const CourseElectiveData* needs = ToolsUtil::GetCourseDataById(202);
  ASSERT_NE(needs, nullptr);
  ASSERT_EQ(needs->PreviousCourse, std::vector<std::string>{"102"});
  Open(25, 0);
  // The row of a course is not fixed, so 202 is looked up by the short name shown; -1 means that
  // it was not offered.
  int row = -1;
  for (int i = 0; i < 5; ++i)
    if (ui.Text(Row(true, i) + "/TxtDefault") == needs->shortName) row = i;
  ASSERT_GE(row, 0);
  // Choose reports that both taps landed, not that the course was accepted. The refusal shows in
  // the toast, the empty slot and the unmarked row.
  ASSERT_TRUE(Choose(true, row));
  EXPECT_EQ(DismissToasts(), PanelSelectCourse::kMissingPrerequisite);
  EXPECT_EQ(Panel()->slots().bixiuData, nullptr);
  EXPECT_FALSE(ui.IsActive(Row(true, row) + "/GoDone"));
}

TEST_F(PanelSelectCourseTest, NoCandidatesShowsACloseButton) {
  Open(48, 0);
  EXPECT_EQ(DismissToasts(), PanelSelectCourse::kNoCandidates);
  for (int i = 0; i < 5; ++i) EXPECT_FALSE(ui.IsActive(Row(true, i)));
  int checks = 0;
  h.app().bus().Listen<EventCheck>([&](const EventCheck&) { ++checks; });
  ASSERT_TRUE(ui.Tap(kPanel + "BtnClose"));
  EXPECT_FALSE(Panels().IsOpen<PanelSelectCourse>());
  // Closing without candidates sends EventCheck, and the save gains neither courses nor a
  // timetable.
  EXPECT_EQ(checks, 1);
  EXPECT_TRUE(Role().CurrentCourse.empty());
  EXPECT_FALSE(ToolsUtil::IsExist(K::save_keyCurrentPaiKeS));
}

TEST_F(PanelSelectCourseTest, RedrawRewardClearsAndARewardAfterCloseDoesNothing) {
  Gm().IsProdect = false;  // the video rewards at once
  SetQuests({DayTaskInfo{.taskId = DayTaskType::PlayVideo}});
  Open(1, 2);
  ASSERT_TRUE(Choose(true, 0));
  ASSERT_TRUE(ui.Tap(kPanel + "BtnFresh"));
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelSmallVideo/Frame/BtnCommonVideo"));
  // The redraw must empty the slot and reset its index, because row 0 may now hold a different
  // course.
  EXPECT_EQ(Panel()->slots().bixiuData, nullptr);
  EXPECT_EQ(Panel()->slots().bixiuSedIndex, -1);
  EXPECT_FALSE(ui.IsActive(Row(true, 0) + "/GoDone"));
  EXPECT_EQ(QuestProgress(DayTaskType::PlayVideo), 1);

  // The pointer is taken before closing so that the reward can arrive late. The quest staying at 1
  // shows that the late call was not counted.
  PanelSelectCourse* panel = Panel();
  panel->Close();
  panel->OnRedrawReward();
  EXPECT_EQ(QuestProgress(DayTaskType::PlayVideo), 1);
}

}  // namespace
}  // namespace Veltric::testing
