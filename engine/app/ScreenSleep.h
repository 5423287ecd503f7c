#pragma once

#include "engine/app/App.h"

namespace engine {

// Whether the screen may dim and sleep while the game runs. Headless, only the setting is kept.
class ScreenSleep : public AppService {
 public:
  explicit ScreenSleep(App& app) : headless_(app.options().headless) {}

  static ScreenSleep& Get() { return App::Current().Service<ScreenSleep>(); }

  void SetNeverSleep(bool neverSleep);
  bool neverSleep() const { return neverSleep_; }
  // Puts the setting into effect again; the window calls it once video is up.
  void Apply() const;

 private:
  bool headless_;
  bool neverSleep_ = false;
};

}  // namespace engine
