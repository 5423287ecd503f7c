/*
 * Drives the alert and toast dialogs as a player would: ToolsUtil opens them, UiDriver taps their
 * widgets by scene path, and the tests watch which callbacks run and when. Both kinds of panel
 * take one request at a time; a second one waits until the first is closed, and then opens with
 * its own text and actions. The harness must be stepped after a closing tap before the waiting
 * panel is looked for.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ui/PanelAlert.h"
#include "core/ui/PanelToast.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/UIEventID.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UiRoot.h"
#include "tests/core/GameHarness.h"

namespace Veltric {
namespace {

constexpr const char* kAlert = "UIRoot/Pop/PanelAlert/Frame";
constexpr const char* kToast = "UIRoot/Pop/PanelToast";

// The driver is built from the harness, so h has to stay declared before ui.
struct PopupsTest : ::testing::Test {
  testing::GameHarness h;
  engine::testing::UiDriver ui{h};
  engine::PanelManager& panels() { return h.app().Service<engine::PanelManager>(); }
  std::string Path(const char* panel, const char* widget) { return std::string(panel) + "/" + widget; }
  void TearDown() override { engine::Time::SetTimeScale(1); }
};

TEST_F(PopupsTest, AlertOkRunsItsActionAfterTheDialogClosedAndPlaysTheClick) {
  // Starts as true so that the check below passes only if the action really ran and found the
  // dialog closed.
  bool openWhenRun = true;
  int runs = 0;
  ToolsUtil::Alert("存档已损坏", [&] {
    ++runs;
    openWhenRun = panels().IsOpen<PanelAlert>();
  });
  EXPECT_EQ(ui.Text(Path(kAlert, "TxtTip")), "存档已损坏");
  EXPECT_TRUE(ui.IsActive(Path(kAlert, "BtnSure")));
  EXPECT_FALSE(ui.IsActive(Path(kAlert, "BtnConfirm")));
  // Taken just before the tap, so the difference counts the click and nothing played earlier.
  int sounds = h.app().Service<engine::AudioPlayer>().soundsPlayed();
  ASSERT_TRUE(ui.Tap(Path(kAlert, "BtnSure")));
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(openWhenRun);
  EXPECT_EQ(h.app().Service<engine::AudioPlayer>().soundsPlayed(), sounds + 1);
  EXPECT_EQ(h.app().Service<engine::AudioPlayer>().lastSound(), "Sound/effct/btnClick");
}

TEST_F(PopupsTest, AConfirmAskedForWhileOneShowsOpensAfterItWithItsOwnActions) {
  // The first dialog is cancelled and the second confirmed, so actions swapped or shared between
  // the two would show up as a different pair of words.
  std::vector<std::string> ran;
  ToolsUtil::ShowConfirm("第一个", true, [&] { ran.push_back("ok1"); }, [&] { ran.push_back("cancel1"); });
  ToolsUtil::ShowConfirm("第二个", true, [&] { ran.push_back("ok2"); }, [&] { ran.push_back("cancel2"); });
  EXPECT_EQ(ui.Text(Path(kAlert, "TxtTip")), "第一个");
  ASSERT_TRUE(ui.Tap(Path(kAlert, "BtnCancel")));
  h.Step();
  ASSERT_TRUE(panels().IsOpen<PanelAlert>());
  EXPECT_EQ(ui.Text(Path(kAlert, "TxtTip")), "第二个");
  ASSERT_TRUE(ui.Tap(Path(kAlert, "BtnConfirm")));
  h.Step();
  EXPECT_FALSE(panels().IsOpen<PanelAlert>());
  EXPECT_EQ(ran, (std::vector<std::string>{"cancel1", "ok2"}));
}

TEST_F(PopupsTest, AnOkActionThatOpensANewDialogShowsIt) {
  // The inner Alert is asked for from inside the OK action. It must not be swallowed by the
  // closing of the dialog that is being answered.
  ToolsUtil::Alert("连接失败", [] { ToolsUtil::Alert("即将退出"); });
  ASSERT_TRUE(ui.Tap(Path(kAlert, "BtnSure")));
  h.Step();
  EXPECT_EQ(ui.Text(Path(kAlert, "TxtTip")), "即将退出");
}

// Records the dialogue channel's messages as the dialogue player would see them.
struct ChannelListener {
  // Both message ids go into one list, so a test can compare their order as well as their number.
  std::vector<int> got;
  void Attach(engine::testing::Harness& h) {
    auto* o = h.app().scene().Create("Listener", h.app().Service<engine::UiRoot>().common());
    auto* c = o->AddComponent<engine::Component>();
    for (int id : {UIEventID::HideTalkAll, UIEventID::ShowTalkAllAndClick})
      h.app().Service<engine::PanelManager>().Subscribe(id, c, [this](int m) { got.push_back(m); });
  }
};

TEST_F(PopupsTest, AToastHidesTheDialogueTypesItsTextAndATapSendsTheAdvance) {
  ChannelListener channel;
  channel.Attach(h);
  int callbacks = 0;
  ToolsUtil::ShowLowTip("获得<color=#FF0000>金币</color>×10", 2, [&] { ++callbacks; });
  // The hide message goes out during the ShowLowTip call itself, before any frame has run; the
  // advance message follows only with the tap that closes the toast.
  EXPECT_EQ(channel.got, std::vector<int>{UIEventID::HideTalkAll});
  EXPECT_FALSE(ui.IsActive(Path(kToast, "bg")));
  EXPECT_TRUE(ui.IsActive(Path(kToast, "bg2")));

  // The typing ends somewhere between 0.9 s and 1.1 s after the toast opens. A tap on the mask
  // before that neither closes the toast nor runs the callback, and the same tap afterwards does
  // both.
  h.RunFor(0.9);
  ASSERT_TRUE(ui.Tap(Path(kToast, "mask")));  // still typing: ignored
  EXPECT_TRUE(panels().IsOpen<PanelToast>());
  h.RunFor(0.2);
  EXPECT_EQ(ui.Text(Path(kToast, "bg2/TxtTip2")), "获得<color=#FF0000>金币</color>×10");
  ASSERT_TRUE(ui.Tap(Path(kToast, "mask")));
  EXPECT_FALSE(panels().IsOpen<PanelToast>());
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(channel.got, (std::vector<int>{UIEventID::HideTalkAll, UIEventID::ShowTalkAllAndClick}));
}

TEST_F(PopupsTest, AToastWorksWhileAPausedGameHoldsTheTimeScaleAtZero) {
  // With the scale at zero, the toast can only reach its place and accept the tap if its movement
  // and typing run on unscaled time.
  engine::Time::SetTimeScale(0);
  bool closed = false;
  ToolsUtil::ShowLowTip("暂停中", 1, [&] { closed = true; });
  h.RunFor(1.1);
  auto* bg = h.Find(std::string(kToast) + "/bg");
  ASSERT_NE(bg, nullptr);
  EXPECT_FLOAT_EQ(bg->transform().localPosition().x, 0);
  ASSERT_TRUE(ui.Tap(Path(kToast, "bg/BtnContinue")));
  EXPECT_TRUE(closed);
  h.Step();
  EXPECT_EQ(h.Find(kToast), nullptr);  // the full-screen mask is gone
}

TEST_F(PopupsTest, ASecondToastWaitsForTheFirstAndKeepsItsCallback) {
  std::vector<std::string> ran;
  ToolsUtil::ShowLowTip("一", 1, [&] { ran.push_back("一"); });
  // The two toasts have different types, so an active bg2 further down proves that the second one
  // is showing and not the first one again.
  ToolsUtil::ShowLowTip("二", 2, [&] { ran.push_back("二"); });
  h.RunFor(1.1);
  ASSERT_TRUE(ui.Tap(Path(kToast, "mask")));
  h.Step();
  ASSERT_TRUE(panels().IsOpen<PanelToast>());
  EXPECT_TRUE(ui.IsActive(Path(kToast, "bg2")));
  h.RunFor(1.1);
  EXPECT_EQ(ui.Text(Path(kToast, "bg2/TxtTip2")), "二");
  ASSERT_TRUE(ui.Tap(Path(kToast, "mask")));
  EXPECT_EQ(ran, (std::vector<std::string>{"一", "二"}));
}

}  // namespace
}  // namespace Veltric
