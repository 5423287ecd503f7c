#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "academics/courses/PanelSelectCourse.h"
#include "core/ui/PanelAlert.h"
#include "core/ui/PanelToast.h"
#include "tests/turnloop/dialogue/TalkFixture.h"
#include "tests/turnloop/hub/HubFixture.h"
#include "turnloop/settlement/PanelProcessing.h"

namespace Veltric::testing {
namespace {

// A role saved at turn 1 plays turns 1 to 3 from the hub on the shipped content, through the
// real story service, dialogue and pop-ups: story events, free time at two places, sleep. The
// courses are chosen on their screen; each lesson stands in for a played one (the lesson
// screens have their own tests); the settlement reports and continues.
class HubTurns : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    WithService();
    engine::Random::Seed(20261229);
    EditRole([](RoleInfo& r) {
      r.CurrentTurn = 1;
      r.CurrentMonth = 9;
      r.CurrentDays = 1;
      r.GameTypeStaues = 0;
      r.CurrentClassStatues = 1;
    });
  }

  // Plays whatever dialogue and pop-ups are open until the hub is alone again.
  void PlayTalks() {
    for (int step = 0; step < 300; ++step) {
      h.RunFor(2.5);
      if (panels().IsOpen<PanelToast>()) {
        ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelToast/mask"));
      } else if (panels().IsOpen<PanelAlert>()) {
        ASSERT_TRUE(ui.Tap(ui.IsActive("UIRoot/Pop/PanelAlert/Frame/BtnConfirm") ? "UIRoot/Pop/PanelAlert/Frame/BtnConfirm"
                                                                                  : "UIRoot/Pop/PanelAlert/Frame/BtnSure"));
      } else if (panels().IsOpen<PanelSelectCourse>()) {
        const std::string sel = "UIRoot/Common/PanelSelectCourse/";
        for (const char* row : {"bixiu/BiXiu1", "xuanxiu/XuanXiu0", "xuanxiu/XuanXiu7"}) {
          ASSERT_TRUE(ui.Tap(sel + row));
          ASSERT_TRUE(ui.Tap(sel + row + "/GoSelect/BtnSure"));
        }
        ASSERT_TRUE(ui.Tap(sel + "BtnSureC"));
        ++selections;
      } else if (panels().IsOpen<PanelClass>()) {
        FinishLesson();
        ++lessons;
      } else if (panels().IsOpen<PanelTalk>()) {
        ASSERT_TRUE(ui.Tap(ui.IsActive(OptionPath(1)) ? OptionPath(1) : kTalkBg));
      } else {
        return;
      }
    }
    FAIL() << "the dialogues do not end";
  }

  void PlayFreeTimeAndSleep() {
    ASSERT_EQ(Role().GameTypeStaues, 3) << "free time";
    const int points = Role().LingPai;
    ASSERT_TRUE(TapMenu("图书馆"));
    PlayTalks();
    ASSERT_TRUE(TapMenu("操场"));
    PlayTalks();
    EXPECT_EQ(Role().LingPai, points - 2) << "two places of one point each";
    EXPECT_EQ(Text("GoBattery/TxtBattery"), std::to_string(points - 2));
    ASSERT_TRUE(ui.Tap(std::string(kHub) + "/GoNodeBottom/BtnSleep"));
    h.Step();
    ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelAlert/Frame/BtnConfirm"));
    PlayTalks();
  }
  int selections = 0, lessons = 0;
  static constexpr const char* kTalkBg = "UIRoot/Common/PanelTalk/Bg";
  static constexpr const char* kContinue = "UIRoot/Common/PanelProcessing/GoWhite";
};

TEST_F(HubTurns, TurnsOneToThree) {
  struct Expected {
    int turn, month, days;
    const char* monthText;
  };
  const Expected after[] = {{2, 9, 2, "九月下"}, {3, 10, 1, "十月上"}, {4, 10, 2, "十月下"}};
  Open();
  PlayTalks();
  for (const Expected& e : after) {
    SCOPED_TRACE(e.turn - 1);
    EXPECT_EQ(Role().LingPai, 5) << "action points of a new free time";
    PlayFreeTimeAndSleep();
    // The night ends in the settlement: its report, then continue into the next turn's
    // first phases up to its free time.
    ASSERT_TRUE(panels().IsOpen<PanelProcessing>());
    ASSERT_TRUE(h.RunUntil([this] { return ui.IsActive(kContinue); }, 30));
    EXPECT_GT(h.Find("UIRoot/Common/PanelProcessing/GoScroll/Viewport/TransContent")->childCount(), 1u) << "report lines";
    ASSERT_TRUE(ui.Tap(kContinue));
    PlayTalks();
    const RoleInfo role = Role();
    EXPECT_EQ(role.CurrentTurn, e.turn);
    EXPECT_EQ(role.CurrentMonth, e.month);
    EXPECT_EQ(role.CurrentDays, e.days);
    EXPECT_EQ(role.CurrentXueQi, 1);
    EXPECT_EQ(role.GameTypeStaues, 3);
    EXPECT_EQ(Text("GoCalendar/TxtMonth"), e.monthText);
    EXPECT_EQ(Text("GoCalendar/TxtStatues"), "课后时间");
  }
  EXPECT_EQ(selections, 1) << "the courses are chosen in turn 1";
  EXPECT_EQ(Role().CurrentCourse.size(), 3u);
  EXPECT_EQ(lessons, 9) << "three lessons in turns 2, 3 and 4";
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyCurrentLesson), 10);
  const std::vector<int> done = ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyEventAllDone, {});
  EXPECT_NE(std::ranges::find(done, 10002), done.end()) << "turn 1's main event played";
}

}  // namespace
}  // namespace Veltric::testing
