#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/OwnerWatch.h"

namespace engine {

struct TimerOptions {
  double interval = 1;
  int repeat = -1;          // number of ticks in all; -1 is endless
  double firstDelay = -1;   // seconds before the first tick; -1 means one interval; 0 ticks at once
  bool realtime = false;    // unscaled time: keeps running while time scale is 0
  Component* owner = nullptr;  // stopped when the owner is destroyed or deactivated
};

// Named repeating timers and one-shot delayed calls, advanced once per frame.
class Timers {
 public:
  // Starting a name that runs replaces it. A first delay of 0 ticks before Start returns.
  void Start(const std::string& name, TimerOptions options, std::function<void()> onTick);
  void Stop(const std::string& name);
  bool IsRunning(const std::string& name) const;

  // Calls fn once after the delay; the id cancels it.
  uint64_t Delay(double seconds, std::function<void()> fn, Component* owner = nullptr, bool realtime = false);
  void Cancel(uint64_t id);

  void StopAll(const Component* owner);
  void Tick(float scaledDelta, float unscaledDelta);

 private:
  struct Entry {
    uint64_t id = 0;
    std::string name;  // empty for delayed calls
    TimerOptions options;
    std::function<void()> fn;
    double untilNext = 0;
    int ticksLeft = -1;
    OwnerWatch owner;
    bool stopped = false;
  };
  std::vector<Entry> entries_;
  uint64_t nextId_ = 0;

  Entry* Find(uint64_t id);
  static void RunTick(const Entry& e);
  uint64_t Add(Entry e);
};

}  // namespace engine
