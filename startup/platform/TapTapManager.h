#pragma once

#include <functional>
#include <string>

#include "engine/app/App.h"
#include "engine/tasks/Coroutine.h"
#include "sdk/store/StorePlatform.h"

namespace Veltric {

// The game's glue to the store platform: the login at start-up and the play-time module's
// verdict, which lets the start-up road enter the game.
class TapTapManager : public engine::AppService {
 public:
  static constexpr int kCodeCanPlay = 500;
  static constexpr int kCodeRefused = 1030;
  static constexpr int kCodeQuit = 9002;
  static constexpr int kCodeCancelled = 80002;

  explicit TapTapManager(engine::App& app) : app_(app) {}
  static TapTapManager& Instance() { return engine::App::Current().Service<TapTapManager>(); }

  std::string gameIdentifier;  // the product's client id on the platform (a setting)

  // Logs in (stored login, else the interactive one); `funCBack` runs exactly once before the
  // task ends, whatever the outcome. Await it from a coroutine.
  engine::Coroutine InItLoginAsync(std::function<void()> funCBack);
  void InitTapRealName();
  // Starts the play-time check for the game server's user id.
  void StartTapRealName();
  // The play-time module's result: 9002 quits, 1030 shows the message and OK quits, 500 tells
  // the module play starts and then enters the game, once per run; other codes change nothing.
  void OnPlayTimeResult(int code, const std::string& message);

 private:
  engine::App& app_;
  bool entered_ = false;

  sdk::StorePlatform& platform() { return app_.Service<sdk::Store>().platform(); }
};

}  // namespace Veltric
