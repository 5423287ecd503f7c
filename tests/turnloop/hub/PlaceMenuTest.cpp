/*
 * Drives the hub's bottom bar: which table its entries come from, how buttons are built and
 * reused, and what a tap costs and starts. Most tests set the turn, the points and the saved
 * flags, open the hub, then tap entries by their visible label. The outcome is read from the
 * remaining points, the open panels, the recorded events and the log. Saved keys carry the uses
 * left in a turn between taps, so a second tap on the same entry often takes another branch than
 * the first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "campus/daily/DayTaskRecords.h"
#include "core/ui/PanelToast.h"
#include "campus/food/PanelFood.h"
#include "campus/map/PanelBigMap.h"
#include "campus/shops/PanelOnLine.h"
#include "tests/turnloop/hub/HubFixture.h"
#include "campus/phone/PanelChat.h"
#include "turnloop/date/PanelTalkChat.h"

namespace Veltric::testing {
namespace {

// Free time of a term turn with 5 action points, in release mode.
class PlaceMenu : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // Set after the base set-up and before any hub is opened, so the menu is built from these
    // values. Tests that need another turn or other points edit the role again before Open.
    EditRole([](RoleInfo& r) { r.GameTypeStaues = 3; r.LingPai = 5; });
  }
  void TearDown() override { Gm().IsProdect = true; }
  int Points() { return Role().LingPai; }
  // Compares the text under bg of an open toast, and gives false when no toast is open. The wait
  // comes first because the text is not complete at once.
  bool Toast(const std::string& text) {
    h.RunFor(1);  // typed in
    return panels().IsOpen<PanelToast>() && ui.Text("UIRoot/Pop/PanelToast/bg/TxtTip") == text;
  }
  // Taps a menu entry and returns the log it wrote (screens asked for, events played by id).
  std::string TapLogged(const std::string& label) {
    ::testing::internal::CaptureStderr();
    // The result is kept and checked only after the captured log has been fetched, so the capture
    // is always ended before the next tap starts one. A label missing from the menu fails with the
    // list of labels shown.
    const bool tapped = TapMenu(label);
    h.Step();
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(tapped) << label << " is not in the menu: " << ::testing::PrintToString(Menu());
    return log;
  }
};

// ---------------------------------------------------------------- which table

struct TableCase {
  std::string name;
  int turn;
  const char* flag;  // the summer flag set, or null
  bool release;
  // A pointer to member, not to a table: the cases are built without touching the manager, and the
  // test applies it to Gm() when it runs.
  std::vector<FunctionListData> GameManager::*list;
  // Whether locked entries are to be left out. Among the cases below only the term table in
  // release mode asks for it.
  bool filtered;
  // GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
  friend void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }
};

// PlaceMenu is already a test fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class MenuTableChoice : public PlaceMenu, public ::testing::WithParamInterface<TableCase> {};

TEST_P(MenuTableChoice, ByTurnKindAndSummerActivity) {
  const TableCase& c = GetParam();
  Gm().IsProdect = c.release;
  if (c.flag) ToolsUtil::SaveData(c.flag, true);
  const PanelLobby::MenuTable table = PanelLobby::MenuTableFor(c.turn);
  // Addresses are compared, not contents: the choice must point at the manager's own table, and
  // two tables with equal rows would still be told apart.
  EXPECT_EQ(table.rows, &(Gm().*c.list));
  EXPECT_EQ(table.filtered, c.filtered);
}

// Turn and flag decide together. Turn 22 gives the holiday table without a flag and the first
// event table with the hot pot flag; the trip flag gives one table on turn 45 and another on 47.
// On turn 21 the same flag falls back to the term table, unfiltered even in release mode. The
// names become test names, so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Hub, MenuTableChoice,
    ::testing::Values(
        TableCase{"TermRelease", 2, nullptr, true, &GameManager::functionListData, true},
        TableCase{"TermDevelopment", 2, nullptr, false, &GameManager::functionListData, false},
        TableCase{"Winter", 10, nullptr, true, &GameManager::SumOrWinfunctionListData, false},
        TableCase{"SummerWithoutActivity", 22, nullptr, true, &GameManager::SumOrWinfunctionListData, false},
        TableCase{"HotPot", 22, K::save_keySumerrDaGongStatue, true, &GameManager::S1EventfunctionListData, false},
        TableCase{"TripSetOut", 45, K::save_keySumerrDuJiaStatue, true, &GameManager::S2EventfunctionListData_P, false},
        TableCase{"TripIsland", 47, K::save_keySumerrDuJiaStatue, true, &GameManager::S2EventfunctionListData_S, false},
        TableCase{"TripFlagInAnotherSummerTurn", 21, K::save_keySumerrDuJiaStatue, true, &GameManager::functionListData,
                  false},
        TableCase{"Internship", 70, K::save_keySumerrShiXiStatue, true, &GameManager::S3EventfunctionListData, false}),
    [](const auto& info) { return info.param.name; });

// ---------------------------------------------------------------- building

TEST_F(PlaceMenu, ReleaseModeShowsOnlyUnlockedFirstLevelEntries) {
  Open();
  EXPECT_EQ(Menu(), (std::vector<std::string>{"图书馆", "手机", "出门", "操场", "食堂", "活动", "购物", "发传单"}));
  // Exactly eight entries still fit, so the marker stays off; it needs a ninth.
  EXPECT_FALSE(Shown("GoNodeBottom/GoDown"));
  const std::vector<int> unlocked = ToolsUtil::LoadData<std::vector<int>>(K::save_keyUnLockAdress);
  EXPECT_EQ(std::ranges::count(unlocked, 41), 0);
  EXPECT_EQ(std::ranges::count(unlocked, 12), 1) << "sub-entries unlock from the start too";
}

TEST_F(PlaceMenu, DevelopmentModeShowsLockedEntriesAndMoreThanEightShowTheMarker) {
  Gm().IsProdect = false;
  Open();
  EXPECT_EQ(Menu().size(), 12u);  // with the campus supermarket
  EXPECT_TRUE(Shown("GoNodeBottom/GoDown"));
}

// The bar shows eight places; the rest are reached by sliding it, as the marker says.
TEST_F(PlaceMenu, PlacesPastTheEighthAreReachedBySlidingTheBar) {
  Gm().IsProdect = false;
  Open();
  h.Step();  // the bar lays its buttons out
  std::vector<engine::GameObject*> shown;
  for (engine::GameObject* b : hub()->buttons())
    if (b->activeSelf()) shown.push_back(b);
  ASSERT_EQ(shown.size(), 12u);
  // Asks what a tap at the button's position would reach. The button or one of its children
  // counts, since the icon or label may lie on top. A button slid out of the bar is hit by
  // something else or by nothing.
  auto hitsItself = [&](engine::GameObject* b) {
    engine::GameObject* hit = ui.HitAt(b->Path());
    return hit && (hit == b || hit->IsChildOf(b));
  };
  EXPECT_TRUE(hitsItself(shown.front()));
  EXPECT_FALSE(hitsItself(shown.back())) << "past the bar's end";
  // A drag to the left brings the end of the bar into view. Both ends are checked again, so a bar
  // that merely grew wider would not pass.
  ASSERT_TRUE(ui.Drag(std::string(kHub) + "/GoNodeBottom/MenuView", -1200, 0));
  h.Step();
  EXPECT_TRUE(hitsItself(shown.back()));
  EXPECT_FALSE(hitsItself(shown.front())) << "slid out of view";
}

TEST_F(PlaceMenu, WinterTurnMenuComesFromTheHolidayTable) {
  EditRole([](RoleInfo& r) { r.CurrentTurn = 10; });
  Open();
  EXPECT_EQ(Menu(), (std::vector<std::string>{"在家看书", "手机", "出门逛逛", "活动", "购物"}));
}

TEST_F(PlaceMenu, PoolReusesButtonsAndHiddenOnesDoNothing) {
  Open();
  // Eight entries are shown at this point. The second level needs six and the way back eight
  // again, so the pool must not grow.
  const size_t first = hub()->buttons().size();
  TapLogged("活动");
  EXPECT_EQ(Menu(), (std::vector<std::string>{"签到", "每日任务", "幸运转盘", "分享", "设置", "返回"}));
  EXPECT_EQ(hub()->bottomType, BottomType::TwoLevel);
  TapLogged("返回");
  EXPECT_EQ(Menu().size(), 8u);
  EXPECT_EQ(hub()->buttons().size(), first) << "no button was made for the shorter level";
  EXPECT_EQ(hub()->bottomType, BottomType::TwoLevel) << "the bar keeps its raised position";
  for (engine::GameObject* b : hub()->buttons()) {
    if (!b->activeSelf()) {
      // A hidden button that kept its listener could still act for the entry it last showed.
      EXPECT_EQ(b->GetComponent<engine::Button>()->onClick.listenerCount(), 0u);
    }
  }
}

TEST_F(PlaceMenu, RedDotsOfTheLuckyWheelAndTheShare) {
  Open();
  // Finds the dot by the visible label, among active buttons only. An absent label is reported as
  // a failure, so a false result is not mistaken for a dot that is off.
  auto dot = [this](const std::string& label) {
    for (engine::GameObject* b : hub()->buttons())
      if (b->activeSelf() && b->Find("Text")->GetComponent<engine::Text>()->text() == label)
        return b->Find("GoChatRed")->activeSelf();
    ADD_FAILURE() << label;
    return false;
  };
  EXPECT_TRUE(dot("活动")) << "a free spin left (absent counts 1)";
  // The saved value alone changes nothing on screen; the event that follows makes the hub work out
  // its dots again.
  ToolsUtil::SaveData(K::save_keyFreeLuckyCount, 0);
  h.app().bus().Send(EventUpdateButtonState{false});
  EXPECT_FALSE(dot("活动")) << "no spin, and an absent share counts as taken here";
  TapLogged("活动");
  EXPECT_FALSE(dot("幸运转盘"));
  EXPECT_TRUE(dot("分享")) << "an absent share counts as not taken here";
  // An explicit false counts as not taken on both levels, so the parent entry lights up although
  // no free spin is left.
  ToolsUtil::SaveData(K::save_keyNewHaveShare, false);
  h.app().bus().Send(EventUpdateButtonState{false});
  EXPECT_TRUE(dot("活动"));
}

// ---------------------------------------------------------------- clicks and action points

TEST_F(PlaceMenu, PointsEqualToTheCostAreSpentAndThePlaceIsAsked) {
  EditRole([](RoleInfo& r) { r.LingPai = 2; });
  Open();
  // Empties the recorder of what opening the hub produced, so that only the tap's own events are
  // compared.
  recorder.Take();
  TapLogged("发传单");  // cost 2
  EXPECT_EQ(Points(), 0);
  // The sound comes before the place event. The middle number is the turn: 2 here, and 10 in the
  // holiday test.
  EXPECT_EQ(recorder.Take({"UI 3009", "EventBySystem{3,2,13}"}), (std::vector<std::string>{"UI 3009", "EventBySystem{3,2,13}"}));
  EXPECT_EQ(Text("GoBattery/TxtBattery"), "0");
}

TEST_F(PlaceMenu, OnePointShortShowsTheToastAndChangesNothing) {
  // One point against a cost of 2. The refusal must come before anything is paid or sent, so the
  // point stays and neither the sound nor the event is recorded.
  EditRole([](RoleInfo& r) { r.LingPai = 1; });
  Open();
  recorder.Take();
  TapLogged("发传单");
  EXPECT_EQ(Points(), 1);
  EXPECT_TRUE(Toast("行动力不足"));
  EXPECT_TRUE(recorder.Take({"UI 3009", "EventBySystem{3,2,13}"}).empty());
}

TEST_F(PlaceMenu, DevelopmentModePaysNothingButTheOnlineShopCharges) {
  Gm().IsProdect = false;
  EditRole([](RoleInfo& r) { r.LingPai = 1; });
  Open();
  // The entry costs 2 and only 1 point is there, yet the point is untouched. The online shop then
  // takes that same point, and its next visit ends in an alert because 0 are left.
  TapLogged("发传单");
  EXPECT_EQ(Points(), 1);
  TapLogged("购物");
  TapLogged("网购");
  EXPECT_TRUE(panels().IsOpen<PanelOnLine>()) << "the online shop opened";
  panels().Close<PanelOnLine>();
  h.Step();
  EXPECT_EQ(Points(), 0);
  TapLogged("返回");
  TapLogged("购物");
  TapLogged("网购");
  EXPECT_EQ(ui.Text("UIRoot/Pop/PanelAlert/Frame/TxtTip"), "行动力不足,无事发生");
}

TEST_F(PlaceMenu, TheCityMapOnceATermTurnThenItsEvent) {
  Open();
  TapLogged("出门");
  EXPECT_TRUE(panels().IsOpen<PanelBigMap>()) << "the city map opened";
  panels().Close<PanelBigMap>();
  h.Step();
  EXPECT_EQ(Points(), 4);
  // The first visit costs one point, 5 to 4, and sets this mark. The second tap finds it and plays
  // the event instead, with no further charge.
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyHaveMap), 1);
  EXPECT_NE(TapLogged("出门").find("story event 14019"), std::string::npos);
  EXPECT_EQ(Points(), 4);
}

TEST_F(PlaceMenu, TheCityMapWithAnAgreedDateGoesThroughTheDateTalk) {
  // The date's keys are saved before the tap because the tap chooses between map and talk by them.
  // The talk comes first, and its continue button then opens the map.
  ToolsUtil::SaveData(K::save_keyChatYueHuiSucess, true);
  ToolsUtil::SaveData(K::save_keyYueHuiNpcId, 101);
  Open();
  TapLogged("出门");
  EXPECT_TRUE(ToolsUtil::LoadData<bool>(K::save_keyYueHuiEnterMap));
  EXPECT_TRUE(panels().IsOpen<PanelTalkChat>());
  EXPECT_FALSE(panels().IsOpen<PanelBigMap>()) << "the map waits for the talk";
  ASSERT_TRUE(ui.Tap("UIRoot/Common/PanelTalkChat/GoContent/Box/BtnContinue"));
  EXPECT_TRUE(panels().IsOpen<PanelBigMap>());
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyHaveMap), 1);
}

TEST_F(PlaceMenu, AnAgreedDateWithoutItsCharacterCountsAsNotAgreed) {
  // Only the agreement is saved, with no character id. The tap logs this and opens the map
  // directly, so a broken date does not block the way out.
  ToolsUtil::SaveData(K::save_keyChatYueHuiSucess, true);
  Open();
  const std::string log = TapLogged("出门");
  EXPECT_NE(log.find("treated as not agreed"), std::string::npos) << log;
  EXPECT_TRUE(panels().IsOpen<PanelBigMap>());
  EXPECT_FALSE(panels().IsOpen<PanelTalkChat>());
}

TEST_F(PlaceMenu, OutsideIsAnOrdinaryPlaceInHolidays) {
  EditRole([](RoleInfo& r) { r.CurrentTurn = 10; });
  Open();
  recorder.Take();
  // On turn 10 going out sends a place event and costs one point, with no city map involved.
  TapLogged("出门逛逛");
  EXPECT_EQ(Points(), 4);
  EXPECT_EQ(recorder.Take({"EventBySystem{3,10,3}"}), std::vector<std::string>{"EventBySystem{3,10,3}"});
}

TEST_F(PlaceMenu, ThePhoneOpensTheChatsForFree) {
  EditRole([](RoleInfo& r) { r.LingPai = 0; });
  Open();
  TapLogged("手机");
  EXPECT_TRUE(panels().IsOpen<PanelChat>());
  EXPECT_EQ(Points(), 0);
}

TEST_F(PlaceMenu, FoodChargesWhenItsScreenOpensAndOncePerTurn) {
  Open();
  TapLogged("购物");
  TapLogged("点外卖");
  EXPECT_TRUE(panels().IsOpen<PanelFood>()) << "the food screen opened";
  panels().Close<PanelFood>();
  h.Step();
  EXPECT_EQ(Points(), 4);
  // The mark for a meal this turn is written directly, so the next tap takes the refusing branch:
  // the event plays and the 4 points stay.
  ToolsUtil::SaveData(K::save_keyTurnHaveFood, 1);
  TapLogged("返回");
  TapLogged("购物");
  EXPECT_NE(TapLogged("点外卖").find("story event 14018"), std::string::npos);
  EXPECT_EQ(Points(), 4);
}

TEST_F(PlaceMenu, HotPotEntriesHaveOneUseATurn) {
  EditRole([](RoleInfo& r) { r.CurrentTurn = 22; r.LingPai = 8; });
  ToolsUtil::SaveData(K::save_keySumerrDaGongStatue, true);
  Open();
  TapLogged("发红包");
  // The key holds the uses left, so one tap brings it to 0 and costs a point, 8 to 7. The second
  // tap finds no use left and pays nothing.
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyTurnHaveHongBao), 0);
  EXPECT_EQ(Points(), 7);
  EXPECT_NE(TapLogged("发红包").find("story event 31028"), std::string::npos);
  EXPECT_EQ(Points(), 7);
}

TEST_F(PlaceMenu, FishingAllowsThreeUsesAndTheFourthPlaysItsEvent) {
  EditRole([](RoleInfo& r) { r.CurrentTurn = 47; r.LingPai = 8; });
  ToolsUtil::SaveData(K::save_keySumerrDuJiaStatue, true);
  Open();
  // Three taps at one point each take 8 to 5, and none of them may play the event. The fourth
  // plays it and leaves the 5.
  for (int use = 0; use < 3; ++use) EXPECT_EQ(TapLogged("捕鱼").find("story event"), std::string::npos);
  EXPECT_EQ(Points(), 5);
  EXPECT_NE(TapLogged("捕鱼").find("story event 31030"), std::string::npos);
  EXPECT_EQ(Points(), 5);
}

TEST_F(PlaceMenu, ASecondLevelClickRefusedForPointsStillUsesItsTurnUse) {
  EditRole([](RoleInfo& r) { r.CurrentTurn = 70; r.LingPai = 0; });
  ToolsUtil::SaveData(K::save_keySumerrShiXiStatue, true);
  Open();
  TapLogged("业务");
  TapLogged("拜访客户大爷");
  EXPECT_TRUE(Toast("行动力不足"));
  // The turn's use is taken before the points are checked, so the refused click has already spent
  // it. With 3 points in hand the next tap therefore plays the event and charges nothing.
  EXPECT_EQ(ToolsUtil::LoadData<int>(K::save_keyTurnKeHuDaYe), 0);
  ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelToast/mask"));
  h.RunFor(1);
  EditRole([](RoleInfo& r) { r.LingPai = 3; });
  EXPECT_NE(TapLogged("拜访客户大爷").find("story event 31093"), std::string::npos);
  EXPECT_EQ(Points(), 3);
}

TEST_F(PlaceMenu, PlacesOfDailyQuestsCountTheirQuest) {
  EditRole([](RoleInfo& r) { r.LingPai = 20; });
  // The release menu leaves out locked places, so all the places tapped below have to be unlocked
  // before Open builds it. The 20 points keep any tap from being refused.
  ToolsUtil::SaveData(K::save_keyUnLockAdress, std::vector<int>{1, 13, 41, 43, 45});
  Open();
  ToolsUtil::SaveData(K::save_keyDayTaskInfo, std::vector<DayTaskInfo>{{.taskId = 14}, {.taskId = 12}, {.taskId = 2}, {.taskId = 6}});
  for (const char* place : {"发传单", "电玩城", "温泉", "熊猫基地", "发传单", "图书馆"}) TapLogged(place);
  std::vector<int> progress;
  for (const DayTaskInfo& t : ToolsUtil::LoadData<std::vector<DayTaskInfo>>(K::save_keyDayTaskInfo)) progress.push_back(t.taskPro);
  // Results stand in the order in which the quests were saved. The handbill place is visited twice
  // and its quest counts 2, so repeated visits add up.
  EXPECT_EQ(progress, (std::vector<int>{2, 1, 1, 1}));
}

TEST_F(PlaceMenu, ABrokenSubEntryIsSkipped) {
  Gm().IsProdect = false;
  // Index 5 is the entry with id 6, the id the log messages use. Of its four sub-entries "x" is no
  // number and 999 has no row; both are logged and skipped, and the valid ones keep their order.
  Gm().functionListData[5].subFunctionID = {"53", "x", "999", "50"};  // 活动
  Open();
  const std::string log = TapLogged("活动");
  EXPECT_EQ(Menu(), (std::vector<std::string>{"签到", "返回"}));
  EXPECT_NE(log.find("sub-entry \"x\" of entry 6 is not a number"), std::string::npos) << log;
  EXPECT_NE(log.find("sub-entry 999 of entry 6 has no row"), std::string::npos) << log;
}

}  // namespace
}  // namespace Veltric::testing
