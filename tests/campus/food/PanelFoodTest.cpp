/*
 * Plays the food delivery screen from the restaurant list to the meal's effects, with taps and
 * answered questions as a player would give them. An order passes from the restaurant to its dish,
 * then through two questions, and leaves its traces in three places the tests read: the role's
 * coins, the saved flag for this turn and the current food id. The delivery outcome and the result
 * screen are also driven directly, without the menu before them. The video tests run the ad and
 * its reports on the virtual clock, so the moment of the reward can be set against the moment the
 * screen closes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campus/food/FoodOrder.h"
#include "campus/food/PanelFood.h"
#include "campus/food/PanelFoodEnd.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "sdk/ads/LocalAdsProvider.h"
#include "startup/ads/RewardVideo.h"
#include "startup/ads/VideoManager.h"
#include "startup/net/HttpManager.h"
#include "startup/settings/GameSettings.h"
#include "tests/campus/ShopsFixture.h"
#include "tests/startup/ads/VideoRoad.h"

namespace Veltric::testing {
namespace {

const std::string kFood = "UIRoot/Common/PanelFood/Frame/";
const std::string kStore = kFood + "GoOneMenu/MenuParent1/Store";
const std::string kDish = kFood + "GoTwoMenu/MenuParent2/Dish";

class PanelFoodTest : public ShopsTest {
 protected:
  void SetUp() override {
    ShopsTest::SetUp();
    SetCoins(100);
    // Turn 5 is the exact turn at which the second restaurant opens, and still short of the 12
    // that the fourth needs.
    EditRole([](RoleInfo& r) { r.CurrentTurn = 5; });
  }
  // A failed ASSERT inside a helper leaves the helper only; the calling test runs on and reports
  // its own failures after it.
  void Open() {
    ASSERT_TRUE(Panels().Open<PanelFood>(std::any{}, engine::PanelManager::kCommon));
    h.Step();  // the menu lays its rows out
  }
  void TapStore(int id) {
    ASSERT_TRUE(ui.Tap(kStore + std::to_string(id)));
    h.Step();
  }
  // Chooses the first restaurant's dish and answers the two questions: pay, or watch.
  void Order(int dish, bool video) {
    Open();
    TapStore(1);
    ASSERT_TRUE(ui.Tap(kDish + std::to_string(dish)));
    ASSERT_TRUE(Confirm(true));
    // The second answer picks the means of payment: true watches a video, false pays in coins.
    ASSERT_TRUE(Confirm(video));
  }
  // A turn without an order may have no saved flag, so a missing key counts as 0.
  static int Flag() { return ToolsUtil::LoadDataOr<int>(K::save_keyTurnHaveFood, 0); }
};

TEST_F(PanelFoodTest, RestaurantsOpenByTurnAndTalentWithTheirRating) {
  Open();
  EXPECT_TRUE(ui.IsActive(kStore + "1"));
  EXPECT_TRUE(ui.IsActive(kStore + "2")) << "from turn 5";
  EXPECT_FALSE(ui.IsActive(kStore + "3")) << "needs talent 6";
  EXPECT_FALSE(ui.IsActive(kStore + "4")) << "from turn 12";
  EXPECT_EQ(ui.Text(kStore + "1/TxtDistance"), "4.5分");
  // The stars fill by rating out of five: 4.5 / 5 = 0.9.
  EXPECT_FLOAT_EQ(h.app().scene().Find(kStore + "1/GoStart/StartFill")->GetComponent<engine::Image>()->fillAmount, 0.9f);
  TapStore(1);
  EXPECT_EQ(Gm().CurrentFoodStoreName, "老王面馆");
  EXPECT_EQ(ui.Text(kFood + "TxtTitle"), "老王面馆");
  // Each label ends in two spaces, the last one too, so the expected text must keep its tail.
  EXPECT_EQ(ui.Text(kDish + "1/TxtDesc"), "<color=#5bd4e6>知识+2</color>  <color=#78ee75>记忆+1</color>  ");
  // The close button works in two stages: from the dishes it returns to the restaurants and their
  // title, and from there it closes the screen.
  ASSERT_TRUE(ui.Tap(kFood + "BtnClose"));
  EXPECT_EQ(ui.Text(kFood + "TxtTitle"), "外卖");
  ASSERT_TRUE(ui.Tap(kFood + "BtnClose"));
  EXPECT_FALSE(Panels().IsOpen<PanelFood>());
}

TEST_F(PanelFoodTest, RewardLabelsKeepDecimalsAndSkipOtherIds) {
  // Entries read as id and amount. Id 6 has no label and is left out without a gap, the others
  // keep their order, and 2.5 is not rounded.
  EXPECT_EQ(PanelFood::GetStrByReward({"a_13:b_5", "a_6:b_20", "a_10:b_2.5"}),
            "<color=#9864f1>情感+5</color>  <color=#545599>形象+2.5</color>  ");
  EXPECT_EQ(PanelFood::GetStrByReward({""}), "");
}

TEST_F(PanelFoodTest, OnePaidOrderATurnAndThenNoMore) {
  Order(1, false);
  EXPECT_FALSE(Panels().IsOpen<PanelFood>());
  // The dish costs 15, so 100 - 15 = 85.
  EXPECT_EQ(Role().Coins, 85);
  EXPECT_EQ(Flag(), 1);
  EXPECT_EQ(Gm().CurrentFoodId, 1);
  EXPECT_FALSE(FoodOrder::CanOrder(2));
  Order(2, true);  // the screen opened anyway: the video's reward orders nothing
  EXPECT_EQ(Gm().CurrentFoodId, 1);
  EXPECT_EQ(Role().Coins, 85);
}

TEST_F(PanelFoodTest, AVideoPaysAndTooFewCoinsRefuse) {
  // One coin below the price of 15, the closest amount that must be refused. The screen stays open
  // so that the player can choose again.
  SetCoins(14);
  Order(1, false);
  EXPECT_EQ(DismissToasts(), "金钱不足");
  EXPECT_EQ(Flag(), 0);
  EXPECT_TRUE(Panels().IsOpen<PanelFood>());
  Panels().Close<PanelFood>();
  h.Step();
  // The reward arrives inside this call, with no frame run in between. VideoMeal below covers the
  // road where it comes seconds later.
  Order(1, true);
  EXPECT_EQ(Role().Coins, 14);
  EXPECT_EQ(Flag(), 1);
}

struct LateRewardCase {
  const char* name;
  bool closeFirst;  // the screen closes while the video still plays
  bool ordered;
  // Lets the test framework print the case by its name instead of its raw bytes.
  friend void PrintTo(const LateRewardCase& c, std::ostream* os) { *os << c.name; }
};

// The release road: a fake game server that accepts every report, and the ads stand-in's
// simulated video, which pays out when its seconds have passed on the virtual clock.
class VideoMeal : public PanelFoodTest, public ::testing::WithParamInterface<LateRewardCase> {
 protected:
  void SetUp() override {
    PanelFoodTest::SetUp();
    // Set before the video road is started, so that the video goes through the server reports and
    // the ad provider instead of paying at once.
    Gm().IsProdect = true;
    ASSERT_NO_FATAL_FAILURE(testing::StartVideoRoad(h, false, [this](const std::string& url, HttpManager::Done done) {
      // Drops the 21 characters in front of the path and everything from the question mark on,
      // which leaves a path such as /v1/ad/behavior/click to compare.
      reports.push_back(url.substr(21, url.find('?') - 21));
      done({.status = 200, .body = R"({"errno":1,"data":{}})"});
    }));
    ads().behaviour.videoSeconds = 3;
  }
  sdk::LocalAdsProvider& ads() { return testing::LocalAds(h.app()); }
  std::vector<std::string> reports;
};

TEST_P(VideoMeal, TheRewardOrdersOnlyWhileTheScreenIsOpen) {
  const LateRewardCase& c = GetParam();
  Order(1, true);
  h.Step();
  ASSERT_EQ(ads().showing(), RewardVideo::mPlacementId_rewardvideo_all) << "the video plays";
  EXPECT_EQ(Flag(), 0) << "nothing is ordered before the reward";
  if (c.closeFirst) {
    // Not by its own button, which the video covers: a restart or another screen closes it.
    Panels().Close<PanelFood>();
    h.Step();
  }
  // Half a second more than the video's 3 seconds, so the reward and its report are through in
  // both cases.
  h.RunFor(3.5);
  ASSERT_TRUE(ads().showing().empty());
  // Both cases must reach the reward report. Without this check the closed screen could pass
  // merely because no reward ever came.
  ASSERT_EQ(reports, (std::vector<std::string>{"/v1/ad/behavior/click", "/v1/ad/behavior/reward"})) << "the reward landed";
  EXPECT_EQ(Flag(), c.ordered ? 1 : 0);
  EXPECT_EQ(Gm().CurrentFoodId, c.ordered ? 1 : 0);
  EXPECT_EQ(Role().Coins, 100) << "a video meal costs nothing";
  // Closed either way: by the order itself in one case, by the test in the other.
  EXPECT_FALSE(Panels().IsOpen<PanelFood>());
}

INSTANTIATE_TEST_SUITE_P(Cases, VideoMeal,
                         ::testing::Values(LateRewardCase{"WhileTheScreenIsOpen", false, true},
                                           LateRewardCase{"AfterTheScreenClosed", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelFoodTest, AMissingDishOrDeliveryRowOrdersNothingAndChargesNothing) {
  // The dish stays in its table and only the delivery row goes. The order has to find that row
  // before it takes the money, or the coins would read 85.
  std::erase_if(Gm().event_D_Data, [](const EventCommonData& e) { return e.eventID == FoodOrder::kSpilt; });
  Order(1, false);
  EXPECT_EQ(Role().Coins, 100);
  EXPECT_EQ(Flag(), 0);
  EXPECT_FALSE(FoodOrder::CanOrder(999));
}

struct RefundCase {
  const char* name;
  // The numbers handed out in order. The first decides whether the meal spills at once (10 does,
  // 11 does not); the second, after an 11, decides the refund (5 gives it, 6 does not).
  std::vector<double> rolls;
  int event;
  std::int64_t coins;
  friend void PrintTo(const RefundCase& c, std::ostream* os) { *os << c.name; }
};

class TalentSeventyOne : public PanelFoodTest, public ::testing::WithParamInterface<RefundCase> {};

TEST_P(TalentSeventyOne, SpillsOrRefundsAlsoAVideoMeal) {
  const RefundCase& c = GetParam();
  EditRole([](RoleInfo& r) { r.TeZiList = {71}; });
  // Never passed on: while this local lives, its numbers stand in for the random draws, so it must
  // exist before Record runs.
  engine::ScriptedRandom script(c.rolls);
  // Record is called without any payment before it, so a refund raises the coins above the start:
  // 100 + 15 = 115. That is the case of a meal paid for by video.
  EXPECT_EQ(FoodOrder::Record(*FoodOrder::getDetailById(1)), c.event);
  EXPECT_EQ(Role().Coins, c.coins);
}

INSTANTIATE_TEST_SUITE_P(Cases, TalentSeventyOne,
                         ::testing::Values(RefundCase{"SpiltWithoutRefund", {10}, 14014, 100},
                                           RefundCase{"RefundedAtFive", {11, 5}, 14014, 115},
                                           RefundCase{"OnTime", {11, 6}, 14013, 100}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelFoodTest, TheMealResultShowsTheValuesBeforeAndAppliesRewardsAndEffects) {
  EditRole([](RoleInfo& r) {
    r.KnowLedge = 300;
    r.Memorization = 999;
    r.Fatigue = 50;
  });
  // Opening the screen already applies the rewards, so the texts must come from the values held
  // before: 300 shown as current, +2, and 302 as the end.
  ASSERT_TRUE(PanelFoodEnd::OpenForDish(1));  // knowledge +2, memory +1; fatigue -5
  const std::string end = "UIRoot/Common/PanelFoodEnd/bg/";
  EXPECT_TRUE(ui.IsActive(end + "Att1"));
  // The dish gives nothing for this attribute, so its row stays hidden.
  EXPECT_FALSE(ui.IsActive(end + "Att2"));
  EXPECT_EQ(ui.Text(end + "Att1/TxtAtt1CurVal"), "300");
  EXPECT_EQ(ui.Text(end + "Att1/TxtAtt1Add"), "+2");
  EXPECT_EQ(ui.Text(end + "Att1/TxtAtt1EndVal"), "302");
  // 999 + 1 = 1000: the value is not held at three digits, neither on the screen nor in the role.
  EXPECT_EQ(ui.Text(end + "Att3/TxtAtt3EndVal"), "1000");
  // Read before the done button is tapped, which shows that leaving the screen is not what grants
  // the meal.
  const RoleInfo after = Role();
  EXPECT_EQ(after.KnowLedge, 302);
  EXPECT_EQ(after.Memorization, 1000);
  EXPECT_EQ(after.Fatigue, 45);
  ASSERT_TRUE(ui.Tap(end + "BtnDone"));
  EXPECT_FALSE(Panels().IsOpen<PanelFoodEnd>());
  EXPECT_FALSE(PanelFoodEnd::OpenForDish(999));
}

}  // namespace
}  // namespace Veltric::testing
