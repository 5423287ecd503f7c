/*
 * Taps through the consent dialog and checks what each button leads to: a stored flag, a quit
 * request or an opened web page. The fixture opens the panel on a new harness and listens for the
 * event that asks for the login, noting the state at that moment, so a test can judge the order of
 * storing, closing and asking. The last test works differently: it runs the built game as a
 * separate process and inspects pixels of the screenshot that process writes.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <sys/wait.h>

#include "core/rules/ToolsUtil.h"
#include "core/state/EventsStartup.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/app/SystemBrowser.h"
#include "engine/assets/ImageDecode.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/PanelManager.h"
#include "startup/consent/PanelXieYi.h"
#include "startup/settings/GameSettings.h"
#include "tests/core/GameHarness.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/save/TempDir.h"

namespace Veltric {
namespace {

constexpr const char* kFrame = "UIRoot/Common/PanelXieYi/Frame";

struct ConsentScreen : ::testing::Test {
  testing::GameHarness h;
  engine::testing::UiDriver ui{h};
  std::vector<std::string> order;
  void SetUp() override {
    // Loaded before the panel opens, and needed by the link test, which builds its expected
    // addresses from consentBaseUrl().
    ASSERT_TRUE(h.app().Service<GameSettings>().Load());
    h.app().bus().Listen<EventCheckRealName>([this](const EventCheckRealName&) {
      // Sampled inside the listener: once the tap has returned, the flag and the panel have both
      // settled and their order against the event can no longer be seen. A flag stored as false
      // would also read as "absent".
      bool stored = ToolsUtil::LoadCommonOr<bool>(FileSaveConstKey::save_keyAgreeXieYi, false);
      bool open = h.app().Service<engine::PanelManager>().IsOpen<PanelXieYi>();
      order.push_back(std::string("login asked; flag ") + (stored ? "stored" : "absent") + (open ? ", screen open" : ", screen closed"));
    });
    ASSERT_TRUE(h.app().Service<engine::PanelManager>().Open<PanelXieYi>(PanelXieYiData{}, engine::PanelManager::kCommon));
  }
  std::string Path(const char* widget) { return std::string(kFrame) + "/" + widget; }
};

TEST_F(ConsentScreen, AgreeStoresTheFlagAndClosesBeforeTheLoginIsAskedFor) {
  ASSERT_TRUE(ui.Tap(Path("BtnSure")));
  // Comparing the whole vector also proves that the login was asked for exactly once.
  EXPECT_EQ(order, std::vector<std::string>{"login asked; flag stored, screen closed"});
  EXPECT_FALSE(h.app().quitRequested());
}

TEST_F(ConsentScreen, CloseQuitsAndLeavesTheFlagUnset) {
  ASSERT_TRUE(ui.Tap(Path("BtnClose")));
  EXPECT_TRUE(h.app().quitRequested());
  EXPECT_TRUE(order.empty());
  // Asks for the key and not its value, so even a stored false would fail: refusing must leave no
  // entry behind.
  EXPECT_FALSE(ToolsUtil::Store().KeyExists(FileSaveConstKey::save_keyAgreeXieYi));
}

TEST_F(ConsentScreen, LinksOpenTheConsentPagesAndBothPrivacyButtonsTheSamePage) {
  auto& browser = engine::SystemBrowser::Get();
  const std::string base = GameSettings::Get().consentBaseUrl();
  const std::pair<const char*, const char*> links[] = {{"GoAndroid/BtnAndroidShare", "/sdk_list.html"},
                                                       {"GoAndroid/BtnAndroidUser", "/protocol.html"},
                                                       {"GoAndroid/BtnAndroidYinSi", "/privacy.html"},
                                                       {"GoAndroid/BtnAndroidYinSi2", "/privacy.html"}};
  for (const auto& [button, page] : links) {
    ASSERT_TRUE(ui.Tap(Path(button))) << button;
    EXPECT_EQ(browser.lastOpened(), base + page) << button;
  }
  // Reading a page is not an answer, so the dialog has to be still there after all four links.
  EXPECT_TRUE(h.app().Service<engine::PanelManager>().IsOpen<PanelXieYi>());
}

// The first screen of a new device, as a player sees it: the consent text in Chinese.
TEST(ConsentScreenWindow, FirstStartShowsTheConsentScreen) {
  if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display (DISPLAY unset and no Xvfb): window test skipped";
  engine::testing::UseSoftwareGl();
  engine::testing::TempDir temp;
  std::string shot = (temp.path() / "consent.png").string();
  // Nothing is sent before consent, so no server needs to run.
  std::string command = std::string(UNIVERSITY_BINARY) + " --data '" + (temp.path() / "data").string() +
                        "' --server http://127.0.0.1:1 --screenshot '" + shot + "' --after 1 2>&1";
  // The 2>&1 in the command folds error output into the pipe, so `out` holds both streams for the
  // failure messages.
  FILE* pipe = popen(command.c_str(), "r");
  ASSERT_NE(pipe, nullptr);
  std::array<char, 256> buffer{};
  std::string out;
  while (fgets(buffer.data(), buffer.size(), pipe)) out += buffer.data();
  // The pipe is drained to its end first, then pclose waits for the process, so the screenshot is
  // read only after the game has ended. WIFEXITED comes before WEXITSTATUS because an exit code
  // means nothing for a process killed by a signal.
  int status = pclose(pipe);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << out;
  std::ifstream in(shot, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto frame = engine::DecodeImage(bytes);
  ASSERT_TRUE(frame) << out;
  // The title's brown strokes in its band, over the paper of the dialog.
  int ink = 0;
  // The band is 60 rows by 720 columns, 43200 pixels, of which more than 300 must be brown.
  for (int y = 130; y < 190; ++y)
    for (int x = 280; x < 1000; ++x) {
      // PixelAt is given rows counted from the bottom, so y = 130 reads row height - 131.
      auto c = engine::testing::PixelAt(*frame, x, frame->height - 1 - y);  // y from the top
      if (c.r > 90 && c.r < 150 && c.g > 50 && c.g < 100 && c.b < 60) ++ink;
    }
  EXPECT_GT(ink, 300);
  auto paper = engine::testing::PixelAt(*frame, 260, frame->height - 1 - 450);
  EXPECT_GT(paper.r, 240);
  EXPECT_GT(paper.g, 230);
}

}  // namespace
}  // namespace Veltric
