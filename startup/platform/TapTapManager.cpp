/*
 * Runs the store login and acts on the play-time module's verdict. InItLoginAsync registers the
 * play-time callback first, then turns the platform's login callbacks into awaited completions, so
 * the stored login, the interactive fallback and the caller's callback follow in sequence.
 * Play-time results arrive separately in OnPlayTimeResult, which may quit the app or send
 * EventEnterGame on the bus.
 */
#include "startup/platform/TapTapManager.h"

#include <optional>

#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStartup.h"
#include "engine/base/Log.h"
#include "engine/text/Format.h"
#include "startup/net/HttpManager.h"

namespace Veltric {

namespace {

using LoginOutcome = std::optional<sdk::StoreError>;

void LogFailure(const sdk::StoreError& error) {
  if (error.code == TapTapManager::kCodeCancelled)
    engine::Log::Info("登录取消");
  else
    engine::Log::Info("encounter exception:", error.code, " message:", error.message);
}

}  // namespace

engine::Coroutine TapTapManager::InItLoginAsync(std::function<void()> funCBack) {
  platform().InitLogin(gameIdentifier);
  InitTapRealName();

  // An empty optional means the login succeeded; a value carries the store's error.
  engine::Completion<LoginOutcome> stored;
  platform().RequestStoredLogin([stored](const LoginOutcome& error) { stored.Set(error); });
  LoginOutcome error = co_await stored;
  if (!error) {
    engine::Log::Info("已登录");
  } else {
    LogFailure(*error);
    engine::Log::Info("当前未登录");
    engine::Completion<LoginOutcome> login;
    platform().Login([login](const LoginOutcome& e) { login.Set(e); });
    LoginOutcome failed = co_await login;
    if (failed) LogFailure(*failed);
  }
  // Reached after a failed or cancelled login as well, since neither branch returns early.
  if (funCBack) funCBack();
  platform().RequestProfile();
}

void TapTapManager::InitTapRealName() {
  platform().InitPlayTime(gameIdentifier, false,
                          [this](int code, const std::string& message) { OnPlayTimeResult(code, message); });
}

void TapTapManager::StartTapRealName() { platform().StartPlayTime(HttpManager::Instance().userId); }

void TapTapManager::OnPlayTimeResult(int code, const std::string& message) {
  engine::Log::Info("code: ", code, " error Message: ", message);
  switch (code) {
    case kCodeQuit:
      app_.Quit();
      break;
    case kCodeRefused:
      ToolsUtil::Alert(message, [] { engine::App::Current().Quit(); });
      break;
    case kCodeCanPlay:
      // The module may report 500 again later in the run; the game is entered once.
      if (entered_) return;
      // Set before the event goes out, so a 500 reported while its handlers run cannot enter the
      // game twice.
      entered_ = true;
      platform().NotifyPlayStart();
      app_.bus().Send(EventEnterGame{});
      break;
    default:
      break;
  }
}

}  // namespace Veltric
