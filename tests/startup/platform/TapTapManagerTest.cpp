/*
 * Runs the store login, the play-time codes and the boot object's event handlers against the local
 * store platform, which records its calls as strings. The tests set that platform's behaviour or
 * report codes to it, let the harness run frames, then compare the recorded calls, the open dialog
 * and the quit flag. Order is much of what is tested: play time is set up before login, the game
 * is entered after play time starts, and a quit that comes with a dialog waits for its button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStartup.h"
#include "core/state/GameManager.h"
#include "core/ui/PanelAlert.h"
#include "engine/base/Log.h"
#include "engine/prefs/PrivateSettingsFile.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/PanelManager.h"
#include "sdk/store/LocalStorePlatform.h"
#include "startup/boot/StartGame.h"
#include "startup/platform/TapTapManager.h"
#include "startup/settings/GameSettings.h"
#include "tests/core/GameHarness.h"

namespace Veltric {
namespace {

constexpr const char* kAlertOk = "UIRoot/Pop/PanelAlert/Frame/BtnSure";

// ui is built from h, so h has to stay declared first.
struct StoreGlue : ::testing::Test {
  testing::GameHarness h;
  engine::testing::UiDriver ui{h};
  // The cast is by reference, so a platform of another type throws std::bad_cast instead of giving
  // null.
  sdk::LocalStorePlatform& store() { return dynamic_cast<sdk::LocalStorePlatform&>(h.app().Service<sdk::Store>().platform()); }
};

struct LoginCase {
  const char* name;
  bool storedLogin;
  int loginErrorCode;
  std::vector<std::string> calls;
  friend void PrintTo(const LoginCase& c, std::ostream* os) { *os << c.name; }
};

class StoreLogin : public StoreGlue, public ::testing::WithParamInterface<LoginCase> {};

// The calls are copied inside the continuation because "profile" is recorded only afterwards.
// Comparing both lists proves that the login steps are over when the continuation runs and that
// the profile request follows it.
TEST_P(StoreLogin, RunsTheContinuationOnceWhateverTheOutcome) {
  store().behaviour.storedLogin = GetParam().storedLogin;
  store().behaviour.loginErrorCode = GetParam().loginErrorCode;
  auto& glue = TapTapManager::Instance();
  glue.gameIdentifier = "cid";
  int continued = 0;
  std::vector<std::string> callsAtContinuation;
  h.app().coroutines().Start(glue.InItLoginAsync([&] {
    ++continued;
    callsAtContinuation = store().calls();
  }));
  h.RunFor(0.5);
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(callsAtContinuation, GetParam().calls);
  auto all = GetParam().calls;
  all.push_back("profile");
  EXPECT_EQ(store().calls(), all);
}

// A stored login ends the list at storedLogin; without one, login follows. Codes 7 and 80002 give
// the same calls as a login that succeeds, so neither may hold back the continuation.
INSTANTIATE_TEST_SUITE_P(
    Outcomes, StoreLogin,
    ::testing::Values(LoginCase{"StoredLogin", true, 0, {"initLogin cid", "initPlayTime cid", "storedLogin"}},
                      LoginCase{"InteractiveLogin", false, 0, {"initLogin cid", "initPlayTime cid", "storedLogin", "login"}},
                      LoginCase{"FailedLogin", false, 7, {"initLogin cid", "initPlayTime cid", "storedLogin", "login"}},
                      LoginCase{"CancelledLogin", false, 80002, {"initLogin cid", "initPlayTime cid", "storedLogin", "login"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StoreGlue, PlayTimeCodes) {
  auto& glue = TapTapManager::Instance();
  std::vector<std::string> trace;
  // Notes the latest store call at the moment of the event, so the trace shows both how often the
  // game is entered and that playStart came first.
  h.app().bus().Listen<EventEnterGame>([&](const EventEnterGame&) { trace.push_back("enter after " + store().calls().back()); });
  glue.InitTapRealName();

  store().ReportPlayTime(7, "");  // other codes change nothing
  EXPECT_TRUE(trace.empty());
  EXPECT_FALSE(h.app().quitRequested());

  store().ReportPlayTime(500, "");
  store().ReportPlayTime(500, "");  // a second 500 enters once only
  EXPECT_EQ(trace, std::vector<std::string>{"enter after playStart"});

  // Code 1030 puts its message in a dialog and quits when the button is tapped, so the quit flag
  // is read on both sides of the tap.
  store().ReportPlayTime(1030, "您今日的游戏时间已用完");
  auto* alert = h.app().Service<engine::PanelManager>().Get<PanelAlert>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->data().str, "您今日的游戏时间已用完");
  EXPECT_FALSE(h.app().quitRequested());
  ASSERT_TRUE(ui.Tap(kAlertOk));
  EXPECT_TRUE(h.app().quitRequested());
}

// No frame runs between the report and the check, so the quit has to be requested within the
// report itself.
TEST_F(StoreGlue, Code9002QuitsAtOnce) {
  TapTapManager::Instance().InitTapRealName();
  store().ReportPlayTime(9002, "");
  EXPECT_TRUE(h.app().quitRequested());
}

// The boot object's handlers, without the rest of the road.
struct BootHandlers : StoreGlue {
  StartGame* boot = nullptr;
  void SetUp() override {
    boot = StartGame::Boot(h.app());
    h.Step();  // registers the handlers; the road stops at the store login
  }
  // No dialog and a dialog with empty text both give an empty string.
  std::string Alert() {
    auto* alert = h.app().Service<engine::PanelManager>().Get<PanelAlert>();
    return alert ? alert->data().str : "";
  }
};

TEST_F(BootHandlers, AFatalServerErrorWaitsBehindAnOpenDialogAndStillQuits) {
  ToolsUtil::ShowConfirm("确认删除改存档", true);
  h.app().bus().Send(EventCommonHttpCode{-1, "http giftcode error"});
  EXPECT_EQ(Alert(), "确认删除改存档");
  ASSERT_TRUE(ui.Tap("UIRoot/Pop/PanelAlert/Frame/BtnCancel"));
  // Gives the waiting alert a frame to appear once the first dialog is gone.
  h.Step();
  EXPECT_EQ(Alert(), "http giftcode error");
  ASSERT_TRUE(ui.Tap(kAlertOk));
  EXPECT_TRUE(h.app().quitRequested());
}

TEST_F(StoreGlue, TheAppSettingsSilenceInfoAndWarningsButNotErrorsEvenInDeveloperMode) {
  // Written before Boot so that the setting is already on disk when the game starts up.
  ASSERT_TRUE(engine::PrivateSettingsFile::Write(h.app().Service<GameSettings>().DevicePath(), {{"developerMode", true}}));
  // The log switch is shared by the whole process. Turning it on first shows that booting is what
  // silences the lower levels, and it is turned on again at the end for later tests.
  engine::Log::SetEnabled(true);
  StartGame::Boot(h.app());
  h.Step();
  EXPECT_FALSE(GameManager::Instance().IsProdect);  // developer mode itself still holds
  ::testing::internal::CaptureStderr();
  engine::Log::Info("an info line");
  engine::Log::Warn("a warning");
  engine::Log::Error("an error");
  std::string log = ::testing::internal::GetCapturedStderr();
  engine::Log::SetEnabled(true);
  EXPECT_EQ(log, "[error] an error\n");
}

struct ClockCase {
  const char* name;
  // Seconds added to the device time to make the server time, so a negative value is a server that
  // is behind.
  std::int64_t skew;
  bool quits;
  friend void PrintTo(const ClockCase& c, std::ostream* os) { *os << c.name; }
};

class ClockCheck : public BootHandlers, public ::testing::WithParamInterface<ClockCase> {};

TEST_P(ClockCheck, AllowsAnHourEitherWay) {
  // The clock gives milliseconds and the event carries seconds: at 5000 ms a skew of 3600 sends
  // 3605.
  std::int64_t now = h.wall().NowUtcMs() / 1000;
  h.app().bus().Send(EventHttpLogin{1, "10001", now + GetParam().skew});
  if (GetParam().quits) {
    EXPECT_EQ(Alert(), StartGame::kClockAlert);
    EXPECT_EQ(store().calls().back(), "storedLogin");  // no play-time check was started
    ASSERT_TRUE(ui.Tap(kAlertOk));
    EXPECT_TRUE(h.app().quitRequested());
  } else {
    EXPECT_EQ(Alert(), "");
    EXPECT_EQ(store().calls().back(), "startPlayTime ");  // need_real_name 1: the play-time check
  }
}

// The limit itself is allowed: 3600 seconds either way passes, 3601 brings the alert and the quit.
INSTANTIATE_TEST_SUITE_P(Skews, ClockCheck,
                         ::testing::Values(ClockCase{"Behind3601", -3601, true}, ClockCase{"Behind3600", -3600, false},
                                           ClockCase{"Same", 0, false}, ClockCase{"Ahead3600", 3600, false},
                                           ClockCase{"Ahead3601", 3601, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Veltric
