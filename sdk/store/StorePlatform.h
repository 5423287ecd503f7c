#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/app/App.h"

namespace sdk {

// A failed login: the platform's error code (80002: cancelled) and message.
struct StoreError {
  int code = 0;
  std::string message;
};

// The store platform as the game uses it: login and profile, and the real-name and minors'
// play-time module. Every completion and result is delivered on the main loop, never inside
// the call that asked for it.
class StorePlatform {
 public:
  using LoginDone = std::function<void(const std::optional<StoreError>& error)>;
  using PlayTimeResult = std::function<void(int code, const std::string& message)>;

  virtual ~StorePlatform() = default;

  virtual void InitLogin(const std::string& clientId) = 0;
  virtual void RequestStoredLogin(LoginDone done) = 0;
  virtual void Login(LoginDone done) = 0;
  virtual void RequestProfile() = 0;
  virtual void Logout() = 0;

  virtual void InitPlayTime(const std::string& gameId, bool switchAccount, PlayTimeResult result) = 0;
  virtual void StartPlayTime(const std::string& userId) = 0;
  virtual void NotifyPlayStart() = 0;
  virtual void NotifyPlayEnd() = 0;
};

// The App's store platform: the local stand-in unless a test put another in.
class Store : public engine::AppService {
 public:
  explicit Store(engine::App& app);
  ~Store() override;
  static Store& Get() { return engine::App::Current().Service<Store>(); }

  StorePlatform& platform() { return *platform_; }
  void Replace(std::unique_ptr<StorePlatform> platform) { platform_ = std::move(platform); }

 private:
  std::unique_ptr<StorePlatform> platform_;
};

}  // namespace sdk
