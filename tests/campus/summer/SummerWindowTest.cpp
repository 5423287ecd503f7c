#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "campus/summer/PanelDaGongCal.h"
#include "campus/summer/PanelDaGongEnd.h"
#include "campus/summer/SummerRecords.h"
#include "core/GameSetup.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/app/App.h"
#include "engine/ui/PanelManager.h"
#include "tests/core/GameWindowApp.h"
#include "tests/core/TestRoles.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace Veltric {
namespace {

using engine::testing::PixelAt;
using engine::testing::Rgb;
using K = FileSaveConstKey;

struct Screen {
  const char* name;
  std::function<void(engine::PanelManager&)> open;
  // The picture's ground in the frame: a rect of the 1280x720 frame and a test of its colour.
  int x0, y0, x1, y1;
  std::function<bool(const Rgb&)> ground;
};

void PrintTo(const Screen& s, std::ostream* out) { *out << s.name; }

// A status sheet and a settlement in the game's window: their pictures and Chinese text show.
// The frames are kept as screenshots/summer_<screen>.png for a look.
class SummerWindowTest : public ::testing::TestWithParam<Screen> {};

TEST_P(SummerWindowTest, ShowsPictureAndText) {
  if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display (DISPLAY unset and no Xvfb): window test skipped";
  const Screen& screen = GetParam();
  testing::GameWindowApp game;
  ASSERT_TRUE(game.ok()) << game.error();
  engine::App& app = game.app();
  GameManager::Instance().CurrentRoleId = 1;
  RoleInfo role = testing::SampleStudent();
  role.CurrentTurn = 24;
  role.Emotion = 120;
  role.Expression = 90;
  role.KnowLedge = 200;
  role.Logic = 150;
  role.Memorization = 80;
  ToolsUtil::SaveRole(role);
  ToolsUtil::SaveData(K::save_keySumerrHuoGuoDian, HuoGuoDianData{180, 75, 52000, 2, 3.8f, 4, 1, 352000, 1});
  ToolsUtil::SaveData(K::save_keyEventAllDone, std::vector<int>{31014});
  screen.open(app.Service<engine::PanelManager>());

  const auto frame = game.Shoot("summer_" + std::string(screen.name), 1.0);
  ASSERT_TRUE(frame);

  int ground = 0, ink = 0;
  for (int y = screen.y0; y < screen.y1; ++y)
    for (int x = screen.x0; x < screen.x1; ++x) {
      const Rgb c = PixelAt(*frame, x, y);
      ground += screen.ground(c);
      ink += c.r < 130 && c.g < 110 && c.b < 90;  // the dark brown text
    }
  const int area = (screen.x1 - screen.x0) * (screen.y1 - screen.y0);
  EXPECT_GT(ground, area / 3) << screen.name << ": the card's picture";
  EXPECT_GT(ink, 200) << screen.name << ": its text";
}

INSTANTIATE_TEST_SUITE_P(
    Screens, SummerWindowTest,
    ::testing::Values(
        // The sheet has slid in to x = -240 of 1920: its card spans about 180..780 of 1280.
        Screen{"RestaurantSheet",
               [](engine::PanelManager& p) {
                 auto opened = p.Open<PanelDaGongEnd>(PanelDaGongEndData{}, engine::PanelManager::kCommon);
                 EXPECT_TRUE(opened) << opened.error();
               },
               220, 100, 740, 620, [](const Rgb& c) { return c.r > 150 && c.r > c.b + 30; }},
        Screen{"RestaurantResult",
               [](engine::PanelManager& p) {
                 auto opened = p.Open<PanelDaGongCal>(PanelDaGongCalData{}, engine::PanelManager::kCommon);
                 EXPECT_TRUE(opened) << opened.error();
               },
               200, 80, 1080, 640, [](const Rgb& c) { return c.r > 150 && c.r > c.b + 20; }}),
    [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Veltric
