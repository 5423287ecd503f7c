/*
 * Drives the game from launch to its first screen. Boot prepares services and settings and creates
 * the component; Run then registers for events, loads the tables and starts the store login. From
 * there the road moves by callbacks and events: agreement, server login, real-name check if asked
 * for, and EnterGame, which opens the title screen or the opening comic. Failures in settings,
 * tables or login checks end in a dialog that quits.
 */
#include "startup/boot/StartGame.h"

#include "core/GameSetup.h"
#include "core/rules/TimeUtilTool.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/ui/CamerShake.h"
#include "core/ui/ObjectPoolManager.h"
#include "engine/app/ScreenSleep.h"
#include "engine/assets/AssetStore.h"
#include "engine/base/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UiRoot.h"
#include "sdk/ads/LocalAdsProvider.h"
#include "sdk/share/LocalShareProvider.h"
#include "sdk/store/LocalStorePlatform.h"
#include "startup/ads/VideoManager.h"
#include "startup/boot/ScreenRoutes.h"
#include "startup/boot/StartupComponents.h"
#include "startup/comic/PanelManHua.h"
#include "startup/rolecreate/PanelRoleCreate.h"
#include "startup/rolecreate/RoleCreateTables.h"
#include "startup/title/PanelLogin.h"
#include "startup/consent/PanelRealName.h"
#include "startup/consent/PanelXieYi.h"
#include "startup/net/HttpManager.h"
#include "startup/platform/TapTapManager.h"
#include "startup/settings/GameSettings.h"
#include "startup/words/WordManager.h"
#include "turnloop/hub/PanelLobby.h"
#include "turnloop/hub/PanelLobbyData.h"
#include "turnloop/story/MonoGloalEventHandle.h"

