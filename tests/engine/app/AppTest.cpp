/*
 * Tests the App in two ways. The first tests build a Harness in the process and check frame order,
 * shutdown order, service lookup and the clocks. The later ones start the built game binary as a
 * child process and judge it by exit status, printed text and CPU time, which covers argument
 * parsing and start-up. Exit status 2 stands for a bad command line and 1 for a data folder that
 * cannot be used.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/testing/Harness.h"

namespace {

// Writes a word to a log owned by the test for each callback, so component callbacks and App
// systems can be compared in one sequence.
struct Order : engine::Component {
  explicit Order(std::vector<std::string>* l) : log(l) {}
  std::vector<std::string>* log;
  void FixedUpdate() override { log->push_back("fixed"); }
  void Update() override { log->push_back("update"); }
  void OnDestroy() override { log->push_back("destroy"); }
};

TEST(AppTest, FrameRunsItsStepsInOrder) {
  std::vector<std::string> log;  // outlives the harness, whose objects log at exit
  engine::testing::Harness h;
  auto& app = h.app();
  auto* go = app.scene().Create("o");
  go->AddComponent<Order>(&log);
  app.AddSystem(engine::App::Phase::Input, [&] { log.push_back("input"); });
  app.AddSystem(engine::App::Phase::AfterFixedStep, [&] { log.push_back("contacts"); });
  app.AddSystem(engine::App::Phase::AfterUpdate, [&] { log.push_back("tweens"); });
  app.AddSystem(engine::App::Phase::EndOfFrame, [&] { log.push_back("end"); });
  // A posted call runs after the AfterUpdate systems. The object it destroys gets its OnDestroy in
  // the same frame, still ahead of the EndOfFrame systems.
  app.Post([&] {
    log.push_back("posted");
    app.scene().Destroy(go);
  });
  h.Step(0.03);  // one fixed step of 0.02 fits
  EXPECT_EQ(log, (std::vector<std::string>{"input", "fixed", "contacts", "update", "tweens", "posted", "destroy",
                                           "end"}));
  EXPECT_EQ(engine::Time::frameCount(), 1);
  EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.03f);
}

TEST(AppTest, QuitRunsExitHooksThenDestroysObjects) {
  std::vector<std::string> log;  // outlives the harness, whose objects log at exit
  engine::testing::Harness h;
  auto* go = h.app().scene().Create("o");
  go->AddComponent<Order>(&log);
  h.app().AddExitHook([&] { log.push_back("exit hook"); });
  h.app().Quit();
  h.app().Shutdown();
  // Must stop the test here: with fewer than two entries, the unsigned size() - 2 below would wrap
  // round to a huge index.
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log[log.size() - 2], "exit hook");
  EXPECT_EQ(log.back(), "destroy");
}

struct LaterService : engine::AppService {
  explicit LaterService(engine::App&) {}
};

// Looks at LaterService, made after it and so destroyed before it, when it goes.
struct EarlierService : engine::AppService {
  explicit EarlierService(engine::App& a) : app(a) {}
  // Writes through sawLater without a null check, so a test has to set the pointer before the
  // service is destroyed.
  ~EarlierService() override { *sawLater = app.FindService<LaterService>() != nullptr; }
  engine::App& app;
  bool* sawLater = nullptr;
};

TEST(AppTest, AServiceAlreadyDestroyedIsNotFoundDuringTeardown) {
  // Starts as true, so the test fails if the destructor never reports. The inner block ends the
  // harness, and with it the services, before the result is read.
  bool sawLater = true;
  {
    engine::testing::Harness h;
    // A service is made when it is first asked for, so the order of these two lines decides the
    // order of destruction.
    h.app().Service<EarlierService>().sawLater = &sawLater;
    h.app().Service<LaterService>();
  }
  EXPECT_FALSE(sawLater);
}

TEST(AppTest, VirtualWallClockGivesLocalCalendarFields) {
  // The offset of 480 minutes is 8 hours, so midnight UTC reads as 08:00 on the same local day.
  // Running 3600 s moves it to 09:00, while t still holds the earlier time and converts back to
  // the starting milliseconds.
  engine::testing::Harness h({.startUtcMs = 1798761600000, .utcOffsetMinutes = 480});  // 2027-01-01 00:00 UTC
  engine::LocalDateTime t = h.app().wallClock().NowLocal();
  EXPECT_EQ(t.year, 2027);
  EXPECT_EQ(t.month, 1);
  EXPECT_EQ(t.day, 1);
  EXPECT_EQ(t.hour, 8);
  h.RunFor(3600);
  EXPECT_EQ(h.app().wallClock().NowLocal().hour, 9);
  EXPECT_EQ(h.app().wallClock().FromLocal(t), 1798761600000);
}

TEST(AppTest, RunKeepsAVirtualClockToRealTime) {
  engine::testing::Harness h;
  auto& app = h.app();
  const int frames = 9;
  int seen = 0;
  // Quit is asked for inside the ninth frame. That frame still counts in game time, but its wait
  // need not happen, which is why the wall-clock bound uses one step fewer.
  app.AddSystem(engine::App::Phase::EndOfFrame, [&] {
    if (++seen == frames) app.Quit();
  });
  double gameStart = app.clock().NowSeconds();
  auto wallStart = std::chrono::steady_clock::now();
  app.Run();
  std::chrono::duration<double> wall = std::chrono::steady_clock::now() - wallStart;
  // Each frame moves the game one step and waits out the rest of it: no spinning on frames of
  // no length. Sleeps never end early, so the bound holds on any machine.
  const double step = 1.0 / app.targetFrameRate();
  EXPECT_NEAR(app.clock().NowSeconds() - gameStart, frames * step, 1e-9);
  EXPECT_GE(wall.count(), (frames - 1) * step);
}

// One run of the game binary with its exit status and what it printed.
struct BinaryRun {
  int status = -1;
  std::string out, err;
};

// Gives an empty string when the file cannot be opened, the same as for an empty file.
std::string Slurp(const std::string& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The arguments pass through the shell as written, so quoting in them works: --assets '' reaches
// the program as an empty value. The process id in the file names keeps test processes running
// side by side apart. A status of -1 means the program did not exit normally, for example because
// a signal ended it.
BinaryRun RunBinary(const std::string& arguments) {
  std::string base = ::testing::TempDir() + "/university-cli-" + std::to_string(::getpid());
  std::string cmd = std::string(UNIVERSITY_BINARY) + " " + arguments + " >" + base + ".out 2>" + base + ".err";
  int raw = std::system(cmd.c_str());
  BinaryRun run;
  run.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  run.out = Slurp(base + ".out");
  run.err = Slurp(base + ".err");
  return run;
}

TEST(AppTest, HelpAndVersionGoToStandardOutput) {
  BinaryRun help = RunBinary("--help");
  EXPECT_EQ(help.status, 0);
  // rfind with position 0 can match only at the very start, so this is a prefix test; the same
  // form is used for the messages below.
  EXPECT_EQ(help.out.rfind("usage: university", 0), 0u) << help.out;
  EXPECT_NE(help.out.find("--version"), std::string::npos);
  EXPECT_EQ(help.err, "");
  BinaryRun version = RunBinary("--version");
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out, std::string("university ") + UNIVERSITY_VERSION + "\n");
}

// One rejected command line. The name becomes part of a GoogleTest test name, so it must be unique
// and made of letters and digits.
struct BadCommandLine {
  const char* name;
  const char* arguments;
  const char* message;
};

// Printed by its name, so test names stay stable and readable.
void PrintTo(const BadCommandLine& c, std::ostream* os) { *os << c.name; }

class AppBadCommandLineTest : public ::testing::TestWithParam<BadCommandLine> {};

TEST_P(AppBadCommandLineTest, NamesTheArgumentAndExitsWithUsage) {
  BinaryRun run = RunBinary(GetParam().arguments);
  EXPECT_EQ(run.status, 2);
  // The complaint must come first on standard error, with the usage text on the line right after
  // it.
  EXPECT_EQ(run.err.rfind(std::string("university: ") + GetParam().message + "\nusage: university", 0), 0u) << run.err;
  EXPECT_EQ(run.out, "");
}

// The last argument builds each test's suffix from its name, giving for instance
// Arguments/AppBadCommandLineTest.NamesTheArgumentAndExitsWithUsage/Unknown.
INSTANTIATE_TEST_SUITE_P(
    Arguments, AppBadCommandLineTest,
    ::testing::Values(BadCommandLine{"Unknown", "--headless --bogus", "unknown argument \"--bogus\""},
                      BadCommandLine{"MissingValue", "--data", "--data needs a value"},
                      BadCommandLine{"EmptyValue", "--assets ''", "--assets needs a value"},
                      BadCommandLine{"NotSeconds", "--headless --run-for soon", "--run-for takes a number of seconds, not \"soon\""},
                      BadCommandLine{"NegativeSeconds", "--headless --run-for -1", "--run-for takes a number of seconds, not \"-1\""},
                      BadCommandLine{"AfterAlone", "--after 2", "--after only goes with --screenshot"},
                      BadCommandLine{"ScreenshotHeadless", "--headless --screenshot x.png",
                                     "--screenshot needs the window; it cannot be used with --headless"}),
    [](const ::testing::TestParamInfo<BadCommandLine>& info) { return std::string(info.param.name); });

TEST(AppTest, DataFolderThatCannotBeWrittenStopsStartUp) {
  namespace fs = std::filesystem;
  fs::path file = fs::path(::testing::TempDir()) / ("university-data-file-" + std::to_string(::getpid()));
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // binary looks at it. It serves two cases: as the data folder itself, and as a parent under
  // which no folder can be made.
  std::ofstream(file) << "not a folder";
  struct Case {
    std::string dir, message;
  };
  // /proc takes no new files, not even from root, for whom permission bits do not count.
  const Case cases[] = {
      {file.string(), "the data folder " + file.string() + " is a file, not a folder"},
      {(file / "saves").string(), "the data folder " + (file / "saves").string() + " cannot be created: "},
      {"/proc", "the data folder /proc cannot be written: "},
  };
  for (const Case& c : cases) {
    BinaryRun run = RunBinary("--headless --run-for 0 --data " + c.dir);
    EXPECT_EQ(run.status, 1) << c.dir;
    // Only the beginning is compared, since the messages that end in a colon go on with a reason.
    EXPECT_EQ(run.err.rfind("university: " + c.message, 0), 0u) << run.err;
  }
  fs::remove(file);
  // A writable folder keeps no trace of the check (the game itself may write its settings there).
  fs::path ok = fs::path(::testing::TempDir()) / ("university-data-ok-" + std::to_string(::getpid()));
  // The test does not create this folder; the run has to, or the directory_iterator below throws.
  EXPECT_EQ(RunBinary("--headless --run-for 0 --data " + ok.string()).status, 0);
  for (const auto& entry : fs::directory_iterator(ok))
    EXPECT_NE(entry.path().filename().string().rfind(".write-test", 0), 0u) << entry.path();
  fs::remove_all(ok);
}

TEST(AppTest, HeadlessBinaryWithoutRunForIdles) {
  std::string dir = ::testing::TempDir() + "/university-idle-" + std::to_string(::getpid());
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int quiet = ::open("/dev/null", O_WRONLY);
    dup2(quiet, 1);
    dup2(quiet, 2);
    // execl returns only on failure. _exit then leaves the forked copy at once, without running
    // the test program's own cleanup, and the normal exit makes the WIFSIGNALED check below fail.
    execl(UNIVERSITY_BINARY, UNIVERSITY_BINARY, "--headless", "--data", dir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  kill(child, SIGTERM);
  int status = 0;
  rusage usage{};
  // wait4 reports the resource use of this child alone, so programs started by other tests do not
  // add to the figure.
  ASSERT_EQ(wait4(child, &status, 0, &usage), child);
  EXPECT_TRUE(WIFSIGNALED(status)) << "it was still running";
  // Adds user and system time, with the microseconds scaled to seconds: 0 s and 250000 us give
  // 0.25.
  double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  // A spinning loop takes the whole 1.5 s; paced frames of an empty scene take a small part.
  EXPECT_LT(cpu, 0.75) << "CPU seconds used";
  std::filesystem::remove_all(dir);
}

TEST(AppTest, HeadlessBinaryRunsForTenGameSecondsAndExitsCleanly) {
  std::string dir = ::testing::TempDir() + "/university-runfor";
  std::string cmd = std::string(UNIVERSITY_BINARY) + " --headless --run-for 10 --data " + dir + " >/dev/null 2>&1";
  // system() returns the raw wait status. Zero there means a normal exit with status 0; any other
  // exit code has to be unpacked with WEXITSTATUS, as is done below.
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  std::string bad = std::string(UNIVERSITY_BINARY) + " --bogus >/dev/null 2>&1";
  int status = std::system(bad.c_str());
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
