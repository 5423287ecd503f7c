#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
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
#include "startup/net/HttpManager.h"
#include "startup/settings/GameSettings.h"
#include "tests/engine/save/TempDir.h"
#include "tools/devserver/GameApi.h"

namespace Veltric {
namespace {

constexpr const char* kConsent = "UIRoot/Common/PanelXieYi/Frame";
constexpr const char* kAlertOk = "UIRoot/Pop/PanelAlert/Frame/BtnSure";

std::int64_t RealNowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

// The local game server on a free port, keeping its data in its own folder.
struct LocalServer {
  engine::testing::TempDir folder;
  devserver::ServerData data{folder.path()};
  devserver::DevServer server;
  std::unique_ptr<devserver::GameApi> api;

  explicit LocalServer(const std::string& key) {
    std::string error;
    if (!data.Load(error)) throw std::runtime_error(error);
    devserver::GameApi::Config config;
    config.signingKey = key;
    api = std::make_unique<devserver::GameApi>(config, data);
    api->RegisterOn(server);
    if (!server.Start(0)) throw std::runtime_error("no free port");
  }
};

// One start of the game, headless, on a data folder that outlives it.
struct GameRun {
  Veltric::testing::GameHarness h;
  engine::testing::UiDriver ui{h};
  std::vector<std::string> screens;  // the hand-overs after the road

  GameRun(const std::string& dataDir, const std::string& serverUrl)
      : h(engine::testing::HarnessOptions{.startUtcMs = RealNowMs(), .dataDir = dataDir}) {
    EXPECT_TRUE(h.app().Service<GameSettings>().OverrideServer(serverUrl));
    auto& routes = h.app().Service<ScreenRoutes>();
    routes.openTitle = [this] { screens.push_back("title"); };
    routes.openRoleCreate = [this] { screens.push_back("roleCreate"); };
    StartGame::Boot(h.app());
  }

  engine::PanelManager& panels() { return h.app().Service<engine::PanelManager>(); }
  sdk::LocalStorePlatform& store() { return dynamic_cast<sdk::LocalStorePlatform&>(h.app().Service<sdk::Store>().platform()); }
  // Frames until pred holds; answers of the real server take real time.
  bool Await(const std::function<bool()>& pred) {
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (std::chrono::steady_clock::now() < end) {
      if (pred()) return true;
      if (h.app().quitRequested()) return pred();
      h.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
  }
  std::string AlertText() {
    auto* alert = panels().Get<PanelAlert>();
    return alert ? alert->data().str : "";
  }
};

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

TEST_F(StartupRoadTest, FirstStartGoesThroughConsentLoginAndComicAndASecondStartToTheTitle) {
  LocalServer server(key);
  std::string userId;
  {
    GameRun run(dataDir.path().string(), server.server.BaseUrl());
    ASSERT_TRUE(run.Await([&] { return run.panels().IsOpen<PanelXieYi>(); }));
    EXPECT_EQ(run.ui.Text(std::string(kConsent) + "/Title"), "用户协议与隐私政策");
    EXPECT_EQ(run.store().calls().front(), "initLogin local-university");
    ASSERT_TRUE(run.ui.Tap(std::string(kConsent) + "/BtnSure"));

    ASSERT_TRUE(run.Await([&] { return run.panels().IsOpen<PanelManHua>(); })) << run.AlertText();
    userId = HttpManager::Instance().userId;
    EXPECT_FALSE(userId.empty());
    EXPECT_EQ(run.h.app().Service<engine::Preferences>().GetString("universityUserId"), userId);
    EXPECT_EQ(GameManager::Instance().tempRoleId, 1);
    EXPECT_TRUE(ToolsUtil::LoadCommonOr<bool>(FileSaveConstKey::save_keyAgreeXieYi, false));

    for (int tap = 1; tap <= 3; ++tap) ASSERT_TRUE(run.ui.Tap("UIRoot/Common/PanelManHua/bg"));
    EXPECT_EQ(run.panels().Get<PanelManHua>()->index(), 3);
    EXPECT_TRUE(run.screens.empty());
    ASSERT_TRUE(run.ui.Tap("UIRoot/Common/PanelManHua/bg"));
    EXPECT_FALSE(run.panels().IsOpen<PanelManHua>());
    EXPECT_EQ(run.screens, std::vector<std::string>{"roleCreate"});
    // Role creation (built next) marks the device; stand in for it.
    ToolsUtil::SaveCommon(FileSaveConstKey::save_keyFirst, 1);
  }
  {
    GameRun run(dataDir.path().string(), server.server.BaseUrl());
    ASSERT_TRUE(run.Await([&] { return !run.screens.empty(); })) << run.AlertText();
    EXPECT_EQ(run.screens, std::vector<std::string>{"title"});
    EXPECT_FALSE(run.panels().IsOpen<PanelXieYi>());
    EXPECT_EQ(HttpManager::Instance().userId, userId);
  }
}

TEST_F(StartupRoadTest, AServerThatIsDownEndsTheRunThroughTheExitHook) {
  int closedPort;
  {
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
  run.h.app().Shutdown();
  auto calls = run.store().calls();
  ASSERT_GE(calls.size(), 2u);
  EXPECT_EQ(calls[calls.size() - 2], "playEnd");
  EXPECT_EQ(calls.back(), "logout");
}

TEST_F(StartupRoadTest, AWrongKeyGetsTheServersRefusalAndOkQuits) {
  LocalServer server("ffffffffffffffffffffffffffffffff");
  GameRun run(dataDir.path().string(), server.server.BaseUrl());
  ASSERT_TRUE(run.Await([&] { return run.panels().IsOpen<PanelXieYi>(); }));
  ASSERT_TRUE(run.ui.Tap(std::string(kConsent) + "/BtnSure"));
  ASSERT_TRUE(run.Await([&] { return run.panels().IsOpen<PanelAlert>(); }));
  EXPECT_EQ(run.AlertText(), "签名错误");
  ASSERT_TRUE(run.ui.Tap(kAlertOk));
  EXPECT_TRUE(run.h.app().quitRequested());
  EXPECT_FALSE(run.panels().IsOpen<PanelManHua>());
}

}  // namespace
}  // namespace Veltric
