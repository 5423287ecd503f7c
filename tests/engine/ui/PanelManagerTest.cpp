/*
 * Runs PanelManager inside a harness app and checks what opening, closing, messaging and failed
 * opens do to small test panels. PanelA's hooks append to the shared g_log, so a test reads the
 * order of calls from it, while the other panel classes fail to open in different ways. A closed
 * panel keeps its objects until the frame ends, so the place of h.Step() decides whether a check
 * sees a panel that is merely closed or one that is gone.
 */
#include "engine/ui/PanelManager.h"

#include <gtest/gtest.h>

#include "engine/testing/UiDriver.h"
#include "engine/ui/Selectable.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

constexpr const char* kLayout = "Resources/UIPrefab/PanelTest";
constexpr int kMsg = 3004;

std::vector<std::string> g_log;

class PanelA : public Panel {
 public:
  // The member hides the constant of the same name, so without the engine:: qualifier the
  // initialiser would refer to itself.
  static constexpr std::string_view kLayout = engine::kLayout;
  Button* ok = nullptr;
  bool reopenOnClose = false;
  // Already 1 when Open returns, because of the message OnInit sends.
  int messages = 0;

 protected:
  void OnInit() override {
    g_log.push_back("init");
    ok = Bind<Button>("BtnOk");
    ListenUIMessage(kMsg);
    App::Current().Service<PanelManager>().SendUIMessage(kMsg);  // reaches this panel already
  }
  void OnUIMessage(int id) override {
    ++messages;
    g_log.push_back("msg " + std::to_string(id));
  }
  void OnClose() override {
    g_log.push_back("close");
    // The flag belongs to one instance: the panel opened here starts with it false, so its own
    // close does not open a third.
    if (reopenOnClose) {
      EXPECT_TRUE(App::Current().Service<PanelManager>().Open<PanelA>({}, PanelManager::kCommon));
    }
  }
  void OnBeforeDestroy() override { g_log.push_back("destroy"); }
};

class PanelMissingWidget : public Panel {
 public:
  static constexpr std::string_view kLayout = engine::kLayout;

 protected:
  void OnInit() override { Bind<Button>("BtnNope"); }
};

class PanelClosingItself : public Panel {
 public:
  static constexpr std::string_view kLayout = engine::kLayout;

 protected:
  void OnInit() override { Close(); }
};

class PanelWithoutLayout : public Panel {
 public:
  static constexpr std::string_view kLayout = "Resources/UIPrefab/None";
};

class PanelManagerTest : public ::testing::Test {
 protected:
  // g_log is a global and outlives the fixture, so entries from an earlier test would otherwise
  // show up in this one's comparisons.
  void SetUp() override { g_log.clear(); }
  // Must stay above panels, which is initialised from h.app(): members are built in the order they
  // are declared.
  testing::Harness h{testing::UiFixtureOptions()};
  PanelManager& panels = h.app().Service<PanelManager>();
};

TEST_F(PanelManagerTest, InitRunsInsideOpenAndReopeningOnlyShows) {
  PanelA* a = panels.Open<PanelA>(std::string("data"), PanelManager::kCommon).value();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(g_log, (std::vector<std::string>{"init", "msg 3004"}));
  EXPECT_NE(a->ok, nullptr);
  EXPECT_EQ(std::any_cast<std::string>(a->openData()), "data");
  EXPECT_EQ(a->gameObject()->Path(), "UIRoot/Common/PanelTest");

  a->gameObject()->SetActive(false);
  EXPECT_EQ(panels.Open<PanelA>({}, PanelManager::kCommon).value(), a);
  EXPECT_TRUE(a->gameObject()->activeSelf());
  EXPECT_EQ(g_log.size(), 2u);  // no second init
  EXPECT_TRUE(panels.IsOpen(kLayout));
}

TEST_F(PanelManagerTest, CloseHookMayOpenAFreshPanelOfTheSameClass) {
  PanelA* first = panels.Open<PanelA>({}, PanelManager::kCommon).value();
  first->reopenOnClose = true;
  // Turns false once the object is destroyed, which a raw pointer could not show.
  Ref<GameObject> firstObject(first->gameObject());
  first->Close();
  // The second init is logged before Close returns and with no "destroy" ahead of it: the hook
  // opens the new panel while the first one's objects still exist.
  EXPECT_EQ(g_log, (std::vector<std::string>{"init", "msg 3004", "close", "init", "msg 3004"}));
  PanelA* second = panels.Get<PanelA>();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);

  // The closed panel's objects stay until the end of the frame, hidden, then go with their hook.
  ASSERT_TRUE(firstObject);
  EXPECT_FALSE(firstObject->activeSelf());
  h.Step();
  EXPECT_FALSE(firstObject);
  EXPECT_EQ(g_log.back(), "destroy");
  // Removing the old panel at the end of the frame must not drop the new one, which has the same
  // class and layout.
  EXPECT_TRUE(panels.IsOpen<PanelA>());
}

