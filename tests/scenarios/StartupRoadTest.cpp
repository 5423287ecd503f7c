/*
 * Boots the game headless and plays its start, from the consent screen to the hand-over to the
 * hub, against a local HTTP server. The fixture writes a signing key into a temporary data folder,
 * and the tests build GameRuns on that folder. A tap sends the game on, Await steps frames until
 * the server's answer has changed a screen, and the checks read screens, saves and singletons. Two
 * GameRuns one after the other on one folder stand for closing and restarting the game.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/state/ShuChongType.h"
#include "campus/perks/ShuChongConfig.h"
#include "core/ui/PanelAlert.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PrivateSettingsFile.h"
#include "tests/core/GameHarness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/PanelManager.h"
#include "sdk/store/LocalStorePlatform.h"
#include "startup/boot/ScreenRoutes.h"
#include "startup/boot/StartGame.h"
#include "startup/comic/PanelManHua.h"
#include "startup/consent/PanelXieYi.h"
#include "startup/promo/PanelPaiFace.h"
#include "startup/rolecreate/PanelRoleCreate.h"
#include "startup/rolecreate/RoleCreateTwo.h"
#include "startup/title/PanelLogin.h"
#include "startup/net/HttpManager.h"
#include "startup/settings/GameSettings.h"
#include "tests/scenarios/LocalGameServer.h"

namespace Veltric {
namespace {

constexpr const char* kConsent = "UIRoot/Common/PanelXieYi/Frame";
constexpr const char* kAlertOk = "UIRoot/Pop/PanelAlert/Frame/BtnSure";

// Wall-clock time in milliseconds since 1970. GameRun starts the harness clock from it, so game
// time begins at the machine's present.
std::int64_t RealNowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

using LocalServer = testing::LocalGameServer;

// One start of the game, headless, on a data folder that outlives it.
struct GameRun {
  Veltric::testing::GameHarness h;
  engine::testing::UiDriver ui{h};
  std::vector<std::string> screens;  // the hand-overs after the road

  GameRun(const std::string& dataDir, const std::string& serverUrl)
      : h(engine::testing::HarnessOptions{.startUtcMs = RealNowMs(), .dataDir = dataDir}) {
    // EXPECT, not ASSERT: ASSERT returns from the function in a way that does not compile in a
    // constructor.
    EXPECT_TRUE(h.app().Service<GameSettings>().OverrideServer(serverUrl));
    // The hub comes with the turn loop; the road's hand-over to it is recorded.
    h.app().Service<ScreenRoutes>().openLobby = [this] { screens.push_back("lobby"); };
    // Boot comes last, so the server address and the lobby hook are in place before the road can
    // use them.
    StartGame::Boot(h.app());
  }

  engine::PanelManager& panels() { return h.app().Service<engine::PanelManager>(); }
  // The cast to a reference throws std::bad_cast if the store runs on another platform class, so a
  // caller never gets null.
  sdk::LocalStorePlatform& store() { return dynamic_cast<sdk::LocalStorePlatform&>(h.app().Service<sdk::Store>().platform()); }
  // Frames until pred holds; answers of the real server take real time.
  bool Await(const std::function<bool()>& pred) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      if (pred()) return true;
      // After a quit request no more frames are run; pred gets one last look, so waiting for what
      // the quit itself caused still works.
      if (h.app().quitRequested()) return pred();
      h.Step();
      // The pause leaves the server time to answer; without it the loop would race through game
      // frames while a reply is under way.
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
  }
  std::string AlertText() {
    auto* alert = panels().Get<PanelAlert>();
    return alert ? alert->data().str : "";
  }
};

// GoogleTest builds a new fixture for each test, so each has its own folder and key, while the
// runs within a test share them.
struct StartupRoadTest : ::testing::Test {
  engine::testing::TempDir dataDir;
  std::string key;
  void SetUp() override {
    // The server reads the key from the game's settings file, as scripts/play has it do.
    auto made = engine::PrivateSettingsFile::EnsureHexSecret(dataDir.path() / GameSettings::kFileName, "signingKey");
    ASSERT_TRUE(made);
    key = made.value();
  }
};

// The first block plays a new game up to the hub, the second restarts on its data. The inner
// braces destroy the first game before the second boots; the server outlives both, and userId is
// kept outside to compare the two logins.
TEST_F(StartupRoadTest, AFirstStartCreatesARoleInSlotOneAndASecondStartShowsItOnTheTitle) {
  LocalServer server(key);
  std::string userId;
  const std::string create = "UIRoot/Common/PanelRoleCreate";
  const std::string page1 = create + "/GoPanel1/Paper";
  const std::string page2 = create + "/GoPanel2";
  int lockedTalent = 0;
  {
    GameRun run(dataDir.path().string(), server.server.BaseUrl());
    // A bought perk gives one free talent lock.
    ToolsUtil::SaveCommon(FileSaveConstKey::save_keyCommonShuChongConfig,
                          std::vector<ShuChongConfig>{{1, ShuChongType::SXED, 1, 1}});
    ASSERT_TRUE(run.Await([&] { return run.panels().IsOpen<PanelXieYi>(); }));
    EXPECT_EQ(run.ui.Text(std::string(kConsent) + "/Title"), "用户协议与隐私政策");
    // front() also pins the order: nothing reaches the store platform before this login.
    EXPECT_EQ(run.store().calls().front(), "initLogin local-university");
    ASSERT_TRUE(run.ui.Tap(std::string(kConsent) + "/BtnSure"));

    ASSERT_TRUE(run.Await([&] { return run.panels().IsOpen<PanelManHua>(); })) << run.AlertText();
    userId = HttpManager::Instance().userId;
    EXPECT_FALSE(userId.empty());
    EXPECT_EQ(run.h.app().Service<engine::Preferences>().GetString("universityUserId"), userId);
    EXPECT_EQ(GameManager::Instance().tempRoleId, 1);
    EXPECT_TRUE(ToolsUtil::LoadCommonOr<bool>(FileSaveConstKey::save_keyAgreeXieYi, false));

    for (int tap = 1; tap <= 3; ++tap) ASSERT_TRUE(run.ui.Tap("UIRoot/Common/PanelManHua/bg"));
    // Three taps move the index to 3 with the comic still open; the fourth closes it and opens
    // role creation.
    EXPECT_EQ(run.panels().Get<PanelManHua>()->index(), 3);
    ASSERT_TRUE(run.ui.Tap("UIRoot/Common/PanelManHua/bg"));
    EXPECT_FALSE(run.panels().IsOpen<PanelManHua>());
    ASSERT_TRUE(run.panels().IsOpen<PanelRoleCreate>());

    // Page 1: a first playthrough has the fixed university; names typed, one point spent.
    EXPECT_EQ(run.ui.Text(page1 + "/GoDisUniver/TxtUnivert"), "锦官");
    EXPECT_EQ(run.ui.Text(page1 + "/BtnXueYuan/TxtXueYuan"), "经济管理");
    ASSERT_TRUE(run.ui.TypeText(page1 + "/InputFirstName", "张"));
    ASSERT_TRUE(run.ui.TypeText(page1 + "/InputLastName", "小明"));
    // The start value is read rather than assumed: if 40 is shown, one tap must make it 41.
    const int rolled = std::stoi(run.ui.Text(page1 + "/GoAttr/Attr0/TxtValue"));
    ASSERT_TRUE(run.ui.Tap(page1 + "/GoAttr/Attr0/BtnAdd"));
    EXPECT_EQ(run.ui.Text(page1 + "/GoAttr/Attr0/TxtValue"), std::to_string(rolled + 1));
    EXPECT_EQ(run.ui.Text(page1 + "/PoolRow/TxtAttr"), "9");
    ASSERT_TRUE(run.ui.Tap(page1 + "/BtnNext"));
    ASSERT_TRUE(run.ui.IsActive(page2)) << run.AlertText();

    // Page 2: ten talents; card 3 locked with the free lock survives a re-roll.
    auto* two = run.panels().Get<PanelRoleCreate>()->gameObject()->Find("GoPanel2")->GetComponent<RoleCreateTwo>();
    ASSERT_NE(two, nullptr);
    ASSERT_TRUE(run.ui.Tap(page2 + "/GoTzContent/TeZiItem3"));
    ASSERT_TRUE(run.ui.Tap(page2 + "/GoUnLock"));
    lockedTalent = two->teziItemList[3]->teZiId;
    EXPECT_TRUE(two->teziItemList[3]->isLock);
    EXPECT_EQ(two->lockCount, 0);
    ASSERT_TRUE(run.ui.Tap(page2 + "/BtnTen"));
    EXPECT_EQ(two->teziItemList[3]->teZiId, lockedTalent);
    const std::vector<int> talents = two->TeZiIds();
    // Exactly one: the re-roll must not deal the locked talent to a second card as well.
    EXPECT_EQ(std::count(talents.begin(), talents.end(), lockedTalent), 1);

    // The slide registers the name; the commit writes slot 1 and hands over to the hub.
    ASSERT_TRUE(run.ui.Drag(page2 + "/SliderGame", 1200, 0));
    ASSERT_TRUE(run.Await([&] { return !run.screens.empty(); })) << run.AlertText();
    EXPECT_EQ(run.screens, std::vector<std::string>{"lobby"});
    EXPECT_EQ(server.data.Roles(userId), std::vector<std::string>{"张小明"});
    EXPECT_EQ(GameManager::Instance().CurrentRoleId, 1);
    const RoleInfo role = ToolsUtil::LoadDataById<RoleInfo>(FileSaveConstKey::save_keyRoleInfo, 1);
    EXPECT_EQ(role.FirstName + role.LastName, "张小明");
    EXPECT_EQ(role.UniversityName, "锦官");
    EXPECT_EQ(role.TeZiList, talents);
    // A lower bound, so a value that grew beyond the one on page 1 passes too.
    EXPECT_EQ(role.KnowLedge >= rolled + 1, true);
    EXPECT_EQ(role.BagDataList.size(), 72u);
    EXPECT_TRUE(ToolsUtil::Store().KeyExists(FileSaveConstKey::save_keyFirst));
    run.h.Step();
    EXPECT_FALSE(run.panels().IsOpen<PanelRoleCreate>());
  }
  {
    GameRun run(dataDir.path().string(), server.server.BaseUrl());
    ASSERT_TRUE(run.Await([&] { return run.panels().IsOpen<PanelLogin>(); })) << run.AlertText();
    EXPECT_FALSE(run.panels().IsOpen<PanelXieYi>());
    EXPECT_EQ(HttpManager::Instance().userId, userId);
    ASSERT_TRUE(run.panels().IsOpen<PanelPaiFace>());
    ASSERT_TRUE(run.ui.Tap("UIRoot/Common/PanelPaiFace/BtnClose"));
    ASSERT_TRUE(run.ui.Tap("UIRoot/Common/PanelLogin/BtnContinue"));
    const std::string slots = "UIRoot/Common/PanelLogin/GoSelectPanel";
    EXPECT_TRUE(run.ui.IsActive(slots + "/BtnPerson1"));
    EXPECT_EQ(run.ui.Text(slots + "/BtnPerson1/TxtName1"), "张小明");
    // The save holds 锦官, checked above; the slot shows it with 大学 added.
    EXPECT_EQ(run.ui.Text(slots + "/BtnPerson1/TxtSchool1"), "锦官大学");
    EXPECT_EQ(run.ui.Text(slots + "/BtnPerson1/TxtNianJi1"), "就读中:大学一年级");
    EXPECT_EQ(run.ui.Text(slots + "/BtnPerson1/TxtBiYe1"), "毕业次数：0");
    EXPECT_TRUE(run.ui.IsActive(slots + "/BtnNewGame2"));

    ASSERT_TRUE(run.ui.Tap(slots + "/BtnPerson1/BtnClose1"));
    // The tap on BtnClose1 only raises a question, answered on BtnConfirm and not on the button
    // kAlertOk names.
    EXPECT_EQ(run.AlertText(), "确认删除改存档");
    ASSERT_TRUE(run.ui.Tap("UIRoot/Pop/PanelAlert/Frame/BtnConfirm"));
    EXPECT_FALSE(ToolsUtil::ISExistFile(1));
    EXPECT_TRUE(run.ui.IsActive(slots + "/BtnNewGame1"));
    EXPECT_FALSE(run.ui.IsActive(slots + "/BtnPerson1"));
  }
}

TEST_F(StartupRoadTest, AServerThatIsDownEndsTheRunThroughTheExitHook) {
  int closedPort;
  {
    // Port 0 lets the system choose a free port. The probe goes away at the closing brace, so
    // nothing is expected to listen there when the game connects.
    devserver::DevServer probe;
    ASSERT_TRUE(probe.Start(0));
    closedPort = probe.Port();
  }
  GameRun run(dataDir.path().string(), "http://127.0.0.1:" + std::to_string(closedPort));
  ASSERT_TRUE(run.Await([&] { return run.panels().IsOpen<PanelXieYi>(); }));
  ASSERT_TRUE(run.ui.Tap(std::string(kConsent) + "/BtnSure"));
  ASSERT_TRUE(run.Await([&] { return run.panels().IsOpen<PanelAlert>(); }));
  EXPECT_EQ(run.AlertText(), "http login error");
  ASSERT_TRUE(run.ui.Tap(kAlertOk));
  EXPECT_TRUE(run.h.app().quitRequested());
  // The quit is only a request, and the test has no main loop to act on it, so it shuts the game
  // down itself before reading the store's calls.
  run.h.app().Shutdown();
  auto calls = run.store().calls();
  // size() is unsigned, so with fewer than two calls the index below would wrap round.
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2], "playEnd");
  EXPECT_EQ(calls.back(), "logout");
}

TEST_F(StartupRoadTest, AWrongKeyGetsTheServersRefusalAndOkQuits) {
  // The game still signs with the key SetUp made, so the server's check fails.
  LocalServer server("ffffffffffffffffffffffffffffffff");
  GameRun run(dataDir.path().string(), server.server.BaseUrl());
  ASSERT_TRUE(run.Await([&] { return run.panels().IsOpen<PanelXieYi>(); }));
  ASSERT_TRUE(run.ui.Tap(std::string(kConsent) + "/BtnSure"));
  ASSERT_TRUE(run.Await([&] { return run.panels().IsOpen<PanelAlert>(); }));
  // This server does answer, so the alert carries its message and not the game's own "http login
  // error".
  EXPECT_EQ(run.AlertText(), "签名错误");
  ASSERT_TRUE(run.ui.Tap(kAlertOk));
  EXPECT_TRUE(run.h.app().quitRequested());
  EXPECT_FALSE(run.panels().IsOpen<PanelManHua>());
}

}  // namespace
}  // namespace Veltric
