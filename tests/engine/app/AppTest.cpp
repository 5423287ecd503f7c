#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/testing/Harness.h"

namespace {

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
  ~EarlierService() override { *sawLater = app.FindService<LaterService>() != nullptr; }
  engine::App& app;
  bool* sawLater = nullptr;
};

TEST(AppTest, AServiceAlreadyDestroyedIsNotFoundDuringTeardown) {
  bool sawLater = true;
  {
    engine::testing::Harness h;
    h.app().Service<EarlierService>().sawLater = &sawLater;
    h.app().Service<LaterService>();
  }
  EXPECT_FALSE(sawLater);
}

TEST(AppTest, VirtualWallClockGivesLocalCalendarFields) {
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

TEST(AppTest, HeadlessBinaryRunsForTenGameSecondsAndExitsCleanly) {
  std::string dir = ::testing::TempDir() + "/university-runfor";
  std::string cmd = std::string(UNIVERSITY_BINARY) + " --headless --run-for 10 --data " + dir + " >/dev/null 2>&1";
  EXPECT_EQ(std::system(cmd.c_str()), 0);
  std::string bad = std::string(UNIVERSITY_BINARY) + " --bogus >/dev/null 2>&1";
  int status = std::system(bad.c_str());
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 2);
}

}  // namespace
