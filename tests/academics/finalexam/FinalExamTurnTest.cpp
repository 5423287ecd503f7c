#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "academics/finalexam/PanelFinalOver.h"
#include "academics/finalexam/PanelFinalTest.h"
#include "core/ui/PanelAlert.h"
#include "core/ui/PanelToast.h"
#include "engine/app/Time.h"
#include "engine/ui/EventSystem.h"
#include "tests/turnloop/dialogue/TalkFixture.h"
#include "tests/turnloop/hub/HubFixture.h"

namespace Veltric::testing {
namespace {

// A role at the end of its first study year reaches the exam turn on the shipped story: the
// class stage plays the exam week and opens the final exam, the player shoots through the
// three tests with the mouse and the arrow keys, the results are graded and saved, and the hub
// goes on with the turn.
class FinalExamTurn : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    WithService();
    engine::Random::Seed(20261229);
    ChooseCourses();
    EditRole([](RoleInfo& r) {
      r.CurrentTurn = 20;
      r.CurrentMonth = 6;
      r.CurrentDays = 2;
      r.GameTypeStaues = 1;
      r.CurrentClassStatues = 1;
      r.CurrentCourse[0].CourseProgress = 620;
      r.CurrentCourse[1].CourseProgress = 480;
      r.CurrentCourse[2].CourseProgress = 350;
      r.KnowLedge = r.Logic = r.Memorization = r.Expression = r.Emotion = 300;
    });
  }

  // Plays the dialogue and pop-ups until something else (or nothing) is on top of the hub.
  void PlayTalks() {
    for (int step = 0; step < 300; ++step) {
      h.RunFor(2.5);
      if (panels().IsOpen<PanelFinalTest>()) return;
      if (panels().IsOpen<PanelToast>()) {
        ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelToast/mask"));
      } else if (panels().IsOpen<PanelAlert>()) {
        ASSERT_TRUE(ui.Tap(ui.IsActive("UIRoot/Pop/PanelAlert/Frame/BtnConfirm") ? "UIRoot/Pop/PanelAlert/Frame/BtnConfirm"
                                                                                  : "UIRoot/Pop/PanelAlert/Frame/BtnSure"));
      } else if (panels().IsOpen<PanelTalk>()) {
        ++lines;
        ASSERT_TRUE(ui.Tap(ui.IsActive(OptionPath(1)) ? OptionPath(1) : "UIRoot/Common/PanelTalk/Bg"));
      } else {
        return;
      }
    }
    FAIL() << "the dialogues do not end";
  }

  // One test: hold the fire button and sweep the launcher left and right until the time is up.
  void PlayTest(PanelFinalTest* exam) {
    const std::string mask = "UIRoot/Common/PanelFinalTest/mask";
    auto& keys = h.app().Service<engine::EventSystem>();
    ASSERT_TRUE(ui.Press(mask));
    for (int second = 0; exam->gameStart && second < 120; ++second) {
      keys.KeyPress(second % 8 < 4 ? engine::Key::Left : engine::Key::Right);
      h.RunFor(1);
    }
    ui.Release(mask);
  }

  int lines = 0;
};

TEST_F(FinalExamTurn, TheExamTurnPlaysTheStoryTheThreeTestsAndGoesOn) {
  Open();
  PlayTalks();
  ASSERT_TRUE(panels().IsOpen<PanelFinalTest>()) << "the exam week's story opens the exam";
  EXPECT_GE(lines, 4);
  PanelFinalTest* exam = panels().Get<PanelFinalTest>();
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelFinalTest/PauseBg/Frame/BtnContinue"));
  for (int test = 1; test <= 3; ++test) {
    SCOPED_TRACE(test);
    ASSERT_TRUE(h.RunUntil([&] { return exam->gameStart; }, 10));
    EXPECT_EQ(exam->currentIndex, test);
    PlayTest(exam);
    ASSERT_EQ(exam->testScore.size(), static_cast<size_t>(test));
  }
  ASSERT_TRUE(panels().IsOpen<PanelFinalOver>());
  const std::vector<FinalTestScore> scores = exam->testScore;
  // Each test began at its course's progress / 2.5 and the shooting added to it.
  const int starts[] = {248, 192, 140};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(scores[i].CourseId, Role().CurrentCourse[i].CourseId);
    EXPECT_GT(scores[i].scores, starts[i]) << "the pencils scored in test " << i + 1;
    EXPECT_EQ(scores[i].scoreStr, BandOf(scores[i].scores).grade);
  }
  const auto saved = ToolsUtil::LoadData<std::vector<FinalTestScore>>(K::save_keyAllFinalTestScore);
  ASSERT_EQ(saved.size(), 3u);
  EXPECT_EQ(saved[2].scores, scores[2].scores);
  EXPECT_EQ(ToolsUtil::LoadData<std::vector<FinalTestScore>>(K::save_keyCurrentFinalTestScore).size(), 3u);

  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelFinalOver/Frame/BtnDone"));
  PlayTalks();
  EXPECT_FALSE(panels().IsOpen<PanelFinalTest>());
  EXPECT_FALSE(panels().IsOpen<PanelFinalOver>());
  ASSERT_NE(hub(), nullptr);
  EXPECT_EQ(Role().GameTypeStaues, 3) << "the hub went on to the turn's free time";
  const auto done = ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyHaveDoneStage, {});
  for (int id : {12006, 12007}) EXPECT_NE(std::ranges::find(done, id), done.end()) << id;
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
}  // namespace Veltric::testing
