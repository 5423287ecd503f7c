/*
 * Plays one self-study week through the real panels, from the hub to the saved course progress.
 * PlayTurn looks at which panel is open and answers it, and hands over to PlaySelfStudy when the
 * game itself appears. That helper keeps the scores on the screen and the progress in the save in
 * the fixture's arrays, and the test compares the two afterwards.
 */
#include <gtest/gtest.h>

#include "academics/selfstudy/PanelSelfStudy.h"
#include "academics/selfstudy/PanelSelftOver.h"
#include "core/ui/PanelAlert.h"
#include "core/ui/PanelToast.h"
#include "engine/app/Time.h"
#include "tests/academics/selfstudy/SelfStudyPlayer.h"
#include "tests/turnloop/hub/HubFixture.h"
#include "turnloop/dialogue/PanelTalk.h"

namespace Veltric::testing {
namespace {

// A role in the self-study week of its first term (turn 5) plays the class phase from the hub:
// the story line opens the self-study, the player starts it, aims the wheels at the falling items
// for a while and hands in; the result saves the progress and the hub goes on to the next phase.
class SelfStudyScenario : public HubTest {
 protected:
  // Courses are chosen before the role is edited, so the progress of 300 is written over a course
  // already in place. Only course 0 gets a head start, which lets the test tell adding to old
  // progress from replacing it.
  void SetUp() override {
    HubTest::SetUp();
    WithService();
    ChooseCourses();
    EditRole([](RoleInfo& r) {
      r.CurrentTurn = 5;
      r.CurrentMonth = 10;
      r.CurrentDays = 2;
      r.GameTypeStaues = 1;
      r.CurrentClassStatues = 1;
      r.Emotion = r.Expression = r.KnowLedge = r.Logic = r.Memorization = 600;
      r.CurrentCourse[0].CourseProgress = 300;
    });
  }
  static constexpr const char* kGame = "UIRoot/Common/PanelSelfStudy/";

  void PlaySelfStudy() {
    ASSERT_TRUE(ui.Tap(std::string(kGame) + "PauseBg/Frame/BtnContinue"));
    // The run starts 3.5 s after the continue button, so 3.6 s is just past the countdown.
    h.RunFor(3.6);
    PanelSelfStudy* game = panels().Get<PanelSelfStudy>();
    // 120 rounds of aiming and a quarter second of play, so the wheels follow items that appear
    // during the run.
    for (double t = 0; t < 30; t += 0.25) {
      AimWheels(ui, h, kGame);
      h.RunFor(0.25);
    }
    // The scores are copied while the game panel is still open; handing in leads to its closing.
    for (int i = 0; i < 3; ++i) scores[i] = game->rules().score(i);
    ASSERT_TRUE(ui.Tap(std::string(kGame) + "BtnJiaoJuan"));
    ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelEndSelfStudy/Frame/BtnConfirm"));
    ASSERT_TRUE(panels().IsOpen<PanelSelftOver>());
    ++played;
    // Read before the result screen is confirmed: the progress must be saved by the time that
    // screen opens.
    for (int i = 0; i < 3; ++i) saved[i] = Role().CurrentCourse[i].CourseProgress;
    h.RunFor(1);
    ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelSelftOver/bg/BtnDone"));
  }

  void PlayTurn() {
    // The limit of 200 steps turns a panel that never goes away into a failure instead of an
    // endless loop. Toasts and alerts are tested before the dialogue, so they are tapped first
    // when both are open.
    for (int step = 0; step < 200; ++step) {
      h.RunFor(2.5);
      if (panels().IsOpen<PanelSelfStudy>()) {
        PlaySelfStudy();
      } else if (panels().IsOpen<PanelToast>()) {
        ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelToast/mask"));
      } else if (panels().IsOpen<PanelAlert>()) {
        // An alert shows either BtnConfirm or BtnSure, so the active one decides which is tapped.
        ASSERT_TRUE(ui.Tap(ui.IsActive("UIRoot/Pop/PanelAlert/Frame/BtnConfirm") ? "UIRoot/Pop/PanelAlert/Frame/BtnConfirm"
                                                                                  : "UIRoot/Pop/PanelAlert/Frame/BtnSure"));
      } else if (panels().IsOpen<PanelTalk>()) {
        ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelTalk/Bg"));
      } else {
        return;
      }
    }
    FAIL() << "the turn does not reach free time";
  }
  int played = 0;
  int scores[3] = {}, saved[3] = {};
};

TEST_F(SelfStudyScenario, TheSelfStudyWeekFromTheStoryLineToTheSavedProgress) {
  Open();
  PlayTurn();
  // An ASSERT in a helper leaves just that helper, so the test checks here that the game was
  // really played to its result.
  ASSERT_EQ(played, 1) << "the class phase of turn 5 is the self-study";
  EXPECT_GT(scores[0] + scores[1] + scores[2], 0) << "aimed wheels catch items";
  // Progress stops at 1000: a start of 300 and a score of 750 would save 1000, not 1050.
  EXPECT_EQ(saved[0], std::min(300 + scores[0], 1000));
  EXPECT_EQ(saved[1], scores[1]);
  EXPECT_EQ(saved[2], scores[2]);
  const RoleInfo role = Role();
  EXPECT_EQ(role.CurrentCourse[0].CourseProgress, saved[0]) << "the progress stays saved";
  EXPECT_EQ(role.GameTypeStaues, 3) << "the hub went on to free time";
  const auto done = ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyHaveDoneStage, {});
  EXPECT_NE(std::ranges::find(done, 12037), done.end());
  EXPECT_FALSE(panels().IsOpen<PanelSelfStudy>());
  EXPECT_TRUE(panels().IsOpen<PanelLobby>());
  // The time scale is shared by the whole engine, so a value left over from the game would change
  // the hub's speed.
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace Veltric::testing
