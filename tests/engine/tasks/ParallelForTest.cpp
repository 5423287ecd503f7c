/*
 * Checks that ParallelFor runs each index once, with thread counts from 0 to 64, and that a
 * failing job does not keep the others from running. The counters are atomic because jobs may run
 * on several threads.
 */
#include "engine/tasks/ParallelFor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(ParallelForTest, RunsEveryIndexOnceWhateverTheThreadCount) {
  for (size_t threads : {0u, 1u, 3u, 64u}) {
    std::vector<std::atomic<int>> calls(100);
    engine::ParallelFor(calls.size(), threads, [&](size_t i) { ++calls[i]; });
    for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i], 1) << "index " << i << ", " << threads << " threads";
  }
  engine::ParallelFor(0, 4, [](size_t) { FAIL() << "no index to run"; });
}

TEST(ParallelForTest, RethrowsTheLowestIndexFailureOnceAllEnded) {
  std::vector<std::atomic<int>> calls(50);
  try {
    engine::ParallelFor(calls.size(), 4, [&](size_t i) {
      ++calls[i];
      // Both jobs throw, but only "job 7" may reach the caller, whichever failed first in time.
      if (i == 7 || i == 31) throw std::runtime_error("job " + std::to_string(i));
    });
    FAIL() << "nothing rethrown";
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "job 7");
  }
  for (size_t i = 0; i < calls.size(); ++i) EXPECT_EQ(calls[i], 1) << "index " << i;
}

}  // namespace
