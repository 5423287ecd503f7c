#pragma once

#include <string>
#include <vector>

#include "sdk/store/StorePlatform.h"

namespace sdk {

// The store platform stand-in: the stored login succeeds unless told otherwise (then the
// interactive login runs and succeeds or fails with a code), and the play-time module answers
// its configured code (500 lets play begin) on the frame after it was started.
// It records every call, so tests can check what the game asked for and in which order.
class LocalStorePlatform : public StorePlatform {
 public:
  struct Behaviour {
    bool storedLogin = true;
    int loginErrorCode = 0;  // 0: the interactive login succeeds
    int playTimeCode = 500;
    std::string playTimeMessage;
  };

  explicit LocalStorePlatform(engine::App& app) : app_(app) {}

  Behaviour behaviour;
  const std::vector<std::string>& calls() const { return calls_; }
  // Sends a play-time result now (a test's later answer from the module).
  void ReportPlayTime(int code, const std::string& message);

  void InitLogin(const std::string& clientId) override;
  void RequestStoredLogin(LoginDone done) override;
  void Login(LoginDone done) override;
  void RequestProfile() override { calls_.push_back("profile"); }
  void Logout() override { calls_.push_back("logout"); }
  void InitPlayTime(const std::string& gameId, bool switchAccount, PlayTimeResult result) override;
  void StartPlayTime(const std::string& userId) override;
  void NotifyPlayStart() override { calls_.push_back("playStart"); }
  void NotifyPlayEnd() override { calls_.push_back("playEnd"); }

 private:
  engine::App& app_;
  PlayTimeResult result_;
  std::vector<std::string> calls_;
};

}  // namespace sdk
