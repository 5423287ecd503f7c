#include <gtest/gtest.h>

#include <map>
#include <string>

#include "core/GameSetup.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/ui/CamerShake.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UiRoot.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/turnloop/ScreenshotPixels.h"
#include "tests/core/GameWindowApp.h"
#include "tests/core/TestRoles.h"
#include "turnloop/hub/PanelLobby.h"
#include "turnloop/story/MonoGloalEventHandle.h"

namespace Veltric {
namespace {

using engine::Rect;
using engine::testing::PixelAt;
using engine::testing::Rgb;
using testing::At;
using testing::LitShare;
using testing::Near;

// The game's window showing the hub in free time: the dorm behind the role panel, the
// calendar, the battery and the bottom bar with its place icons.
TEST(PanelLobbyWindow, FreeTimeShowsTheDormTheRoleTheBatteryAndThePlaces) {
  if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display: window test skipped";
  testing::GameWindowApp game;
  ASSERT_TRUE(game.ok()) << game.error();
  engine::App& app = game.app();
  app.scene().Create("StartGame")->AddComponent<MonoGloalEventHandle>();
  app.Service<engine::UiRoot>().common()->AddComponent<CamerShake>();

  GameManager::Instance().CurrentRoleId = 1;
  RoleInfo role = testing::SampleStudent();
  role.roleHead = "c_0";
  role.Coins = 2000;
  role.Motivation = 60;
  role.Pressure = 90;
  role.Fatigue = 30;
  role.CurrentTurn = 2;
  role.CurrentXueQi = 1;
  role.CurrentMonth = 9;
  role.CurrentDays = 2;
  role.GameTypeStaues = 3;
  role.LingPai = 3;
  ToolsUtil::SaveRole(role);
  ToolsUtil::SaveData(FileSaveConstKey::save_keyPlayerStatues, std::map<int, int>{{2, 2}, {6, 1}});
  auto opened = app.Service<engine::PanelManager>().Open<PanelLobby>(std::any{}, engine::PanelManager::kCommon);
  ASSERT_TRUE(opened) << opened.status().message();
  engine::GameObject* hub = (*opened)->gameObject();
  // Quitting destroys the scene, so the rects are taken first.
  std::map<std::string, Rect> rects;
  for (const char* path : {"maskbg", "GoRole/TxtPlayerName", "GoRole/lightPress", "GoRole/BarSprDongLiFill/SprDongLiFill",
                           "GoBattery/GoFiveBat/GoFill2", "GoBattery/GoFiveBat/GoFill3", "GoCalendar/TxtMonth",
                           "GoNodeBottom/MenuView/ContentList/BtnItem0/IconSpr", "GoNodeBottom/BtnSleep"})
    rects[path] = hub->Find(path)->transform().worldRect();
  auto rectOf = [&](const char* path) { return rects.at(path); };

  const auto frame = game.Shoot("hub", 2.0);
  ASSERT_TRUE(frame);

  // The dorm background in the middle of the screen is not a flat placeholder.
  const Rect screen = rectOf("maskbg");
  EXPECT_FALSE(Near(At(*frame, screen, 0.5f, 0.45f), At(*frame, screen, 0.1f, 0.6f), 4));
  // The role panel: the head picture, the name in white, the pressure light on (90 > 80).
  const double nameLit = LitShare(*frame, rectOf("GoRole/TxtPlayerName"));
  EXPECT_GT(nameLit, 0.02) << nameLit;
  EXPECT_LT(nameLit, 0.6) << nameLit;
  EXPECT_TRUE(Near(At(*frame, rectOf("GoRole/lightPress"), 0.5f, 0.5f), {0xFF, 0x30, 0x30}));
  EXPECT_TRUE(Near(At(*frame, rectOf("GoRole/BarSprDongLiFill/SprDongLiFill"), 0.3f, 0.5f), {0xF2, 0xB2, 0x33}));
  // The battery: three of five slots lit.
  EXPECT_TRUE(Near(At(*frame, rectOf("GoBattery/GoFiveBat/GoFill2"), 0.5f, 0.5f), {0x63, 0xD4, 0x6B}));
  EXPECT_FALSE(Near(At(*frame, rectOf("GoBattery/GoFiveBat/GoFill3"), 0.5f, 0.5f), {0x63, 0xD4, 0x6B}));
  // The calendar in Chinese and the bottom bar's first place with its icon and label.
  EXPECT_GT(LitShare(*frame, rectOf("GoCalendar/TxtMonth")), 0.02);
  const Rect library = rectOf("GoNodeBottom/MenuView/ContentList/BtnItem0/IconSpr");
  EXPECT_TRUE(Near(At(*frame, library, 0.8f, 0.5f), {0x3C, 0x6E, 0x9A})) << "the library badge";
  EXPECT_TRUE(Near(At(*frame, rectOf("GoNodeBottom/BtnSleep"), 0.1f, 0.1f), {0x6C, 0x5C, 0xE7}));
}

}  // namespace
}  // namespace Veltric
