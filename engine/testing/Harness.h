#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/app/App.h"
#include "engine/base/Clock.h"

namespace engine::testing {

struct HarnessOptions {
  std::string assetsDir;  // empty: the source tree's assets/
  int64_t startUtcMs = 1798761600000;  // 2027-01-01 00:00 UTC
  int utcOffsetMinutes = 480;
  std::string dataDir;  // empty: a fresh temporary folder, removed afterwards; else kept as it is
  uint64_t randomSeed = 20270101;  // every harness draws the same numbers, so a test's run repeats
  bool window = false;  // an App that may open a window (WindowService), still on the virtual clocks
};

// A headless App on virtual clocks with a temporary data directory, stepped by the test.
class Harness {
 public:
  explicit Harness(HarnessOptions options = {});
  ~Harness();
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  App& app() { return *app_; }
  VirtualWallClock& wall() { return *wall_; }
  const std::string& dataDir() const { return dataDir_; }

  static constexpr double kFrame = 1.0 / 30.0;
  void Step(double dt = kFrame);
  void RunFor(double seconds, double dt = kFrame);
  // Steps until pred holds; false when the timeout (game seconds) passes first.
  bool RunUntil(const std::function<bool()>& pred, double timeoutSeconds = 10, double dt = kFrame);

  GameObject* Find(const std::string& path) { return app_->scene().Find(path); }

 private:
  std::string dataDir_;
  bool ownsDataDir_ = true;
  std::shared_ptr<VirtualClock> clock_;
  std::shared_ptr<VirtualWallClock> wall_;
  std::unique_ptr<App> app_;
};

}  // namespace engine::testing