namespace Veltric {

namespace {

using K = FileSaveConstKey;

void Quit() { engine::App::Current().Quit(); }

// T is the panel class and data its open data. A panel that fails to open is only logged, and the
// road stops there without a dialog.
template <class T, class Data>
void OpenScreen(Data data, const char* what) {
  auto opened = engine::App::Current().Service<engine::PanelManager>().Open<T>(std::move(data), engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("start-up: ", what, ": ", opened.error());
}

// The stand-ins take their behaviour from the settings.
void ConfigureStandIns(engine::App& app, const GameSettings& settings) {
  // The cast gives null when a test has put in its own provider, which then keeps its own
  // behaviour. The same holds for ads and share below.
  if (auto* store = dynamic_cast<sdk::LocalStorePlatform*>(&app.Service<sdk::Store>().platform())) {
    store->behaviour.storedLogin = settings.store().storedLogin;
    store->behaviour.loginErrorCode = settings.store().loginErrorCode;
    store->behaviour.playTimeCode = settings.store().playTimeCode;
    store->behaviour.playTimeMessage = settings.store().playTimeMessage;
  }
  if (auto* ads = dynamic_cast<sdk::LocalAdsProvider*>(&app.Service<sdk::Ads>().provider())) {
    ads->behaviour.failInit = settings.ads().failInit;
    ads->behaviour.failLoad = settings.ads().failLoad;
    ads->behaviour.failPlay = settings.ads().failPlay;
    ads->behaviour.videoSeconds = settings.ads().videoSeconds;
  }
  if (auto* share = dynamic_cast<sdk::LocalShareProvider*>(&app.Service<sdk::Share>().provider()))
    share->behaviour.resultCode = settings.share().resultCode;
}

}  // namespace

// Settings that are already loaded, routes already filled and an existing CamerShake are left as
// they are, so a test can prepare them before calling this. It only creates the component; the
// road itself begins in Start.
StartGame* StartGame::Boot(engine::App& app) {
  GameSetup::Prepare(app);
  RegisterStartupComponents();
  GameSettings& settings = app.Service<GameSettings>();
  engine::Status loaded = settings.loaded() ? engine::Status::Ok() : settings.Load();
  if (loaded) ConfigureStandIns(app, settings);

  if (engine::GameObject* common = app.Service<engine::UiRoot>().common(); common && !common->GetComponent<CamerShake>())
    common->AddComponent<CamerShake>();
  // The screens the road hands over to; a test may have put its own there first.
  ScreenRoutes& routes = app.Service<ScreenRoutes>();
  if (!routes.openTitle) routes.openTitle = [] { OpenScreen<PanelLogin>(PanelLoginData{}, "the title screen"); };
  if (!routes.openRoleCreate)
    routes.openRoleCreate = [] { OpenScreen<PanelRoleCreate>(PanelRoleCreateData{}, "role creation"); };
  if (!routes.openLobby) routes.openLobby = [] { OpenScreen<PanelLobby>(PanelLobbyData{}, "the hub"); };
  engine::GameObject* root = app.scene().Create("StartGame");
  auto* boot = root->AddComponent<StartGame>();
  // A settings failure is kept instead of shown here, so that Run can report it once its handlers
  // are registered.
  if (!loaded) boot->setupError_ = loaded.message();
  return boot;
}

void StartGame::Start() { engine::App::Current().coroutines().Start(Run(), this); }

engine::Coroutine StartGame::Run() {
  engine::App& app = engine::App::Current();
  auto& bus = app.bus();
  // Registered before any request is made, because the login and real-name answers arrive as
  // events and would otherwise be missed.
  bus.Register<EventCommonHttpCode>(this, &StartGame::OnEventCommonHttpCode);
  bus.Register<EventHttpLogin>(this, &StartGame::OnEventHttpLogin);
  bus.Register<EventCheckRealName>(this, &StartGame::OnEventCheckRealName);
  bus.Register<EventEnterGame>(this, &StartGame::OnEventEnterGame);
  bus.Register<EventRealNameHttp>(this, &StartGame::OnEventRealNameHttp);
  // Tells OnDestroy that there is something to unregister; a component destroyed before Run began
  // has nothing on the bus.
  registered_ = true;

  if (!setupError_.empty()) {
    engine::Log::Error("start-up: settings: ", setupError_);
    ShowFatal("设置文件无法读取: " + setupError_);
    // Ends the road here, since InitAppConfig and everything after it read the settings.
    co_return;
  }
  InitAppConfig();
  // InItFile has already shown its own dialog when it returns false.
  if (!InItFile()) co_return;
  gameObject()->AddComponent<MonoGloalEventHandle>();
  gameObject()->AddComponent<ObjectPoolManager>();
  ToolsUtil::CheckCommonTimer();
  WordManager::Instance().Init();

  TapTapManager& store = TapTapManager::Instance();
  // The identifier has to be in place before the login below starts. AfterStoreLogin is handed
  // over as the continuation.
  store.gameIdentifier = GameSettings::Get().clientId();
  co_await store.InItLoginAsync([this] { AfterStoreLogin(); });
}

// Applies the settings to the engine and to HttpManager. The settings must have loaded, and it
// must run before CheckRealName sends the first login request, which goes out with the values set
// here.
void StartGame::InitAppConfig() {
  engine::App& app = engine::App::Current();
  const GameSettings& settings = GameSettings::Get();
  // Info and warnings go quiet from here on; errors still print, as a bug report needs them.
  engine::Log::SetEnabled(false);
  engine::ScreenSleep::Get().SetNeverSleep(true);
  app.SetTargetFrameRate(30);
  // The flag is the inverse of developer mode. VideoManager reads it later: with developer mode
  // on, rewards are granted without a video.
  GameManager::Instance().IsProdect = !settings.developerMode();

  HttpManager& http = HttpManager::Instance();
  http.serverUrl = settings.serverUrl();
  http.packId = settings.packId();
  http.md5Key = settings.signingKey();
  // Takes up the user id saved in the preferences.
  http.userId = app.Service<engine::Preferences>().GetString("universityUserId");
}

bool StartGame::InItFile() {
  engine::Status loaded = GameSetup::LoadTables(engine::App::Current());
  // Runs only if the tables loaded, so the message reported below belongs to the first check that
  // failed.
  if (loaded) loaded = RoleCreateTables::Check();
  if (loaded) return true;
  engine::Log::Error("start-up: tables: ", loaded.message());
  ShowFatal("配置表读取失败: " + loaded.message());
  return false;
}

void StartGame::AfterStoreLogin() {
  // A missing key counts as not agreed, so a first run shows the agreement.
  bool agreed = ToolsUtil::LoadCommonOr<bool>(K::save_keyAgreeXieYi, false);
  if (agreed) return CheckRealName();
  auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelXieYi>(PanelXieYiData{},
                                                                                       engine::PanelManager::kCommon);
  // Fatal, unlike a failed comic, because without the agreement panel the player has no way to
  // agree and go on.
  if (!opened) ShowFatal(opened.error());
}

// Sends the server login, not a real-name check as such. The answer comes back as EventHttpLogin,
// whose need_real_name field decides whether the check is run.
void StartGame::CheckRealName() { HttpManager::Instance().DoHttpRequestGetUserLogin(); }

void StartGame::EnterGame() {
  // Nothing on the road repeats in a run.
  if (entered_) return;
  // Three handlers lead here, and more than one may fire in a run. The flag keeps the ads SDK from
  // being set up twice and a second screen from opening.
  entered_ = true;
  VideoManager::Instance().initSDK();
  // An existing save_keyFirst sends the player to the title screen. Without it the run counts as a
  // first one: a temporary role id of 1 is set and the comic opens.
  if (ToolsUtil::Store().KeyExists(K::save_keyFirst)) return ScreenRoutes::Get().OpenTitle();
  GameManager::Instance().tempRoleId = 1;
  auto opened = engine::App::Current().Service<engine::PanelManager>().Open<PanelManHua>(PanelManHuaData{},
                                                                                        engine::PanelManager::kCommon);
  if (!opened) engine::Log::Error("start-up: the opening comic: ", opened.error());
}

void StartGame::ShowFatal(const std::string& message) {
  // Through the dialog queue: shown after a dialog already open, never dropped; OK quits.
  ToolsUtil::ShowConfirm(message, false, Quit);
}

// Any such event is treated as fatal here: the player sees its message, and confirming quits the
// game.
void StartGame::OnEventCommonHttpCode(const EventCommonHttpCode& e) { ShowFatal(e.message); }

void StartGame::OnEventHttpLogin(const EventHttpLogin& e) {
  std::int64_t now = TimeUtilTool::Instance().GetTimeStamp();
  // The distance is taken in both directions, so a clock 300 seconds ahead and one 300 seconds
  // behind both give 300. A skew exactly at the limit still passes.
  std::int64_t skew = e.time > now ? e.time - now : now - e.time;
  if (skew > kMaxClockSkewSeconds) return ToolsUtil::Alert(kClockAlert, Quit);
  // Only the value 1 asks for the real-name step, which hands control to TapTapManager; EnterGame
  // is then reached through a later event. Other values enter at once.
  if (e.need_real_name == 1) return TapTapManager::Instance().StartTapRealName();
  EnterGame();
}

void StartGame::OnEventCheckRealName(const EventCheckRealName&) { CheckRealName(); }

void StartGame::OnEventEnterGame(const EventEnterGame&) { EnterGame(); }

void StartGame::OnEventRealNameHttp(const EventRealNameHttp& e) {
  // On refusal the real-name panel stays open and the fatal dialog takes over.
  if (!e.bCanEnterGame) return ShowFatal("enter game error");
  // Closed by its layout path, as this class keeps no pointer to the panel, and before the next
  // screen opens.
  engine::App::Current().Service<engine::PanelManager>().CloseByPath(std::string(PanelRealName::kLayout));
  EnterGame();
}

void StartGame::OnDestroy() {
  engine::App& app = engine::App::Current();
  // Mirrors the registrations in Run; a handler added there needs its counterpart here, or the bus
  // would keep a pointer to a destroyed component.
  if (registered_) {
    auto& bus = app.bus();
    bus.Unregister<EventCommonHttpCode>(this, &StartGame::OnEventCommonHttpCode);
    bus.Unregister<EventHttpLogin>(this, &StartGame::OnEventHttpLogin);
    bus.Unregister<EventCheckRealName>(this, &StartGame::OnEventCheckRealName);
    bus.Unregister<EventEnterGame>(this, &StartGame::OnEventEnterGame);
    bus.Unregister<EventRealNameHttp>(this, &StartGame::OnEventRealNameHttp);
  }
  // No last-play stamps here: those keys are the daily roll-overs' own marks, and a stamp at
  // exit would swallow a game day.
  ToolsUtil::ResUnLoad();
  // The play end and the logout are sent however far the road got, even when settings or tables
  // failed and no login took place.
  auto& store = app.Service<sdk::Store>().platform();
  store.NotifyPlayEnd();
  store.Logout();
}

}  // namespace Veltric
