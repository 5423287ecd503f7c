/*
 * Plays three summer activities from their first turn to their settlement by tapping through the
 * hub, then checks the saved records, the rewards and the bag. StartAt places the role on a turn
 * and opens the hub, PlayTurn spends the free time and ends the turn, and PlayTalks works through
 * whatever panels come up in between. When a settlement screen appears, PlayTalks hands it to
 * Settle, which keeps the shown figures and the role as it was before the confirm; ExpectGranted
 * later compares these with the role after it. The turns have to be played in order, since each
 * one builds on what the last one saved.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "campus/summer/LiHuiMeeting.h"
#include "campus/summer/PanelDaGongCal.h"
#include "campus/summer/PanelLiHui.h"
#include "campus/summer/PanelShiXiCal.h"
#include "campus/summer/PanelSummerCal.h"
#include "campus/summer/SettlementPlan.h"
#include "campus/summer/SummerRecords.h"
#include "core/ui/PanelAlert.h"
#include "core/ui/PanelToast.h"
#include "tests/turnloop/dialogue/TalkFixture.h"
#include "tests/turnloop/hub/HubFixture.h"
#include "turnloop/settlement/PanelProcessing.h"

namespace Veltric::testing {
namespace {

// A role plays one summer activity from the hub on the shipped content, through the real story
// service, dialogue, settlement and the activity's screens: the start, its free-time places, its
// rounds at the end of each turn and its settlement.
class SummerRun : public HubTest {
 protected:
  // What the settlement screen displayed, kept because the screen is gone once it is confirmed;
  // item stays empty if its label was hidden.
  struct Shown {
    std::string grade, coins, shuchong, item;
  };

  void SetUp() override {
    HubTest::SetUp();
    WithService();
    // A fixed seed repeats the same draws on each run, which the checks for at least 50 dug or 524
    // points depend on.
    engine::Random::Seed(20260701);
    Gm().IsProdect = false;
  }
  void TearDown() override { Gm().IsProdect = true; }

  void StartAt(int turn, int year) {
    // The role is edited before Open(), so that the hub starts from this turn and state.
    EditRole([&](RoleInfo& r) {
      r.CurrentTurn = turn;
      r.CurrentXueQi = year;
      r.CurrentMonth = 7;
      r.CurrentDays = 1;
      r.GameTypeStaues = 2;  // vacation turns begin before the dorm
      r.CurrentClassStatues = 2;
    });
    Open();
    PlayTalks();
  }

  // Plays dialogues, pop-ups and the summer screens until the hub is alone or the settlement waits.
  void PlayTalks() {
    // A limit of 400 steps makes a dialogue that never ends fail the test instead of hanging it.
    for (int step = 0; step < 400; ++step) {
      h.RunFor(2.5);
      // The order of the branches matters: toasts and alerts lie in the Pop layer over the other
      // screens, so they are cleared before anything in the Common layer is tapped.
      if (panels().IsOpen<PanelToast>()) {
        ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelToast/mask"));
      } else if (panels().IsOpen<PanelAlert>()) {
        // An alert is answered with BtnConfirm if it shows that button, otherwise with BtnSure.
        ASSERT_TRUE(ui.Tap(ui.IsActive("UIRoot/Pop/PanelAlert/Frame/BtnConfirm") ? "UIRoot/Pop/PanelAlert/Frame/BtnConfirm"
                                                                                  : "UIRoot/Pop/PanelAlert/Frame/BtnSure"));
      } else if (panels().IsOpen<PanelLiHui>()) {
        ++meetings;
        ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelLiHui/Frame/BtnSure"));
      } else if (panels().IsOpen<PanelDaGongCal>()) {
        Settle("PanelDaGongCal");
      } else if (panels().IsOpen<PanelSummerCal>()) {
        Settle("PanelSummerCal");
      } else if (panels().IsOpen<PanelShiXiCal>()) {
        Settle("PanelShiXiCal");
      } else if (panels().IsOpen<PanelProcessing>()) {
        // Left open on purpose: PlayTurn still has to read the report from this panel.
        return;
      } else if (panels().IsOpen<PanelTalk>()) {
        // Picks the first option when there is a choice; otherwise a tap on the background moves
        // the talk on.
        ASSERT_TRUE(ui.Tap(ui.IsActive(OptionPath(1)) ? OptionPath(1) : "UIRoot/Common/PanelTalk/Bg"));
      } else {
        return;
      }
    }
    FAIL() << "the dialogues do not end";
  }

  void Settle(const std::string& panel) {
    const std::string bg = "UIRoot/Common/" + panel + "/bg/";
    // The restaurant's screen has the item label directly below bg, the other two have it inside
    // daoju.
    const std::string item = bg + (panel == "PanelDaGongCal" ? "" : "daoju/") + "TxtItemName";
    shown = {ui.Text(bg + "TxtAllEnd"), ui.Text(bg + "TxtCoin"), ui.Text(bg + "TxtShuChong"),
             ui.IsActive(item) ? ui.Text(item) : ""};
    // Has to be read before the tap on BtnSure, which grants the rewards.
    before = Role();
    ++settlements;
    ASSERT_TRUE(ui.Tap(bg + "BtnSure"));
  }

  // Spends the free time at these places (a label path through the menu), then sleeps through
  // the night and the settlement's report into the next turn.
  void PlayTurn(const std::vector<std::vector<std::string>>& places) {
    ASSERT_EQ(Role().GameTypeStaues, 3) << "free time of turn " << Role().CurrentTurn;
    for (const auto& path : places) {
      // A sub-menu may still be open from the last visit: go on from there, or back up.
      size_t from = 0;
      // Finds the deepest label of the path that is already on the menu. For {"业务", "拜访客户大爷"} with
      // the sub-menu still open this is index 1, so the first label is not tapped again.
      for (size_t i = 0; i < path.size(); ++i)
        if (Shows(path[i])) from = i;
      // No label of the path is on the menu, so another sub-menu is open; one step back leads up,
      // and from is still 0.
      if (!Shows(path[from]) && Shows("返回")) {
        ASSERT_TRUE(TapMenu("返回"));
      }
      for (size_t i = from; i < path.size(); ++i) {
        // Taken before the tap, so that a failure message lists the menu the tap was tried on.
        const std::vector<std::string> menu = Menu();
        ASSERT_TRUE(TapMenu(path[i])) << path[i] << " in turn " << Role().CurrentTurn << " among "
                                      << ::testing::PrintToString(menu);
      }
      // The visit's dialogues have to end before the next menu tap or the sleep button.
      PlayTalks();
    }
    // The trip's last turns end by pressing on with the escape instead of sleeping.
    const int turn = Role().CurrentTurn;
    // The turn number alone does not decide it; the saved trip flag must be set too, and it counts
    // as false when nothing is stored.
    const bool escape = turn >= 46 && turn <= 48 && ToolsUtil::LoadDataOr<bool>(K::save_keySumerrDuJiaStatue, false);
    ASSERT_TRUE(ui.Tap(std::string(kHub) + (escape ? "/GoNodeBottom/BtnTaoSheng" : "/GoNodeBottom/BtnSleep")));
    h.Step();
    // The confirmation does not have to appear, so its absence is no failure.
    if (panels().IsOpen<PanelAlert>()) {
      ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelAlert/Frame/BtnConfirm"));
    }
    PlayTalks();
    ASSERT_TRUE(panels().IsOpen<PanelProcessing>()) << "turn " << Role().CurrentTurn;
    // The continue button becomes active only after the report has played out, hence the wait of
    // up to 30.
    ASSERT_TRUE(h.RunUntil([this] { return ui.IsActive(kContinue); }, 30));
    // Read before the tap on continue, while the report's rows are still there.
    reports.push_back(Report());
    ASSERT_TRUE(ui.Tap(kContinue));
  }

  bool Shows(const std::string& label) {
    const std::vector<std::string> menu = Menu();
    return std::ranges::find(menu, label) != menu.end();
  }

  // Joins the first text found in each row of the report, one per line; rows without a text are
  // skipped.
  std::string Report() {
    std::string all;
    engine::GameObject* content = h.Find("UIRoot/Common/PanelProcessing/GoScroll/Viewport/TransContent");
    for (size_t i = 0; i < content->childCount(); ++i)
      if (auto* t = content->child(i)->GetComponentInChildren<engine::Text>()) all += t->text() + "\n";
    return all;
  }

  // Counts slots that hold the item, not units, so a stack counts once.
  int BagCount(int itemId) {
    int n = 0;
    for (const auto& slot : Role().BagDataList) n += slot.itemId == itemId;
    return n;
  }
  bool IsDone(int id) {
    const auto done = ToolsUtil::LoadDataOr<std::vector<int>>(K::save_keyEventAllDone, {});
    return std::ranges::find(done, id) != done.end();
  }

  // The granted rewards match what the screen showed.
  void ExpectGranted() {
    // Compares differences with the role kept by Settle, so coins earned or spent after the
    // confirm would show up here as well.
    const RoleInfo role = Role();
    EXPECT_EQ(role.Coins - before.Coins, std::stoll(shown.coins));
    EXPECT_EQ(role.ShuChong - before.ShuChong, std::stoi(shown.shuchong));
  }

  static constexpr const char* kContinue = "UIRoot/Common/PanelProcessing/GoWhite";
  Shown shown;
  RoleInfo before;
  int meetings = 0, settlements = 0;
  std::vector<std::string> reports;
};

TEST_F(SummerRun, RestaurantJob) {
  StartAt(21, 1);
  ASSERT_TRUE(ToolsUtil::LoadData<bool>(K::save_keySumerrDaGongStatue)) << "the first summer's start";
  const auto start = ToolsUtil::LoadData<HuoGuoDianData>(K::save_keySumerrHuoGuoDian);
  EXPECT_EQ(start.RenQi, 50);
  EXPECT_FLOAT_EQ(start.PingJia, 3.5f);
  EXPECT_EQ(Role().LingPai, 8);
  for (int turn = 21; turn <= 24; ++turn) {
    SCOPED_TRACE(turn);
    PlayTurn({{"前厅招呼"}, {"后厨帮忙"}, {"前厅招呼"}, {"后厨帮忙"}, {"招财猫"}, {"发红包"}});
    // On turn 24 the settlement screen runs the last business round itself, so the income line is
    // looked for only in the reports of turns 21 to 23.
    if (turn < 24) {
      EXPECT_NE(reports.back().find("本回合收入"), std::string::npos) << "the business round's report";
      EXPECT_EQ(Role().CurrentTurn, turn + 1);
      PlayTalks();
    }
  }
  ASSERT_EQ(settlements, 1);
  EXPECT_EQ(Role().CurrentTurn, 25);
  const auto shop = ToolsUtil::LoadData<HuoGuoDianData>(K::save_keySumerrHuoGuoDian);
  EXPECT_GT(shop.ZongFen, 0);
  // The final score depends on random outcomes, so the expected grade is worked out from the saved
  // score instead of being written down.
  EXPECT_EQ(shown.grade, SettlementPlans::RestaurantGrade(shop.ZongFen)) << "graded after the last round";
  EXPECT_TRUE(IsDone(31014)) << "the secret was found in the kitchen";
  EXPECT_TRUE(IsDone(33004));
  EXPECT_EQ(BagCount(shop.ZongFen > 400000 ? 73 : 68), 1);
  ExpectGranted();
  // The grant clears this flag, which lets a later settlement run its last round again.
  EXPECT_FALSE(ToolsUtil::LoadData<bool>(K::save_keyDaGongCalUpdated));
}

TEST_F(SummerRun, SurvivalTrip) {
  StartAt(45, 2);
  ASSERT_TRUE(ToolsUtil::LoadData<bool>(K::save_keySumerrDuJiaStatue)) << "the second summer's start";
  EXPECT_EQ(ToolsUtil::LoadData<SummerLVData>(K::save_keySumerrLvYou).Food, 30);
  // Turn 45 only prepares the trip; digging, water and fishing start with turn 46.
  PlayTurn({{"整理装备"}, {"整理装备"}});
  PlayTalks();
  for (int turn = 46; turn <= 48; ++turn) {
    SCOPED_TRACE(turn);
    PlayTurn({{"挖掘"}, {"挖掘"}, {"寻找水源"}, {"捕鱼"}, {"挖掘"}, {"寻找水源"}, {"捕鱼"}});
    if (turn < 48) PlayTalks();
  }
  ASSERT_EQ(settlements, 1);
  EXPECT_EQ(Role().CurrentTurn, 49);
  const auto trip = ToolsUtil::LoadData<SummerLVData>(K::save_keySumerrLvYou);
  // 50 is the distance at which the digging goal is reached, and with it the item checked below.
  EXPECT_GE(trip.Distances, 50);
  EXPECT_TRUE(IsDone(31069)) << "the relic showed the way out";
  EXPECT_TRUE(IsDone(31039)) << "the result's done id";
  EXPECT_EQ(shown.item, "工兵铲");
  EXPECT_EQ(BagCount(75), 1);
  ExpectGranted();
}

TEST_F(SummerRun, BankInternship) {
  StartAt(69, 3);
  ASSERT_TRUE(ToolsUtil::LoadData<bool>(K::save_keySumerrShiXiStatue)) << "the third summer's start";
  for (int turn = 69; turn <= 72; ++turn) {
    SCOPED_TRACE(turn);
    // The visits sit one level down the menu.
    PlayTurn({{"柜台业务"}, {"柜台业务"}, {"柜台业务"}, {"柜台业务"}, {"业务", "拜访客户大爷"}, {"业务", "拜访客户大爷"},
              {"业务", "拜访客户大爷"}, {"业务", "拜访客户大爷"}});
    if (turn < 72) PlayTalks();
  }
  // PlayTalks counts the meetings as it closes them, one for each of the turns 69 to 72.
  EXPECT_EQ(meetings, 4);
  ASSERT_EQ(settlements, 1);
  EXPECT_EQ(Role().CurrentTurn, 73);
  const auto scores = ToolsUtil::LoadData<std::map<int, int>>(K::save_keySummerTotalYeJI);
  // at() throws when a meeting saved no score, so a missing entry fails the test too.
  for (int m = 1; m <= 4; ++m) EXPECT_GT(scores.at(m), 0) << "meeting " << m;
  const int total = LiHuiMeeting::Total(scores);
  EXPECT_GE(total, 524);
  EXPECT_EQ(shown.grade, SettlementPlans::InternshipGrade(total));
  // The four goals pay 600 + 1000 + 400 + 1000.
  EXPECT_EQ(shown.coins, "3000") << "all four goals";
  EXPECT_EQ(shown.shuchong, "160");
  EXPECT_TRUE(IsDone(31106));
  EXPECT_TRUE(IsDone(33019));
  EXPECT_EQ(BagCount(84), 1);
  ExpectGranted();
}

}  // namespace
}  // namespace Veltric::testing
