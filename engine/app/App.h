#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Service.h"
#include "engine/events/Bus.h"
#include "engine/scene/Scene.h"
#include "engine/tasks/Scheduler.h"
#include "engine/tasks/Timers.h"

namespace engine {

struct AppOptions {
  bool headless = false;
  std::string assetsDir = "assets";
  std::string dataDir;
  int targetFrameRate = 30;
  std::shared_ptr<MonotonicClock> clock;  // null: the real steady clock
  std::shared_ptr<WallClock> wallClock;   // null: the system clock
};

// Owns the scene, the bus, coroutines, timers and the services, and runs the frame loop:
// input, fixed steps, updates, main-loop completions, end of frame, render. No exception leaves
// a frame: one thrown by a hook, handler, timer, coroutine or posted call is logged with what was
// running, and the frame goes on with its next piece of work.
class App {
 public:
  enum class Phase { Input, AfterFixedStep, AfterUpdate, EndOfFrame, Render };

  explicit App(AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The one running App; game code reaches the engine through it.
  static App& Current();
  static bool HasCurrent();

  const AppOptions& options() const { return options_; }
  Scene& scene() { return scene_; }
  Bus& bus() { return bus_; }
  Scheduler& coroutines() { return coroutines_; }
  Timers& timers() { return timers_; }
  MonotonicClock& clock() { return *options_.clock; }
  WallClock& wallClock() { return *options_.wallClock; }

  // A service of type T created on first use, destroyed after the scene. T is constructed from
  // App& when it can be (it fetches the services it depends on there, once, so they are created
  // first and destroyed after it), otherwise default-constructed.
  template <class T>
  T& Service() {
    auto it = services_.find(typeid(T));
    if (it != services_.end()) return static_cast<T&>(*it->second);
    std::unique_ptr<T> owned;
    if constexpr (std::is_constructible_v<T, App&>) owned = std::make_unique<T>(*this);
    else owned = std::make_unique<T>();
    T& ref = *owned;
    services_.emplace(typeid(T), owned.get());
    serviceOrder_.push_back(std::move(owned));
    return ref;
  }
  template <class T>
  T* FindService() {
    auto it = services_.find(typeid(T));
    return it == services_.end() ? nullptr : static_cast<T*>(it->second);
  }

  // Work run at a point of every frame; the id removes it.
  int AddSystem(Phase phase, std::function<void()> fn);
  void RemoveSystem(int id);

  // Runs fn on the main loop after this frame's updates (results of requests and SDKs).
  void Post(std::function<void()> fn);

  // One frame of the given unscaled length.
  void Frame(double unscaledDt);
  // Runs frames until Quit, each started 1/targetFrameRate of real time after the last (it
  // sleeps the rest). A virtual clock advances one such step per frame.
  void Run();
  // Runs the given amount of game time (frames of 1/targetFrameRate), then quits.
  void RunFor(double seconds);

  void Quit();
  bool quitRequested() const { return quitRequested_; }
  void AddExitHook(std::function<void()> fn);
  // Exit hooks, then every object with its hooks. Runs once; the destructor calls it too.
  void Shutdown();

  void SetTargetFrameRate(int fps) { options_.targetFrameRate = fps > 0 ? fps : 30; }
  int targetFrameRate() const { return options_.targetFrameRate; }
  bool realClock() const { return realClock_; }

 private:
  struct System {
    int id;
    Phase phase;
    std::function<void()> fn;
  };

  AppOptions options_;
  bool realClock_ = false;
  Bus bus_;
  Scheduler coroutines_;
  Timers timers_;
  Scene scene_;
  std::vector<std::shared_ptr<System>> systems_;
  std::vector<std::shared_ptr<System>> phaseScratch_;  // reused each phase: no per-frame allocation
  int nextSystemId_ = 0;
  std::vector<std::function<void()>> posted_;
  std::vector<std::function<void()>> exitHooks_;
  std::unordered_map<std::type_index, AppService*> services_;
  std::vector<std::unique_ptr<AppService>> serviceOrder_;
  double fixedAccumulator_ = 0;
  double wallCarryMs_ = 0;
  bool quitRequested_ = false;
  bool shutDown_ = false;

  void RunPhase(Phase phase);
  void RunFixedSteps();
  void RunPosted();
};

}  // namespace engine
