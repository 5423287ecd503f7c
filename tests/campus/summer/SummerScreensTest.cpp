/*
 * Opens the summer status sheets, the meeting table and the settlement screens over saved records,
 * and checks what they show, save and send. The tests write their records first and then open a
 * screen, because a screen reads its figures, and in part saves new ones, while it opens. The
 * recorder collects what the screens send; taking a list of names from it proves both what was
 * sent and what was not. The last group of settlement tests mixes confirming, closing and a
 * rewarded video in different orders, with the server's answers held back, to show that the
 * rewards are granted at most once.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "campus/summer/LiHuiData.h"
#include "campus/summer/PanelDaGongCal.h"
#include "campus/summer/PanelDaGongEnd.h"
#include "campus/summer/PanelLiHui.h"
#include "campus/summer/PanelShiXi.h"
#include "campus/summer/PanelShiXiCal.h"
#include "campus/summer/PanelSummer.h"
#include "campus/summer/PanelSummerCal.h"
#include "core/state/StatuesType.h"
#include "core/ui/ScreenDirectory.h"
#include "sdk/ads/LocalAdsProvider.h"
#include "startup/ads/RewardVideo.h"
#include "startup/ads/VideoManager.h"
#include "startup/net/HttpManager.h"
#include "startup/settings/GameSettings.h"
#include "tests/campus/summer/SummerFixture.h"
#include "tests/startup/ads/VideoRoad.h"

namespace Veltric::testing {
namespace {

// ---------------------------------------------------------------- status sheets

struct SheetCase {
  const char* name;
  // Stored as a function so that it runs inside the test, after the fixture is set up, and not
  // while the cases are being registered. Empty means that no record exists.
  std::function<void()> save;  // the records of the case
  const char* layout;
  std::vector<std::pair<std::string, std::string>> texts;  // widget below bg → text
  std::vector<std::pair<std::string, bool>> shown;
};

void PrintTo(const SheetCase& c, std::ostream* out) { *out << c.name; }

class StatusSheet : public SummerTest, public ::testing::WithParamInterface<SheetCase> {};

TEST_P(StatusSheet, ShowsTheRecord) {
  const SheetCase& c = GetParam();
  // Calling an empty std::function throws std::bad_function_call, so the cases for an activity
  // that has not started skip this step.
  if (c.save) c.save();
  ASSERT_TRUE(ScreenDirectory::Get().OpenScreen(c.layout).ok()) << "the hub's button opens it";
  // The layout path without its folder is the panel's name below UIRoot/Common:
  // Resources/UIPrefab/PanelSummer leaves PanelSummer.
  const std::string panel = std::string(c.layout).substr(std::string("Resources/UIPrefab/").size());
  for (const auto& [widget, text] : c.texts) EXPECT_EQ(Text(panel, "bg/" + widget), text) << widget;
  for (const auto& [widget, shown] : c.shown) EXPECT_EQ(Shown(panel, "bg/" + widget), shown) << widget;
}

// The cases without a record expect zeros and hidden marks instead of a failed opening. A state
// number outside the list, such as 5 for the trip, reads the same as the normal state.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatusSheet,
    ::testing::Values(
        SheetCase{"Restaurant",
                  [] {
                    // The fields are positional: RenQi, RenJun, ZiJin, GuiMo, PingJia, FuWuYuan,
                    // DaChu, ZongFen, ZhuangTai.
                    ToolsUtil::SaveData(K::save_keySumerrHuoGuoDian,
                                        HuoGuoDianData{120, 65, 10800, 2, 4.0f, 3, 1, 25000, 1});
                  },
                  PanelConf::PanelDaGongEnd,
                  {{"TxtRenQi", "120"}, {"TxtRenJun", "65"}, {"TxtFuWuYuan", "3人"}, {"TxtDaChu", "1人"},
                   {"TxtGuiMo", "2"}, {"TxtZiJin", "10800"}, {"TxtZongFen", "25000"}, {"TxtZhuangTai", "火爆"}},
                  {}},
        SheetCase{"RestaurantNotStarted", {}, PanelConf::PanelDaGongEnd,
                  {{"TxtRenQi", "0"}, {"TxtFuWuYuan", "0人"}, {"TxtZhuangTai", "正常"}}, {}},
        SheetCase{"TripSick",
                  [] {
                    ToolsUtil::SaveData(K::save_keySumerrLvYou,
                                        SummerLVData{.JingShen = 70, .KouKe = 45, .JiE = 100, .Food = 20, .Water = 15,
                                                     .Tools = 2, .KangSS = 1, .Fires = 3, .TDStaue = 2});
                  },
                  PanelConf::PanelSummer,
                  {{"TxtJingShen", "70/100"}, {"TxtKouKe", "45/100"}, {"TxtJiE", "100/100"}, {"TxtShiWu", "20"},
                   {"TxtQingShui", "15"}, {"TxtGongJU", "2"}, {"TxtKSS", "1瓶"}, {"TxtHuoBa", "3把"},
                   {"TxtZhuangTai", "生病"}},
                  {}},
        SheetCase{"TripStateOutsideTheListReadsNormal",
                  [] { ToolsUtil::SaveData(K::save_keySumerrLvYou, SummerLVData{.TDStaue = 5}); }, PanelConf::PanelSummer,
                  {{"TxtZhuangTai", "正常"}}, {}},
        SheetCase{"InternshipAreaAt100ShowsItsMark",
                  [] {
                    // Covers both sides of the limit: 100 and 120 swap the percentage for the
                    // mark, 99 and 0 keep the text, and GaoXin is left at its default.
                    ToolsUtil::SaveData(K::save_keySumerrShiXi, ShiXiData{.JiaoJi = 15, .ZhiShi = 30, .ShiMin = 100,
                                                                          .XinShi = 99, .DaXue = 0, .LaoCheng = 120});
                  },
                  PanelConf::PanelShiXi,
                  {{"TxtZhiShi", "30"}, {"TxtJiaoJi", "15"}, {"TxtXinShi", "99%"}, {"TxtDaXue", "0%"}},
                  {{"BtnClearSM", true}, {"TxtShiMin", false}, {"BtnClearXinShi", false}, {"TxtXinShi", true},
                   {"BtnClearLaoCheng", true}, {"TxtLaoCheng", false}, {"BtnClearGaoXin", false}}},
        SheetCase{"InternshipNotStarted", {}, PanelConf::PanelShiXi,
                  {{"TxtZhiShi", "0"}, {"TxtShiMin", "0%"}, {"TxtGaoXin", "0%"}},
                  {{"BtnClearSM", false}, {"BtnClearXinShi", false}, {"BtnClearDaXue", false},
                   {"BtnClearLaoCheng", false}, {"BtnClearGaoXin", false}}}),
    [](const ::testing::TestParamInfo<SheetCase>& info) { return std::string(info.param.name); });

TEST_F(SummerTest, SheetFillsItsBarsAndSlidesInAndOutOnce) {
  // Both bars are set up here: 40 of 100 fills the trip's bar to 0.4, and a rating of 2.5 out of 5
  // fills the restaurant's to 0.5.
  ToolsUtil::SaveData(K::save_keySumerrHuoGuoDian, HuoGuoDianData{.PingJia = 2.5f});
  ToolsUtil::SaveData(K::save_keySumerrLvYou, SummerLVData{.JingShen = 40});
  ASSERT_TRUE(panels().Open<PanelSummer>(PanelSummerData{}, engine::PanelManager::kCommon));
  EXPECT_FLOAT_EQ(h.Find("UIRoot/Common/PanelSummer/bg/SprJSFill")->GetComponent<engine::Image>()->fillAmount, 0.4f);
  engine::GameObject* bg = h.Find("UIRoot/Common/PanelSummer/bg");
  // The sheet starts at x = -600 as soon as it is opened and rests at -240 once the slide-in is
  // over.
  EXPECT_FLOAT_EQ(bg->transform().localPosition().x, -600.0f);
  h.RunFor(0.6);
  EXPECT_FLOAT_EQ(bg->transform().localPosition().x, -240.0f);
  ASSERT_TRUE(Tap("PanelSummer", "bg/BtnClose"));
  // The timing makes the check sharp: the second tap comes at 0.25 and the test looks at 0.55. A
  // slide-out of 0.5 that had been restarted would run until 0.75, and the panel would still be
  // open.
  h.RunFor(0.25);
  ASSERT_TRUE(Tap("PanelSummer", "bg/BtnClose")) << "a second tap while it slides out";
  h.RunFor(0.3);
  EXPECT_FALSE(panels().IsOpen<PanelSummer>()) << "one slide-out of 0.5 s closes it; the second tap did not restart it";
  EXPECT_EQ(recorder.Take({"EventCheck"}).size(), 0u) << "a sheet sends nothing";
  ASSERT_TRUE(panels().Open<PanelDaGongEnd>(PanelDaGongEndData{}, engine::PanelManager::kCommon));
  EXPECT_FLOAT_EQ(h.Find("UIRoot/Common/PanelDaGongEnd/bg/SprPingJia")->GetComponent<engine::Image>()->fillAmount, 0.5f);
}

// ---------------------------------------------------------------- internship meetings

struct MeetingScreenCase {
  const char* name;
  int turn;
  LiHuiData sales;
  std::map<int, int> before;  // saved scores before the meeting; empty: none saved
  std::vector<std::string> playerRow;  // deposits, cards, ETC, codes, points; empty: the layout's
  std::map<int, int> after;
};

void PrintTo(const MeetingScreenCase& c, std::ostream* out) { *out << c.name; }

class MeetingScreen : public SummerTest, public ::testing::WithParamInterface<MeetingScreenCase> {};

TEST_P(MeetingScreen, ShowsTheTableAndSavesThePlayersPoints) {
  const MeetingScreenCase& c = GetParam();
  // The turn selects the meeting, so it is set before the screen opens, as are the sales and the
  // earlier scores.
  EditRole([&](RoleInfo& r) { r.CurrentTurn = c.turn; });
  ToolsUtil::SaveData(K::save_keySummerLiHuiData, c.sales);
  // An empty map is not saved, so that the case starts with no stored scores at all.
  if (!c.before.empty()) ToolsUtil::SaveData(K::save_keySummerTotalYeJI, c.before);
  ASSERT_TRUE(ScreenDirectory::Get().OpenSystemScreen(17).ok());
  const std::string f = "Frame/";
  EXPECT_EQ(Text("PanelLiHui", f + "TxtName5"), "林小满");
  // Row 5 belongs to the player; the cells are listed in the same order as playerRow.
  const char* cells[] = {"TxtCunK5", "TxtOpenCard5", "TxtRtc5", "TxtShouKuan5", "TxtAll5"};
  for (size_t i = 0; i < 5; ++i)
    EXPECT_EQ(Text("PanelLiHui", f + cells[i]), c.playerRow.empty() ? "" : c.playerRow[i]) << cells[i];
  // Checked before any tap: the scores are saved as the screen opens and do not wait for the
  // confirm.
  EXPECT_EQ(ToolsUtil::LoadData<decltype(c.after)>(K::save_keySummerTotalYeJI), c.after);
  ASSERT_TRUE(Tap("PanelLiHui", f + "BtnSure"));
  EXPECT_FALSE(panels().IsOpen<PanelLiHui>());
  // Take is asked for this one name, so the comparison proves that exactly one check is sent.
  EXPECT_EQ(recorder.Take({"EventCheck"}), std::vector<std::string>{"EventCheck"});
}

// The third meeting gives 30 * 2 + 5 = 65 under key 3 and leaves the other keys alone. Reopening
// on turn 72 without sales writes 0 over the stored 99, so a score is replaced and neither added
// to nor kept as a best. On turn 68 nothing is scored, yet the four zero entries are still saved.
INSTANTIATE_TEST_SUITE_P(
    Cases, MeetingScreen,
    ::testing::Values(
        MeetingScreenCase{"SecondMeetingDoublesCards", 70, {0, 10, 0, 0}, {}, {"0万", "10张", "0张", "0户", "20"},
                          {{1, 0}, {2, 20}, {3, 0}, {4, 0}}},
        MeetingScreenCase{"ThirdMeetingDoublesDeposits", 71, {30, 0, 0, 5}, {{1, 40}, {2, 50}, {3, 0}, {4, 0}},
                          {"30万", "0张", "0张", "5户", "65"}, {{1, 40}, {2, 50}, {3, 65}, {4, 0}}},
        MeetingScreenCase{"ReopeningReplacesTheMeetingsScore", 72, {}, {{1, 40}, {2, 50}, {3, 65}, {4, 99}},
                          {"0万", "0张", "0张", "0户", "0"}, {{1, 40}, {2, 50}, {3, 65}, {4, 0}}},
        MeetingScreenCase{"NoMeetingOnThisTurnSavesTheDefault", 68, {5, 5, 5, 5}, {}, {},
                          {{1, 0}, {2, 0}, {3, 0}, {4, 0}}}),
    [](const ::testing::TestParamInfo<MeetingScreenCase>& info) { return std::string(info.param.name); });

TEST_F(SummerTest, MeetingShowsTheColleaguesFigures) {
  // Turn 69 is the first meeting, which doubles nothing, so the line about doubling stays empty.
  EditRole([](RoleInfo& r) { r.CurrentTurn = 69; });
  ASSERT_TRUE(ScreenDirectory::Get().OpenSystemScreen(17).ok());
  EXPECT_EQ(Text("PanelLiHui", "Frame/Title"), "锦官银行七月上旬业绩例会");
  EXPECT_EQ(Text("PanelLiHui", "Frame/TxtDouble"), "");
  EXPECT_EQ(Text("PanelLiHui", "Frame/TxtOpenCard1"), "26张");
  EXPECT_EQ(Text("PanelLiHui", "Frame/TxtAll4"), "45");
}

// ---------------------------------------------------------------- settlements

constexpr const char* kCal = "PanelDaGongCal";

// A restaurant whose last round pays its one waiter from its 100 and adds 100 × (1 + 1 + 0) to its score.
HuoGuoDianData QuietShop(int zongFen) { return HuoGuoDianData{0, 10, 100, 1, 2.0f, 1, 0, zongFen, 0}; }

TEST_F(SummerTest, RestaurantResultRunsTheLastRoundOnceAndGrades) {
  ToolsUtil::SaveData(K::save_keySumerrHuoGuoDian, QuietShop(399800));  // 400000 after the last round
  ASSERT_TRUE(ScreenDirectory::Get().OpenSystemScreen(11).ok());
  // The round is already saved when the screen opens, before the player confirms.
  EXPECT_EQ(ToolsUtil::LoadData<HuoGuoDianData>(K::save_keySumerrHuoGuoDian).ZongFen, 400000);
  EXPECT_EQ(Text(kCal, "bg/TxtAllEnd"), "S");
  EXPECT_EQ(Text(kCal, "bg/TxtPingFen2"), "????") << "exactly 400000 is not above it";
  EXPECT_FALSE(Shown(kCal, "bg/Gosel2"));
  EXPECT_TRUE(Shown(kCal, "bg/Gosel1"));
  EXPECT_EQ(Text(kCal, "bg/TxtItemName"), "火锅店工作服");
  // The app is killed before the grant; the next opening does not run the round again.
  panels().Close<PanelDaGongCal>();
  ASSERT_TRUE(ScreenDirectory::Get().OpenSystemScreen(11).ok());
  // Still 400000 and not 400200: the saved flag tells the second opening that the last round has
  // been run.
  EXPECT_EQ(ToolsUtil::LoadData<HuoGuoDianData>(K::save_keySumerrHuoGuoDian).ZongFen, 400000);
  ASSERT_TRUE(Tap(kCal, "bg/BtnSure"));
  // Confirming clears the flag; if it stayed set, the next settlement would be graded without its
  // last round.
  EXPECT_FALSE(ToolsUtil::LoadData<bool>(K::save_keyDaGongCalUpdated)) << "the next result runs its round again";
}

TEST_F(SummerTest, RestaurantAllGoalsWithIllnessAndTheCap) {
  ToolsUtil::SaveData(K::save_keySumerrHuoGuoDian, QuietShop(1500001));
  // 31014 reaches the goal of the secret and also decides which dialogue message is sent at the
  // end.
  ToolsUtil::SaveData(K::save_keyEventAllDone, std::vector<int>{31014, 31024});
  // The illness has to be saved before the screen opens, since the reduced attribute figures are
  // already part of what it shows.
  ToolsUtil::SaveData(K::save_keyPlayerStatues, std::map<int, int>{{StatuesType::ShengBing, 2}});
  ASSERT_TRUE(ScreenDirectory::Get().OpenSystemScreen(11).ok());
  EXPECT_EQ(Text(kCal, "bg/TxtTitle"), "大展宏图");
  EXPECT_EQ(Text(kCal, "bg/TxtCoin"), "2400");
  EXPECT_EQ(Text(kCal, "bg/TxtShuChong"), "160");
  EXPECT_EQ(Text(kCal, "bg/TxtBegin1"), "100");
  // 100 + 55 * 0.8 = 144; the illness lowers the attribute gain only, while coins and bookworm
  // points stay whole.
  EXPECT_EQ(Text(kCal, "bg/TxtEnd1"), "144") << "55 scaled by 0.8 while ill";
  EXPECT_EQ(Text(kCal, "bg/TxtEnd5"), "1000") << "990 + 44 is capped";
  EXPECT_EQ(Text(kCal, "bg/TxtItemName"), "金牌店员工服");
  ASSERT_TRUE(Tap(kCal, "bg/BtnSure"));
  const RoleInfo role = Role();
  // The fixture's 1000 coins plus the 2400 shown.
  EXPECT_EQ(role.Coins, 3400);
  EXPECT_EQ(role.ShuChong, 160);
  EXPECT_EQ(role.Emotion, 144);
  EXPECT_EQ(role.Memorization, 1000);
  EXPECT_TRUE(IsDone(33004));
  EXPECT_EQ(role.BagDataList[0].itemId, 73);
  // The names come back in the order they were sent. UI 3020 alone shows that neither the closing
  // message UI 3021 nor a check went out.
  EXPECT_EQ(recorder.Take({"UI 3020", "UI 3021", "EventCheck"}), std::vector<std::string>{"UI 3020"})
      << "the secret's dialogue goes on; no EventCheck";
}

TEST_F(SummerTest, BothIllnessesHalveAfterTheFifth) {
  ToolsUtil::SaveData(K::save_keySumerrHuoGuoDian, QuietShop(1500001));
  ToolsUtil::SaveData(K::save_keyEventAllDone, std::vector<int>{31014, 31024});
  ToolsUtil::SaveData(K::save_keyPlayerStatues,
                      std::map<int, int>{{StatuesType::ShengBing, 2}, {StatuesType::ZHongBing, 2}});
  ASSERT_TRUE(ScreenDirectory::Get().OpenSystemScreen(11).ok());
  // 200 + 22. The order matters when fractions are dropped: halving first would turn 55 into 27
  // and then into 21, which reads 221.
  EXPECT_EQ(Text(kCal, "bg/TxtEnd2"), "222") << "55 → 44 → 22";
}

struct PressCase {
  const char* name;
  // "sure", "video", "close" (the screen closed by other means), "release" (the server accepts the
  // pending click reports and the ad shows), "grant" (the ad pays out)
  std::vector<const char*> presses;
  // A plain confirm gives 40 and a paid video doubles it to 80; 0 means that nothing was granted.
  int shuchong;                      // bookworm points after the presses
  bool granted;
};

void PrintTo(const PressCase& c, std::ostream* out) { *out << c.name; }

// The rewarded-video road against a fake game server, with the ads stand-in in manual mode: a
// "grant" press delivers the reward of the pending video.
class SettlementPresses : public SummerTest, public ::testing::WithParamInterface<PressCase> {
 protected:
  void SetUp() override {
    SummerTest::SetUp();
    // Overrides the fixture's false. In development mode a video pays at once, which would leave
    // no time in which it is pending.
    Gm().IsProdect = true;
    // Click reports wait for a "release" press: the video is pending until then.
    ASSERT_NO_FATAL_FAILURE(testing::StartVideoRoad(h, true, [this](const std::string& url, HttpManager::Done done) {
      if (url.find("/v1/ad/behavior/click") != std::string::npos) {
        // Without an answer to the click report the video stays pending; the callback is kept so
        // that Release can answer it later.
        held.push_back(std::move(done));
        return;
      }
      // Other requests are answered at once as accepted, so that only the click report holds up
      // the video.
      done({.status = 200, .body = R"({"errno":1,"data":{}})"});
    }));
  }
  sdk::LocalAdsProvider& ads() { return testing::LocalAds(h.app()); }
  void Release() {
    // The list is moved out before the answers are given, because an answer can lead to a new
    // click report that is added to held, and growing the vector would break a loop running over
    // it. The clear() afterwards makes sure that held is empty, which a move alone does not
    // promise.
    std::vector<HttpManager::Done> answers = std::move(held);
    held.clear();
    for (auto& done : answers) done({.status = 200, .body = R"({"errno":1,"data":{}})"});
  }
  // Owns the unanswered callbacks until a release press; those left at the end of a test are
  // dropped without being called.
  std::vector<HttpManager::Done> held;
};

TEST_P(SettlementPresses, GrantOnce) {
  const PressCase& c = GetParam();
  ToolsUtil::SaveData(K::save_keySumerrShiXi, ShiXiData{});
  ASSERT_TRUE(ScreenDirectory::Get().OpenSystemScreen(18).ok());
  for (const char* press : c.presses) {
    // Turned into std::string so that == compares the text; on const char* it would compare
    // addresses.
    const std::string p = press;
    // The results of the taps are not asserted; only the totals after the whole sequence count.
    if (p == "sure") Tap("PanelShiXiCal", "bg/BtnSure");
    if (p == "video") Tap("PanelShiXiCal", "bg/BtnVideo");
    if (p == "close") panels().Close<PanelShiXiCal>();
    if (p == "release") Release();
    if (p == "grant") ads().Grant();
    // Gives the panels and the video some time to react before the next press.
    h.RunFor(0.2);
  }
  EXPECT_EQ(Role().ShuChong, c.shuchong);
  // The same 600 for a plain confirm and for a paid video, since the video doubles only the
  // bookworm points.
  EXPECT_EQ(Role().Coins, c.granted ? 1600 : 1000);
  // Counting slots shows a second grant as 2, which a plain search for the item would miss.
  int items = 0;
  for (const auto& slot : Role().BagDataList) items += slot.itemId == 84;
  EXPECT_EQ(items, c.granted ? 1 : 0);
  EXPECT_EQ(IsDone(33019), c.granted);
  // After a grant the screen must be closed. Without a grant either state is accepted, because one
  // of those sequences closes it itself.
  EXPECT_FALSE(panels().IsOpen<PanelShiXiCal>() && c.granted);
  EXPECT_EQ(recorder.Take({"EventCheck"}).size(), c.granted ? 1u : 0u);
}

// A confirm while the video is pending settles the result at 40, and the reward that arrives later
// adds nothing. A reward for a closed screen grants nothing at all. A video that is shown but
// never pays leaves both coins and points untouched.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettlementPresses,
    ::testing::Values(PressCase{"Confirm", {"sure"}, 40, true},
                      PressCase{"VideoDoubles", {"video", "release", "grant"}, 80, true},
                      PressCase{"ConfirmWhileTheVideoIsPending", {"video", "sure", "release", "grant"}, 40, true},
                      // the second request replaces the first; whatever pays, the confirm after it grants once
                      PressCase{"SecondVideoPress", {"video", "video", "release", "grant", "grant", "sure"}, 40, true},
                      PressCase{"RewardAfterTheScreenClosed", {"video", "close", "release", "grant"}, 0, false},
                      PressCase{"VideoThatNeverPaysLeavesItOpen", {"video", "release"}, 0, false}),
    [](const ::testing::TestParamInfo<PressCase>& info) { return std::string(info.param.name); });

TEST_F(SummerTest, RestaurantWithoutTheSecretClosesTheDialogueAndChecks) {
  // The last round brings the score to 200, so only the first goal is reached; its 80 points are
  // doubled to 160 by the video.
  ToolsUtil::SaveData(K::save_keySumerrHuoGuoDian, QuietShop(0));
  ASSERT_TRUE(ScreenDirectory::Get().OpenSystemScreen(11).ok());
  EXPECT_EQ(Text(kCal, "bg/TxtTitle"), "初试身手");
  ASSERT_TRUE(Tap(kCal, "bg/BtnVideo"));  // development mode: the video pays at once
  EXPECT_EQ(Role().ShuChong, 160);
  // The order counts as well: the dialogue is closed first and the check follows.
  EXPECT_EQ(recorder.Take({"UI 3020", "UI 3021", "EventCheck"}), (std::vector<std::string>{"UI 3021", "EventCheck"}));
}

TEST_F(SummerTest, TripResultHandsBackOnlyByClosing) {
  // 55 passes the limit of 50 for digging, and the supplies goal holds because the record is not
  // marked as short; 33011 stands for the plain escape.
  ToolsUtil::SaveData(K::save_keySumerrLvYou, SummerLVData{.Distances = 55});
  ToolsUtil::SaveData(K::save_keyEventAllDone, std::vector<int>{33011});
  ASSERT_TRUE(ScreenDirectory::Get().OpenSystemScreen(12).ok());
  // The points add up to 2 + 1 + 1 = 4, which is grade S.
  EXPECT_EQ(Text("PanelSummerCal", "bg/TxtAllEnd"), "S") << "escape 2, dug 1, supplied 1";
  EXPECT_TRUE(Shown("PanelSummerCal", "bg/daoju"));
  EXPECT_EQ(Text("PanelSummerCal", "bg/daoju/TxtItemName"), "工兵铲");
  ASSERT_TRUE(Tap("PanelSummerCal", "bg/BtnSure"));
  // Unlike the other two settlements this one sends no EventCheck; UI 3022 is the only message of
  // the two.
  EXPECT_EQ(recorder.Take({"UI 3022", "EventCheck"}), std::vector<std::string>{"UI 3022"});
  EXPECT_TRUE(IsDone(31039));
}

TEST_F(SummerTest, TripResultWithoutARecordReadsZerosAndHidesTheItem) {
  ASSERT_TRUE(ScreenDirectory::Get().OpenSystemScreen(12).ok());
  // The supplies goal alone scores 1 point, which is grade C. It counts as reached because the
  // flag for a shortage is false by default.
  EXPECT_EQ(Text("PanelSummerCal", "bg/TxtAllEnd"), "C") << "only the supplies goal of an all-zero record";
  EXPECT_EQ(Text("PanelSummerCal", "bg/TxtPingFen1"), "????");
  // The item comes with the digging goal, and a distance of 0 does not reach it.
  EXPECT_FALSE(Shown("PanelSummerCal", "bg/daoju"));
  // Closed without a tap on the confirm button, to show that the message belongs to closing the
  // screen and not to the button.
  panels().Close<PanelSummerCal>();
  EXPECT_EQ(recorder.Take({"UI 3022"}), std::vector<std::string>{"UI 3022"}) << "closing by any road moves the calendar";
}

}  // namespace
}  // namespace Veltric::testing
