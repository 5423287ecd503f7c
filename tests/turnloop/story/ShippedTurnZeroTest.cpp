#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/PanelToast.h"
#include "tests/turnloop/dialogue/TalkFixture.h"

namespace Veltric::testing {
namespace {

// A new role's first turn on the shipped tables, through the real dialogue and toast panels,
// with the hub's dispatcher played by the test.
class ShippedTurnZero : public StoryTest {
 protected:
  void SetUp() override {
    StoryTest::SetUp();
    ASSERT_TRUE(GameSetup::LoadTables(h.app()));
    UseDispatcher();
    EditRole([](RoleInfo& r) {
      r.CurrentTurn = 0;
      r.CurrentMonth = 8;
      r.CurrentDays = 2;
      r.Motivation = 60;
      r.Coins = 500;
      r.GameTypeStaues = 0;
    });
  }

  // Plays the open dialogues to their end, taking the first option of each choice; returns
  // every text shown (lines, option labels, toasts).
  std::vector<std::string> PlayThrough() {
    std::vector<std::string> shown;
    for (int step = 0; step < 200 && talk(); ++step) {
      h.RunFor(2.5);
      if (panels().IsOpen<PanelToast>()) {
        shown.push_back(ui.Text("UIRoot/Pop/PanelToast/bg/TxtTip"));
        EXPECT_TRUE(ui.Tap("UIRoot/Pop/PanelToast/mask"));
      } else if (ui.IsActive(OptionPath(1))) {
        shown.push_back(ui.Text(OptionPath(1) + "/Text"));
        shown.push_back(ui.Text(OptionPath(2) + "/Text"));
        EXPECT_TRUE(ui.Tap(OptionPath(1)));
      } else {
        shown.push_back(ui.Text(kText));
        EXPECT_TRUE(ui.Tap(kTalkBg)) << "the dialogue can be tapped after \"" << shown.back() << "\"";
      }
    }
    return shown;
  }
};

TEST_F(ShippedTurnZero, ANewRolesFirstTurnPlaysEveryEventWithTextToTheSettlement) {
  // Main events draw nothing; the library's chance event survives its roll.
  DrawScript draws({{0, 100, 0}});
  h.app().bus().Send(EventBySystem{0, 0, 0});
  std::vector<std::string> shown = PlayThrough();
  EXPECT_EQ(Role().GameTypeStaues, 3) << "opening, before dorm and the status check done: free time";
  EXPECT_EQ(Role().LingPai, 5);

  h.app().bus().Send(EventBySystem{3, 0, 1});  // the library
  for (const std::string& s : PlayThrough()) shown.push_back(s);
  EXPECT_EQ(Role().GameTypeStaues, 3) << "free time goes on until sleep";

  EditRole([](RoleInfo& r) { r.GameTypeStaues = 4; });  // sleep
  h.app().bus().Send(EventBySystem{4, 0, 0});
  for (const std::string& s : PlayThrough()) shown.push_back(s);

  EXPECT_EQ(Role().GameTypeStaues, 5) << "the night leads to the settlement";
  EXPECT_EQ(draws.made(), draws.expected());
  EXPECT_EQ(Saved(K::save_keyEventAllDone), (std::vector<int>{10001, 10003, 13002, 14001, 15002}));
  ASSERT_GT(shown.size(), 20u);
  for (const std::string& text : shown) {
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(text.find('{'), std::string::npos) << text;
  }
  EXPECT_NE(std::ranges::find(shown, "八月的尾巴，你拖着行李箱站在了江城大学的校门口。"), shown.end());
  EXPECT_NE(std::ranges::find(shown, "获得了学生证"), shown.end());
  EXPECT_EQ(Role().BagDataList[0].itemId, 1) << "the student card is in the bag";
}

TEST_F(ShippedTurnZero, SpeakersShowTheirPortraitAndFace) {
  h.app().bus().Send(EventBySystem{0, 0, 0});
  h.RunFor(2.5);
  // The narrator at the gate: no portrait.
  EXPECT_FALSE(ui.IsActive("UIRoot/Common/PanelTalk/GoContent/SprLeftRole"));
  EXPECT_FALSE(ui.IsActive("UIRoot/Common/PanelTalk/GoContent/SprRightRole"));
  ASSERT_TRUE(ui.Tap(kTalkBg));
  h.RunFor(2.5);
  EXPECT_EQ(ui.Text(kRightName), "王老师");
  ASSERT_TRUE(ui.IsActive("UIRoot/Common/PanelTalk/GoContent/SprRightRole/SprRightFace"));
  auto* body = h.Find("UIRoot/Common/PanelTalk/GoContent/SprRightRole")->GetComponent<engine::Image>();
  ASSERT_NE(body->sprite(), nullptr);
  EXPECT_EQ(body->transform().size(), (engine::Vec2{360, 640})) << "native size";
}

}  // namespace
}  // namespace Veltric::testing
