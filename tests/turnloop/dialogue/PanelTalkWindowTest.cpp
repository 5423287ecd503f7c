#include <gtest/gtest.h>

#include <string>

#include "core/GameSetup.h"
#include "core/rules/ToolsUtil.h"
#include "core/ui/CamerShake.h"
#include "core/state/GameManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UiRoot.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/turnloop/ScreenshotPixels.h"
#include "tests/core/GameWindowApp.h"
#include "tests/core/TestRoles.h"
#include "turnloop/dialogue/PanelTalk.h"
#include "turnloop/story/MonoGloalEventHandle.h"

namespace Veltric {
namespace {

using engine::Rect;
using engine::testing::PixelAt;
using engine::testing::Rgb;
using testing::At;
using testing::LitShare;
using testing::Near;

// The game's window showing the shipped opening: the counsellor's line over the dorm.
TEST(PanelTalkWindow, ADialogueLineShowsThePortraitTheSpeakersNameAndChineseText) {
  if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display: window test skipped";
  testing::GameWindowApp game;
  ASSERT_TRUE(game.ok()) << game.error();
  engine::App& app = game.app();
  auto* service = app.scene().Create("StartGame")->AddComponent<MonoGloalEventHandle>();
  app.Service<engine::UiRoot>().common()->AddComponent<CamerShake>();

  GameManager& gm = GameManager::Instance();
  gm.CurrentRoleId = 1;
  ToolsUtil::SaveRole(testing::SampleStudent());
  // The hub's background, under the dialogue.
  auto& ui = app.Service<engine::UiRoot>();
  engine::GameObject* backdrop = app.scene().Create("Backdrop", ui.common());
  backdrop->transform().anchorMin = {0, 0};
  backdrop->transform().anchorMax = {1, 1};
  backdrop->transform().sizeDelta = {0, 0};
  backdrop->AddComponent<engine::RawImage>()->texture = app.Service<engine::AssetStore>().LoadTexture("MainBg/bg_dorm");
  // The counsellor's line of the opening event.
  gm.CurrentPlayEventList = {gm.event_M_Data.front()};
  gm.CurrentConfigData = gm.event_M_Config;
  gm.CurrentPlayDiago = 1;
  service->OnEventHaveDone({false});
  PanelTalk* talk = app.Service<engine::PanelManager>().Get<PanelTalk>();
  ASSERT_NE(talk, nullptr);

  auto rectOf = [&](const char* path) { return talk->gameObject()->Find(path)->transform().worldRect(); };
  const Rect portrait = rectOf("GoContent/SprRightRole"), plate = rectOf("GoContent/Box/NameRight");
  const Rect name = rectOf("GoContent/Box/NameRight/TxtRightName"), text = rectOf("GoContent/Box/CurrText");
  const Rect toggle = rectOf("GoContent/ToggleSkip"), box = rectOf("GoContent/Box");
  const Rect checkFrame = rectOf("GoContent/ToggleSkip/CheckFrame"), leftPlate = rectOf("GoContent/Box/NameLeft");
  const auto frame = game.Shoot("talk", 2.0);
  ASSERT_TRUE(frame);

  // The counsellor's portrait: grey hair on top, the skin of the face below it.
  EXPECT_TRUE(Near(At(*frame, portrait, 0.5f, 0.86f), {0x5A, 0x5A, 0x5A}));
  EXPECT_TRUE(Near(At(*frame, portrait, 0.58f, 0.64f), {0xF6, 0xD3, 0xB3}));
  // Beside it, the dorm backdrop.
  EXPECT_FALSE(Near(At(*frame, portrait, 0.02f, 0.9f), {0x5A, 0x5A, 0x5A}));
  // The name plate, with white glyphs of "王老师" on it.
  EXPECT_TRUE(Near(At(*frame, plate, 0.04f, 0.5f), {0x3A, 0x8F, 0xB7}));
  const double nameLit = LitShare(*frame, name);
  EXPECT_GT(nameLit, 0.02) << nameLit;
  EXPECT_LT(nameLit, 0.6) << nameLit;
  // The line typed out in white on the dark box.
  const double textLit = LitShare(*frame, text);
  EXPECT_GT(textLit, 0.01) << textLit;
  EXPECT_LT(textLit, 0.5) << textLit;
  EXPECT_TRUE(Near(At(*frame, text, 0.6f, 0.1f), {0x23, 0x28, 0x3F}, 20)) << "below the line the box is empty";

  // The auto-play toggle sits on the box's top edge, clear of both name plates and of the top of
  // the screen, where the hub's status panels stay visible over a dialogue; its check box is
  // framed in the box's colour, so it reads as a toggle while off.
  auto overlaps = [](Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
  };
  EXPECT_FALSE(overlaps(toggle, plate));
  EXPECT_FALSE(overlaps(toggle, leftPlate));
  EXPECT_TRUE(toggle.Contains({toggle.center().x, box.y + box.height})) << "on the box's top edge";
  EXPECT_TRUE(Near(At(*frame, checkFrame, 0.5f, 0.05f), {0xF3, 0xD9, 0xA8}, 20));
}

}  // namespace
}  // namespace Veltric
