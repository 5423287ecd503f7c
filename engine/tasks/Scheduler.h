#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/tasks/Coroutine.h"
#include "engine/tasks/OwnerWatch.h"

namespace engine {

// One running coroutine chain (a started coroutine and the ones it awaits).
struct Routine {
  Scheduler* scheduler = nullptr;
  Coroutine root;
  std::coroutine_handle<Coroutine::promise_type> current;
  Wait wait;
  int64_t suspendFrame = 0;
  OwnerWatch owner;
  bool stopped = false;
  bool running = false;
  uint64_t id = 0;
};

// Handle returned by Start; stopping through it is safe even after the routine ended.
struct CoroutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

// Resumes coroutines once per frame. A routine owned by a component stops when the component
// is destroyed or its object leaves the active hierarchy.
class Scheduler {
 public:
  Scheduler() = default;
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Runs the coroutine at once up to its first wait.
  CoroutineHandle Start(Coroutine coroutine, Component* owner = nullptr);
  void Stop(CoroutineHandle handle);
  void StopAll(const Component* owner);
  bool IsRunning(CoroutineHandle handle) const;
  size_t Count() const;

  // Resumes every routine whose wait is over. Called by the frame loop.
  void Tick(double scaledTime, double unscaledTime, int64_t frame);

  double scaledTime() const { return scaledTime_; }
  double unscaledTime() const { return unscaledTime_; }
  int64_t frame() const { return frame_; }

 private:
  std::vector<std::unique_ptr<Routine>> routines_;
  uint64_t nextId_ = 0;
  double scaledTime_ = 0, unscaledTime_ = 0;
  int64_t frame_ = 0;

  bool Ready(const Routine& r) const;
  void Resume(Routine& r);
  void Reap();
};

}  // namespace engine
