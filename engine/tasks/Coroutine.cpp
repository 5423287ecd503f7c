/*
 * Runs chains of awaiting coroutines by handing control straight from frame to frame: awaiting a
 * child records the parent as its continuation and jumps into the child, whose end jumps back.
 * Routine::current follows the innermost frame, so the scheduler resumes the right one.
 */
#include "engine/tasks/Coroutine.h"

#include <exception>

#include "engine/base/Log.h"
#include "engine/tasks/Scheduler.h"

namespace engine {

std::coroutine_handle<> Coroutine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
  promise_type& p = h.promise();
  if (p.continuation) {
    // The continuation is stored untyped; Routine::current needs the promise type, so the handle
    // is rebuilt from its address.
    auto parent = std::coroutine_handle<promise_type>::from_address(p.continuation.address());
    if (p.routine) p.routine->current = parent;
    return parent;
  }
  // A root has no parent: the no-op handle returns control to the resume() call in
  // Scheduler::Resume.
  return std::noop_coroutine();
}

// The exception ends here, so a parent awaiting this coroutine continues as after a normal finish.
void Coroutine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& e) {
    Log::Error("coroutine ended by an exception: ", e.what());
  } catch (...) {
    Log::Error("coroutine ended by an unknown exception");
  }
}

Coroutine& Coroutine::operator=(Coroutine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(o.handle_, {});
  }
  return *this;
}

Coroutine::~Coroutine() {
  if (handle_) handle_.destroy();
}

std::coroutine_handle<> Coroutine::await_suspend(std::coroutine_handle<promise_type> parent) {
  promise_type& child = handle_.promise();
  // The child inherits the routine before it runs, because its own waits are written there.
  child.routine = parent.promise().routine;
  child.continuation = parent;
  if (child.routine) child.routine->current = handle_;
  return handle_;
}

void WaitAwaiter::await_suspend(std::coroutine_handle<Coroutine::promise_type> h) {
  Routine* r = h.promise().routine;
  if (!r) {
    Log::Error("a coroutine waited without being started by a scheduler");
    std::terminate();
  }
  r->current = h;
  r->wait = std::move(wait);
  r->suspendFrame = r->scheduler->frame();
  // Turns a duration into a deadline: 2 seconds requested at scaled time 10 gives 12.
  if (r->wait.kind == Wait::Kind::ScaledUntil) r->wait.until += r->scheduler->scaledTime();
  if (r->wait.kind == Wait::Kind::RealUntil) r->wait.until += r->scheduler->unscaledTime();
}

WaitAwaiter WaitForSeconds(double seconds) { return {Wait{Wait::Kind::ScaledUntil, seconds, 0, {}}}; }
WaitAwaiter WaitForSecondsRealtime(double seconds) { return {Wait{Wait::Kind::RealUntil, seconds, 0, {}}}; }
WaitAwaiter NextFrame() { return {Wait{Wait::Kind::Frame, 0, 0, {}}}; }
WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  return {Wait{Wait::Kind::Predicate, 0, 0, std::move(predicate)}};
}

}  // namespace engine
