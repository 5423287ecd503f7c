/*
 * Holds the started routines and, from Tick, resumes those whose wait is over. Start runs a
 * routine to its first suspension. Stopping marks it and destroys its frames at once, unless it is
 * running; then Resume destroys them when control comes back. Entries leave the vector in Reap,
 * after the pass, so indices stay valid during it.
 */
#include "engine/tasks/Scheduler.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Frame times add up in steps of 1/30 s; allow for the rounding of the sum.
constexpr double kTimeSlack = 1e-9;
}

Scheduler::~Scheduler() {
  // Frames go first, while the Routine objects their promises point to still exist.
  for (auto& r : routines_) r->root = Coroutine{};
}

CoroutineHandle Scheduler::Start(Coroutine coroutine, Component* owner) {
  if (coroutine.done()) return {};
  if (owner && (!owner->gameObject() || !owner->gameObject()->activeInHierarchy() || owner->destroyPending())) {
    Log::Warn("coroutine not started: its owner is inactive or destroyed");
    return {};
  }
  auto r = std::make_unique<Routine>();
  r->scheduler = this;
  r->id = ++nextId_;
  r->root = std::move(coroutine);
  r->current = r->root.handle();
  // Must precede the first resume: a wait in a promise without a routine terminates the program.
  r->current.promise().routine = r.get();
  r->owner = OwnerWatch(owner);
  // The Routine lives on the heap, so this pointer survives the vector growing when the coroutine
  // starts others.
  Routine* raw = r.get();
  routines_.push_back(std::move(r));
  Resume(*raw);
  // The id is valid even if the coroutine already finished; IsRunning then reports false.
  return {raw->id};
}

void Scheduler::Resume(Routine& r) {
  r.running = true;
  // Cleared before resuming, since the coroutine writes its next wait here when it suspends again.
  r.wait = Wait{};
  r.current.resume();
  r.running = false;
  if (r.root.done()) r.stopped = true;
  if (r.stopped) r.root = Coroutine{};
}

void Scheduler::Stop(CoroutineHandle handle) {
  for (auto& r : routines_)
    if (r->id == handle.id && !r->stopped) {
      r->stopped = true;
      // A coroutine may stop its own routine; destroying a frame that is executing is undefined
      // behaviour.
      if (!r->running) r->root = Coroutine{};
    }
}

void Scheduler::StopAll(const Component* owner) {
  for (auto& r : routines_)
    if (r->owner.Owns(owner) && !r->stopped) {
      r->stopped = true;
      if (!r->running) r->root = Coroutine{};
    }
}

bool Scheduler::IsRunning(CoroutineHandle handle) const {
  for (auto& r : routines_)
    if (r->id == handle.id) return !r->stopped && !r->owner.Gone();
  return false;
}

size_t Scheduler::Count() const {
  return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(),
                                           [](auto& r) { return !r->stopped && !r->owner.Gone(); }));
}

bool Scheduler::Ready(const Routine& r) const {
  if (frame_ <= r.suspendFrame) return false;  // every wait lasts at least until the next frame
  switch (r.wait.kind) {
    case Wait::Kind::None:
    case Wait::Kind::Frame: return true;
    // Without the slack, a sum rounded just below the deadline would cost one more frame.
    case Wait::Kind::ScaledUntil: return scaledTime_ + kTimeSlack >= r.wait.until;
    case Wait::Kind::RealUntil: return unscaledTime_ + kTimeSlack >= r.wait.until;
    case Wait::Kind::Predicate: return r.wait.predicate();
  }
  return true;
}

void Scheduler::Tick(double scaledTime, double unscaledTime, int64_t frame) {
  scaledTime_ = scaledTime;
  unscaledTime_ = unscaledTime;
  frame_ = frame;
  // Routines started during this pass were already run once by Start.
  size_t count = routines_.size();
  for (size_t i = 0; i < count; ++i) {
    Routine& r = *routines_[i];
    if (r.stopped) continue;
    if (r.owner.Gone()) {
      r.stopped = true;
      r.root = Coroutine{};
      continue;
    }
    if (Ready(r)) Resume(r);
  }
  Reap();
}

void Scheduler::Reap() {
  // A routine still on the call stack stays, because Resume touches it again on return.
  routines_.erase(std::remove_if(routines_.begin(), routines_.end(),
                                 [](auto& r) { return r->stopped && !r->running; }),
                  routines_.end());
}

}  // namespace engine
