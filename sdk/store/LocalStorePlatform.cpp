/*
 * Plays the store platform locally: requests are noted in calls_, and login and play-time answers
 * are posted so that they arrive after the call returns. Each answer is fixed by the behaviour
 * values at the time of the request.
 */
#include "sdk/store/LocalStorePlatform.h"

namespace sdk {

Store::Store(engine::App& app) : platform_(std::make_unique<LocalStorePlatform>(app)) {}
Store::~Store() = default;

void LocalStorePlatform::InitLogin(const std::string& clientId) { calls_.push_back("initLogin " + clientId); }

void LocalStorePlatform::RequestStoredLogin(LoginDone done) {
  calls_.push_back("storedLogin");
  bool ok = behaviour.storedLogin;
  app_.Post([done = std::move(done), ok] {
    if (ok)
      done(std::nullopt);
    else
      done(StoreError{1, "no stored login"});
  });
}

void LocalStorePlatform::Login(LoginDone done) {
  calls_.push_back("login");
  int code = behaviour.loginErrorCode;
  app_.Post([done = std::move(done), code] {
    // Zero means success and passes no error; 80002 gets the cancelled message, and other codes a
    // general failure.
    if (code == 0)
      done(std::nullopt);
    else
      done(StoreError{code, code == 80002 ? "login cancelled" : "login failed"});
  });
}

void LocalStorePlatform::InitPlayTime(const std::string& gameId, bool switchAccount, PlayTimeResult result) {
  calls_.push_back("initPlayTime " + gameId + (switchAccount ? " switch" : ""));
  result_ = std::move(result);
}

void LocalStorePlatform::StartPlayTime(const std::string& userId) {
  calls_.push_back("startPlayTime " + userId);
  int code = behaviour.playTimeCode;
  std::string message = behaviour.playTimeMessage;
  app_.Post([this, code, message] { ReportPlayTime(code, message); });
}

void LocalStorePlatform::ReportPlayTime(int code, const std::string& message) {
  // Results before InitPlayTime has stored a handler are dropped, so it has to come before
  // StartPlayTime.
  if (result_) result_(code, message);
}

}  // namespace sdk
