/*
 * Tests coroutines and timers: when they start, wait, tick and end, and how an owner, the time
 * scale or an exception affects them. Most tests start work on a harness, which advances time
 * frame by frame, and let it record progress in local variables of the test through pointers or
 * references. The checks between the steps then show in which frame something happened.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/Time.h"
#include "engine/tasks/Coroutine.h"
#include "engine/tasks/Timers.h"
#include "engine/testing/Harness.h"

namespace {

using engine::Coroutine;

// Adds nothing to Component; it only gives routines and timers an owner to be tied to.
struct Owner : engine::Component {};

// Never ends by itself, so only its owner can stop it, and the count tells how often it was
// resumed.
Coroutine Count(int* steps) {
  for (;;) {
    ++*steps;
    co_await engine::NextFrame();
  }
}

Coroutine Sleep(double seconds, bool realtime, bool* done) {
  if (realtime)
    co_await engine::WaitForSecondsRealtime(seconds);
  else
    co_await engine::WaitForSeconds(seconds);
  *done = true;
}

TEST(TasksTest, CoroutineStopsWithItsOwner) {
  engine::testing::Harness h;
  struct Case {
    const char* name;
    void (*end)(engine::testing::Harness&, engine::GameObject*);
  };
  const Case cases[] = {
      {"destroyed", [](engine::testing::Harness& hh, engine::GameObject* o) { hh.app().scene().Destroy(o); }},
      {"deactivated", [](engine::testing::Harness&, engine::GameObject* o) { o->SetActive(false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto* go = h.app().scene().Create("owner");
    auto* owner = go->AddComponent<Owner>();
    int steps = 0;
    auto handle = h.app().coroutines().Start(Count(&steps), owner);
    EXPECT_EQ(steps, 1);  // runs at once up to its first wait
    h.Step();
    EXPECT_EQ(steps, 2);
    // The raw pointer must not be used once the object is destroyed. The Ref can still be tested,
    // so only the deactivated object is shown again and cleaned up.
    engine::Ref<engine::GameObject> ref(go);
    c.end(h, go);
    h.Step();
    if (ref) ref->SetActive(true);  // showing it again must not bring the routine back
    h.Step();
    EXPECT_EQ(steps, 2);
    EXPECT_FALSE(h.app().coroutines().IsRunning(handle));
    if (ref) h.app().scene().Destroy(ref.get());
    h.Step();
  }
}

TEST(TasksTest, TimeScaleZeroFreezesScaledWorkButNotRealtime) {
  engine::testing::Harness h;
  auto& app = h.app();
  bool scaledWait = false, realWait = false, delayed = false, realDelayed = false;
  int timerTicks = 0;
  app.coroutines().Start(Sleep(0.5, false, &scaledWait));
  app.coroutines().Start(Sleep(0.5, true, &realWait));
  app.timers().Delay(0.5, [&] { delayed = true; });
  // The last argument makes this delay follow real time, as the realtime wait above does.
  app.timers().Delay(0.5, [&] { realDelayed = true; }, nullptr, true);
  app.timers().Start("tick", {.interval = 0.1}, [&] { ++timerTicks; });

  engine::Time::SetTimeScale(0);
  // Two seconds of frames pass while scaled time stands still, so only the two realtime waits of
  // 0.5 s can end.
  h.RunFor(2);
  EXPECT_FALSE(scaledWait);
  EXPECT_FALSE(delayed);
  EXPECT_EQ(timerTicks, 0);
  EXPECT_TRUE(realWait);
  EXPECT_TRUE(realDelayed);

  engine::Time::SetTimeScale(1);
  // The extra 0.05 s leaves room for rounding in the summed frames. The timer ticks at 0.1 to 0.5
  // s, five times, and its sixth tick at 0.6 s is not reached.
  h.RunFor(0.55);
  EXPECT_TRUE(scaledWait);
  EXPECT_TRUE(delayed);
  EXPECT_EQ(timerTicks, 5);
}

TEST(TasksTest, NamedTimerFirstDelayZeroTicksAtOnceAndRestartReplaces) {
  engine::testing::Harness h;
  std::vector<std::string> log;
  // With a first delay of 0 the first tick happens inside Start, before any frame. The others
  // would follow at 1 and 2 s.
  h.app().timers().Start("t", {.interval = 1, .repeat = 3, .firstDelay = 0}, [&] { log.push_back("a"); });
  EXPECT_EQ(log, (std::vector<std::string>{"a"}));
  h.RunFor(1.01);
  EXPECT_EQ(log.size(), 2u);
  // The name is already in use, so this replaces the timer before its third "a". Without a first
  // delay, "b" waits a full interval and comes at 1, 2 and 3 s.
  h.app().timers().Start("t", {.interval = 1, .repeat = -1}, [&] { log.push_back("b"); });
  h.RunFor(3.01);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "a", "b", "b", "b"}));
  h.app().timers().Stop("t");
  h.RunFor(2);
  EXPECT_EQ(log.size(), 5u);
  EXPECT_FALSE(h.app().timers().IsRunning("t"));
}

TEST(TasksTest, TimerOfAnInactiveOwnerNeverTicks) {
  engine::testing::Harness h;
  auto* go = h.app().scene().Create("owner");
  auto* owner = go->AddComponent<Owner>();
  go->SetActive(false);
  int ticks = 0;
  // A first delay of 0 would tick inside Start, so the owner has to be checked there already and
  // not only in later frames.
  h.app().timers().Start("t", {.interval = 0.1, .firstDelay = 0, .owner = owner}, [&] { ++ticks; });
  h.RunFor(1);
  EXPECT_EQ(ticks, 0);
  EXPECT_FALSE(h.app().timers().IsRunning("t"));
}

Coroutine Child(std::vector<std::string>* log) {
  log->push_back("child start");
  co_await engine::WaitForSeconds(0.1);
  log->push_back("child end");
}

// The completion is passed by value, yet setting another copy of it wakes this routine: copies
// share one result.
Coroutine Parent(std::vector<std::string>* log, engine::Completion<int> answer) {
  co_await Child(log);
  log->push_back("parent after child");
  int value = co_await answer;
  log->push_back("answer " + std::to_string(value));
}

TEST(TasksTest, AwaitingAChildAndAMainLoopCompletion) {
  engine::testing::Harness h;
  std::vector<std::string> log;
  engine::Completion<int> answer;
  auto handle = h.app().coroutines().Start(Parent(&log, answer));
  h.RunFor(0.5);
  EXPECT_EQ(log, (std::vector<std::string>{"child start", "child end", "parent after child"}));
  h.app().Post([answer] { answer.Set(42); });
  // Two steps let the posted call and the resumed routine fall in different frames.
  h.Step();
  h.Step();
  EXPECT_EQ(log.back(), "answer 42");
  EXPECT_FALSE(h.app().coroutines().IsRunning(handle));
}

TEST(TasksTest, StopByHandleFromInsideTheRoutine) {
  engine::testing::Harness h;
  struct Ctx {
    engine::Scheduler* s;
    engine::CoroutineHandle self;
    int after = 0;
  } ctx{&h.app().coroutines(), {}};
  // Captures would live in the lambda object and not in the coroutine's own frame, so the context
  // is passed as a parameter.
  auto body = [](Ctx* c) -> Coroutine {
    // A routine runs at once up to its first wait, when Start has not yet returned the handle.
    // Waiting a frame first makes sure self is set before Stop uses it.
    co_await engine::NextFrame();
    c->s->Stop(c->self);
    co_await engine::NextFrame();
    c->after++;
  };
  ctx.self = h.app().coroutines().Start(body(&ctx));
  h.RunFor(0.5);
  EXPECT_EQ(ctx.after, 0);
  EXPECT_EQ(h.app().coroutines().Count(), 0u);
}

// A callback that throws is logged; every other timer and delayed call ticks in the same frame.
TEST(TasksTest, AThrowingTimerStopsNoOtherTick) {
  engine::Timers timers;
  int steady = 0, delayed = 0;
  // This throws inside Start itself. If the exception escaped, the test would end here.
  timers.Start("at once", {.interval = 0.1, .firstDelay = 0}, [] { throw std::runtime_error("first tick failed"); });
  timers.Start("faulty", {.interval = 0.1}, [] { throw std::runtime_error("tick failed"); });
  timers.Start("steady", {.interval = 0.1}, [&] { ++steady; });
  timers.Delay(0.1, [&] { ++delayed; });
  // 0.1f is no smaller than the double 0.1, so one tick covers a whole interval. "faulty" was
  // added before "steady" and must not keep it from ticking.
  timers.Tick(0.1f, 0.1f);
  EXPECT_EQ(steady, 1);
  EXPECT_EQ(delayed, 1);
  timers.Tick(0.1f, 0.1f);
  EXPECT_EQ(steady, 2);
  EXPECT_TRUE(timers.IsRunning("faulty")) << "a timer that threw keeps its schedule";
}

}  // namespace
