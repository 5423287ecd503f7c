#include "engine/ui/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

// Listeners present when an invoke began run in order; one removed meanwhile is skipped, one
// added waits for the next invoke, and nested invokes follow the same rules.
TEST(SignalTest, ListenersChangedDuringAnInvokeFollowTheSendRules) {
  Signal<int> signal;
  std::vector<std::string> log;
  int second = 0, late = 0;
  signal.AddListener([&](int depth) {
    log.push_back("first" + std::to_string(depth));
    if (depth == 0) signal.Invoke(1);
    if (depth == 1) {
      signal.RemoveListener(second);
      late = signal.AddListener([&](int d) { log.push_back("late" + std::to_string(d)); });
    }
  });
  second = signal.AddListener([&](int depth) { log.push_back("second" + std::to_string(depth)); });
  signal.Invoke(0);
  EXPECT_EQ(log, (std::vector<std::string>{"first0", "first1"}));
  EXPECT_EQ(signal.listenerCount(), 2u);
  log.clear();
  signal.RemoveListener(late);
  signal.Invoke(2);
  EXPECT_EQ(log, (std::vector<std::string>{"first2"}));
}

// A listener may delete the widget that holds the signal; the invoke ends without touching it.
TEST(SignalTest, AListenerMayDestroyTheSignalItRunsFrom) {
  auto owner = std::make_unique<Signal<>>();
  int after = 0;
  owner->AddListener([&] {
    owner->RemoveAllListeners();
    owner.reset();
  });
  owner->AddListener([&] { ++after; });
  owner->Invoke();
  EXPECT_EQ(owner, nullptr);
  EXPECT_EQ(after, 0);  // removed before its turn
}

TEST(SignalTest, ACopyTakesTheListenersOfNowOnly) {
  Signal<> original;
  int calls = 0;
  original.AddListener([&] { ++calls; });
  Signal<> copy(original);
  original.AddListener([&] { calls += 10; });
  copy.Invoke();
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine
