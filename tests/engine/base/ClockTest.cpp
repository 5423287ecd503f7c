#include "engine/base/Clock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace engine {
namespace {

TEST(SystemWallClockTest, RoundsToTheNearestMillisecond) {
  using namespace std::chrono;
  SystemWallClock clock;
  // Between the rounded instants just before and just after. A truncating clock falls below
  // the first bound whenever the instant is in the upper half of its millisecond, which some
  // of these samples are.
  for (int i = 0; i < 500; ++i) {
    auto before = round<milliseconds>(system_clock::now().time_since_epoch()).count();
    int64_t now = clock.NowUtcMs();
    auto after = round<milliseconds>(system_clock::now().time_since_epoch()).count();
    ASSERT_LE(before, now) << "sample " << i;
    ASSERT_LE(now, after) << "sample " << i;
    std::this_thread::sleep_for(microseconds(97));  // spread the samples over many milliseconds
  }
}

}  // namespace
}  // namespace engine
