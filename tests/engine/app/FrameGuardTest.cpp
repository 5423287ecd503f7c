/*
 * Puts failing code into each kind of work a frame does: a component update, a click handler, a
 * timer and a posted call. The App must contain each exception where it arises, so the rest of
 * that frame and all later frames still run. Counters kept by the test show what was reached.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/app/Time.h"
#include "engine/testing/Harness.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRoot.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

struct ThrowsInUpdate : Component {
  void Update() override { throw std::runtime_error("update failed"); }
};

// Every kind of frame work throws once or always; the App keeps running all of it.
TEST(FrameGuardTest, AnExceptionFromAnyFrameWorkIsLoggedAndTheFrameGoesOn) {
  testing::Harness h{testing::UiFixtureOptions()};
  App& app = h.app();
  GameObject* button = app.scene().Create("Button", app.Service<UiRoot>().common());
  button->transform().sizeDelta = {200, 100};
  button->AddComponent<Image>();
  int clicks = 0;
  button->AddComponent<Button>()->onClick.AddListener([&] {
    ++clicks;
    throw std::runtime_error("the click handler failed");
  });
  app.scene().Create("Faulty")->AddComponent<ThrowsInUpdate>();

  // The tap arrives the way the window delivers it: from an input-phase system, inside the frame.
  bool tapNow = false;
  app.AddSystem(App::Phase::Input, [&] {
    if (!tapNow) return;
    // Cleared before the events are sent, so a click that throws its way out of this system could
    // not repeat the tap in the next frame.
    tapNow = false;
    const Vec2 centre = button->transform().worldRect().center();
    app.Service<EventSystem>().PointerDown(0, centre);
    app.Service<EventSystem>().PointerUp(0, centre);
  });
  int timerTicks = 0;
  app.timers().Start("faulty", TimerOptions{.interval = 0.1}, [&] {
    ++timerTicks;
    throw std::logic_error("the timer failed");
  });
  int laterPosted = 0;
  // Throws an int, which a handler for std::exception alone would let through.
  app.Post([] { throw 42; });
  app.Post([&] { ++laterPosted; });
  int framesSeen = 0;
  app.AddSystem(App::Phase::EndOfFrame, [&] { ++framesSeen; });

  h.Step();
  tapNow = true;
  h.RunFor(1.0);
  EXPECT_EQ(clicks, 1);
  EXPECT_GE(timerTicks, 9) << "the timer goes on ticking after it threw";
  EXPECT_EQ(laterPosted, 1) << "a posted call after a throwing one still runs";
  // One Step plus thirty steps for the 1.0 s make 31.
  EXPECT_EQ(framesSeen, 31) << "every frame reached its end";
  EXPECT_EQ(Time::frameCount(), 31);
  EXPECT_FALSE(app.quitRequested());
}

}  // namespace
}  // namespace engine
