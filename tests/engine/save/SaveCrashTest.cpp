#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <random>
#include <string>
#include <thread>

#include "engine/save/SaveStore.h"
#include "tests/engine/save/TempDir.h"

namespace {

// One save holds a counter and a ~10 KB text derived from it, so a torn or mixed write shows.
struct Progress {
  std::int64_t counter = 0;
  std::string payload;
  NLOHMANN_DEFINE_TYPE_INTRUSIVE(Progress, counter, payload)
};

std::string PayloadFor(std::int64_t counter) {
  std::string text = std::to_string(counter) + ":";
  while (text.size() < 10 * 1024) text += static_cast<char>('a' + counter % 26);
  return text;
}

const char* kFile = "university1";

// UNIVERSITY_SAVE_KILLS sets the number of kills (2,000 or more for a proper run; CI uses few).
int KillCount() {
  const char* text = std::getenv("UNIVERSITY_SAVE_KILLS");
  const int count = text ? std::atoi(text) : 0;
  return count > 0 ? count : 40;
}

// Runs in the forked child until it is killed; never returns into the test framework.
[[noreturn]] void SaveForever(const std::filesystem::path& dir) {
  engine::SaveStore store(dir);
  engine::Result<Progress> start = store.Load<Progress>("progress", kFile);
  if (!start) _exit(2);
  for (std::int64_t counter = start.value().counter + 1;; ++counter) {
    if (!store.Save("progress", Progress{counter, PayloadFor(counter)}, kFile)) _exit(3);
  }
}

TEST(SaveCrashTest, AKilledWriterLeavesTheOldOrANewerDocument) {
  engine::testing::TempDir dir;
  {
    engine::SaveStore store(dir.path());
    ASSERT_TRUE(store.Save("progress", Progress{0, PayloadFor(0)}, kFile));
    ASSERT_TRUE(store.Save("anchor", std::string("始终在"), kFile));
  }
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> delayMicros(0, 40000);  // long enough for a save on a busy disk
  std::int64_t last = 0;
  int advanced = 0;
  const int kills = KillCount();
  for (int round = 0; round < kills; ++round) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) SaveForever(dir.path());

    std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(random)));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself with " << WEXITSTATUS(status);

    engine::SaveStore store(dir.path());
    engine::Result<Progress> loaded = store.Load<Progress>("progress", kFile);
    ASSERT_TRUE(loaded) << "round " << round << ": " << loaded.error();
    ASSERT_TRUE(store.CorruptReports().empty()) << "round " << round;
    EXPECT_GE(loaded.value().counter, last) << "round " << round;
    EXPECT_EQ(loaded.value().payload, PayloadFor(loaded.value().counter)) << "round " << round;
    EXPECT_EQ(store.Load<std::string>("anchor", kFile).value(), "始终在");
    if (loaded.value().counter > last) ++advanced;
    last = loaded.value().counter;
  }
  EXPECT_GT(advanced, 0) << "the writer never got a save through; the test proved nothing";
  std::printf("%d kills, %d with a newer save, 0 broken files\n", kills, advanced);
}

}  // namespace
