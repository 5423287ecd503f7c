#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/GameSetup.h"
#include "core/rules/ToolsUtil.h"
#include "core/ui/CamerShake.h"
#include "core/state/GameManager.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/ImageDecode.h"
#include "engine/render/WindowService.h"
#include "engine/ui/Image.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UiRoot.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/engine/save/TempDir.h"
#include "turnloop/dialogue/PanelTalk.h"
#include "turnloop/story/MonoGloalEventHandle.h"

namespace Veltric {
namespace {

using engine::Rect;
using engine::testing::PixelAt;
using engine::testing::Rgb;

bool Near(Rgb a, Rgb b, int tolerance = 12) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

Rgb At(const engine::ImageData& frame, const Rect& r, float fx, float fy) {
  return PixelAt(frame, static_cast<int>(r.x + r.width * fx), static_cast<int>(r.y + r.height * fy));
}

// Share of a rect's pixels that are near white: strokes of glyphs, not an empty or filled box.
double LitShare(const engine::ImageData& frame, const Rect& r) {
  int lit = 0, total = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x, ++total) {
      Rgb c = PixelAt(frame, x, y);
      if (c.r > 190 && c.g > 190 && c.b > 190) ++lit;
    }
  return total ? static_cast<double>(lit) / total : 0;
}

// The game's window showing the shipped opening: the counsellor's line over the dorm.
TEST(PanelTalkWindow, ADialogueLineShowsThePortraitTheSpeakersNameAndChineseText) {
  if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display: window test skipped";
  engine::testing::UseSoftwareGl();
  engine::testing::TempDir temp;
  engine::AppOptions options;
  options.assetsDir = std::string(UNIVERSITY_SOURCE_DIR) + "/assets";
  options.dataDir = temp.path().string();
  engine::App app(options);
  auto& window = app.Service<engine::WindowService>();
  std::string error;
  ASSERT_TRUE(window.Open({"大学生活", 1280, 720}, error)) << error;
  GameSetup::Prepare(app);
  ASSERT_TRUE(GameSetup::LoadTables(app));
  auto* service = app.scene().Create("StartGame")->AddComponent<MonoGloalEventHandle>();
  app.Service<engine::UiRoot>().common()->AddComponent<CamerShake>();

  GameManager& gm = GameManager::Instance();
  gm.CurrentRoleId = 1;
  RoleInfo role;
  role.FirstName = "林";
  role.LastName = "小满";
  role.UniversityName = "江城";
  role.XueYuan = "文学院";
  role.BagDataList.resize(72);
  role.equpiList.resize(3);
  ToolsUtil::SaveRole(role);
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
  const std::filesystem::path shot = temp.path() / "talk.png";
  window.ScreenshotAfter(2.0, shot.string());
  app.Run();
  ASSERT_TRUE(window.screenshotResult());
  ASSERT_EQ(*window.screenshotResult(), "");
  std::ifstream in(shot, std::ios::binary);
  const auto frame = engine::DecodeImage(std::string(std::istreambuf_iterator<char>(in), {}));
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
}

}  // namespace
}  // namespace Veltric
