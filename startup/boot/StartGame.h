#pragma once

#include <string>

#include "core/state/EventsStartup.h"
#include "engine/app/App.h"
#include "engine/scene/Component.h"
#include "engine/tasks/Coroutine.h"

namespace Veltric {

// The boot behaviour on the persistent root object "StartGame": runs the start-up road once
// (settings, tables, services, daily reset, word filter, store login, consent, server login
// with its clock check, play-time check, ads, first screen), turns every fatal server error into
// a message whose OK quits, and at exit releases the assets and leaves the store platform.
class StartGame : public engine::Component {
 public:
  static constexpr std::int64_t kMaxClockSkewSeconds = 3600;
  static constexpr const char* kClockAlert = "本地时间有误,请修改您的设备时间";

  // The game's set-up on an App: loads the settings, makes the game's components known to
  // layouts, creates the boot object and puts CamerShake on "UIRoot/Common". The road starts
  // with the first frame.
  static StartGame* Boot(engine::App& app);

  void InitAppConfig();
  // False (after showing the fatal message) when a table cannot be loaded.
  bool InItFile();
  void CheckRealName();
  void EnterGame();

  void OnEventCommonHttpCode(const EventCommonHttpCode& e);
  void OnEventHttpLogin(const EventHttpLogin& e);
  void OnEventCheckRealName(const EventCheckRealName& e);
  void OnEventEnterGame(const EventEnterGame& e);
  void OnEventRealNameHttp(const EventRealNameHttp& e);

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<StartGame>(*this); }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::string setupError_;  // why the settings could not be read; the road shows it and stops
  bool registered_ = false;
  bool entered_ = false;

  engine::Coroutine Run();
  void AfterStoreLogin();
  static void ShowFatal(const std::string& message);
};

}  // namespace Veltric
