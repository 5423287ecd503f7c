#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace engine {

class Scheduler;
struct Routine;

// What a suspended routine waits for; the scheduler checks it once per frame.
struct Wait {
  enum class Kind { None, ScaledUntil, RealUntil, Frame, Predicate };
  Kind kind = Kind::None;
  double until = 0;
  int64_t frame = 0;
  std::function<bool()> predicate;
};

// Return type of a game coroutine. Started through Scheduler::Start (owned by a component)
// or awaited from another coroutine, which then waits for it to finish.
class Coroutine {
 public:
  struct promise_type {
    Routine* routine = nullptr;
    std::coroutine_handle<> continuation;

    Coroutine get_return_object() { return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;

  Coroutine() = default;
  explicit Coroutine(Handle h) : handle_(h) {}
  Coroutine(Coroutine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
  Coroutine& operator=(Coroutine&& o) noexcept;
  ~Coroutine();

  bool done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  Handle release() { return std::exchange(handle_, {}); }

  // Awaiting a coroutine runs it inside the awaiting routine until it finishes.
  bool await_ready() const { return done(); }
  std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> parent);
  void await_resume() {}

 private:
  Handle handle_;
};

// Suspends the current routine until its wait is over.
struct WaitAwaiter {
  Wait wait;
  bool await_ready() const { return false; }
  void await_suspend(std::coroutine_handle<Coroutine::promise_type> h);
  void await_resume() {}
};

WaitAwaiter WaitForSeconds(double seconds);          // scaled time: frozen by time scale 0
WaitAwaiter WaitForSecondsRealtime(double seconds);  // unscaled time
WaitAwaiter NextFrame();
WaitAwaiter WaitUntil(std::function<bool()> predicate);

// A value that arrives later on the main loop (an HTTP answer, an SDK callback).
template <class T>
class Completion {
 public:
  Completion() : state_(std::make_shared<std::optional<T>>()) {}
  void Set(T value) const { *state_ = std::move(value); }
  bool ready() const { return state_->has_value(); }
  const T& value() const { return **state_; }

  struct Awaiter {
    std::shared_ptr<std::optional<T>> state;
    bool await_ready() const { return state->has_value(); }
    void await_suspend(std::coroutine_handle<Coroutine::promise_type> h) {
      auto s = state;
      WaitAwaiter{Wait{Wait::Kind::Predicate, 0, 0, [s] { return s->has_value(); }}}.await_suspend(h);
    }
    T await_resume() { return **state; }
  };
  Awaiter operator co_await() const { return Awaiter{state_}; }

 private:
  std::shared_ptr<std::optional<T>> state_;
};

}  // namespace engine