// A panel whose objects were destroyed from outside (its layer cleared) is no longer open,
// even before the end of the frame removes it: opening the class again builds a new one.
TEST_F(PanelManagerTest, APanelDestroyedFromOutsideIsNotOpen) {
  PanelA* first = panels.Open<PanelA>({}, PanelManager::kCommon).value();
  ASSERT_NE(first, nullptr);
  h.app().scene().Destroy(first->gameObject());
  EXPECT_FALSE(panels.IsOpen<PanelA>());
  EXPECT_FALSE(panels.IsOpen(kLayout));
  PanelA* second = panels.Open<PanelA>({}, PanelManager::kCommon).value();
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, first);
  h.Step();
  EXPECT_EQ(panels.Get<PanelA>(), second);
}

TEST_F(PanelManagerTest, UIMessagesReachOpenPanelsOnly) {
  PanelA* a = panels.Open<PanelA>({}, PanelManager::kCommon).value();
  panels.SendUIMessage(kMsg);
  panels.SendUIMessage(kMsg + 1);  // not listened to
  // One from OnInit's own send and one from the first send above; 3005 adds nothing.
  EXPECT_EQ(a->messages, 2);
  panels.CloseByPath(kLayout);
  EXPECT_FALSE(panels.IsOpen<PanelA>());
  g_log.clear();
  panels.SendUIMessage(kMsg);  // same frame, objects still exist
  EXPECT_EQ(a->messages, 2);
  EXPECT_TRUE(g_log.empty());
}

TEST_F(PanelManagerTest, ClosingStopsWorkOwnedByThePanel) {
  PanelA* a = panels.Open<PanelA>({}, PanelManager::kCommon).value();
  int ticks = 0;
  // The owner is a button inside the panel, not the panel itself. The first run has room for about
  // two ticks, the one after CloseAll for five more had the timer survived.
  h.app().timers().Start("blink", {.interval = 0.1, .owner = a->ok}, [&] { ++ticks; });
  h.RunFor(0.25);
  int before = ticks;
  EXPECT_GT(before, 0);
  panels.CloseAll();
  h.RunFor(0.5);
  EXPECT_EQ(ticks, before);
}

TEST_F(PanelManagerTest, FailedOpensSayWhyAndLeaveNothingOpen) {
  Result<PanelMissingWidget*> widget = panels.Open<PanelMissingWidget>({}, PanelManager::kCommon);
  ASSERT_FALSE(widget);
  EXPECT_NE(widget.error().find(kLayout), std::string::npos) << widget.error();
  EXPECT_NE(widget.error().find("BtnNope"), std::string::npos) << widget.error();
  EXPECT_FALSE(panels.IsOpen<PanelMissingWidget>());

  Result<PanelClosingItself*> closed = panels.Open<PanelClosingItself>({}, PanelManager::kCommon);
  ASSERT_FALSE(closed);
  EXPECT_EQ(closed.code(), ErrorCode::Refused);
  EXPECT_FALSE(panels.IsOpen<PanelClosingItself>());

  Result<PanelWithoutLayout*> layout = panels.Open<PanelWithoutLayout>({}, PanelManager::kCommon);
  ASSERT_FALSE(layout);
  EXPECT_EQ(layout.error(), "no layout \"Resources/UIPrefab/None\"");

  // PanelA logs its init, so the empty log at the end shows that an unknown layer is refused
  // before OnInit runs.
  Result<PanelA*> layer = panels.Open<PanelA>({}, "UIRoot/Nowhere");
  ASSERT_FALSE(layer);
  EXPECT_NE(layer.error().find("UIRoot/Nowhere"), std::string::npos) << layer.error();
  EXPECT_FALSE(panels.IsOpen<PanelA>());
  EXPECT_TRUE(g_log.empty());  // no init ran
}

}  // namespace
}  // namespace engine
