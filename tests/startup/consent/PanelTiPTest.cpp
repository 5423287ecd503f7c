/*
 * Opens the age notice, checks its title and wording, then taps its close button, which must play
 * the click sound, close the panel and leave the game running.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioPlayer.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/PanelManager.h"
#include "startup/consent/PanelTiP.h"
#include "tests/core/GameHarness.h"

namespace Veltric {
namespace {

constexpr const char* kFrame = "UIRoot/Common/PanelTiP/Frame";

TEST(PanelTiP, ShowsTheAgeNoticeAndItsCloseButtonClosesItWithAClick) {
  testing::GameHarness h;
  engine::testing::UiDriver ui{h};
  auto& panels = h.app().Service<engine::PanelManager>();
  ASSERT_TRUE(panels.Open<PanelTiP>(PanelTiPData{}, engine::PanelManager::kCommon));
  EXPECT_EQ(ui.Text(std::string(kFrame) + "/Title"), "适龄提示");
  // Only the age phrase is searched for, so the rest of the notice can change freely.
  EXPECT_NE(ui.Text(std::string(kFrame) + "/TxtContent").find("年满12周岁"), std::string::npos);

  auto& audio = h.app().Service<engine::AudioPlayer>();
  // Read after opening, so only the tap's sound counts.
  int sounds = audio.soundsPlayed();
  ASSERT_TRUE(ui.Tap(std::string(kFrame) + "/BtnClose"));
  EXPECT_EQ(audio.soundsPlayed(), sounds + 1);
  EXPECT_EQ(audio.lastSound(), "Sound/effct/btnClick");
  EXPECT_FALSE(panels.IsOpen<PanelTiP>());
  EXPECT_FALSE(h.app().quitRequested());
}

}  // namespace
}  // namespace Veltric
