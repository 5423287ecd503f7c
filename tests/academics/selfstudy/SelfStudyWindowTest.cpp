#include <gtest/gtest.h>

#include <string>

#include "academics/courses/CourseCommit.h"
#include "academics/selfstudy/PanelSelfStudy.h"
#include "core/GameSetup.h"
#include "core/rules/ToolsUtil.h"
#include "engine/app/App.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelManager.h"
#include "tests/core/GameWindowApp.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace Veltric {
namespace {

using engine::testing::PixelAt;
using engine::testing::Rgb;

// The self-study in play in the game's window: the background, the wheels and the falling items
// are drawn from their pictures. The frame is kept as screenshots/selfstudy_in_play.png.
TEST(SelfStudyWindowTest, TheGameInPlayShowsItsPictures) {
  if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display (DISPLAY unset and no Xvfb): window test skipped";
  testing::GameWindowApp game;
  ASSERT_TRUE(game.ok()) << game.error();
  engine::App& app = game.app();
  GameManager::Instance().CurrentRoleId = 1;
  RoleInfo role;
  role.CurrentTurn = 5;
  role.KnowLedge = role.Logic = role.Expression = role.Memorization = role.Emotion = 300;
  ToolsUtil::SaveRole(role);
  CourseCommit::Commit(*ToolsUtil::GetCourseDataById(116), *ToolsUtil::GetCourseDataById(106),
                       *ToolsUtil::GetCourseDataById(111));
  auto opened = app.Service<engine::PanelManager>().Open<PanelSelfStudy>(PanelSelfStudyData{}, engine::PanelManager::kCommon);
  ASSERT_TRUE(opened) << opened.error();
  app.Service<engine::EventSystem>().KeyPress(engine::Key::Space);  // continue: the run starts 3.5 s later

  engine::Rect wheel{};
  size_t falling = 0;
  app.AddExitHook([&] {
    wheel = app.scene().Find("UIRoot/Common/PanelSelfStudy/Wheels/Wheel2/TransCircle22")->transform().worldRect();
    engine::GameObject* content = app.scene().Find("UIRoot/Common/PanelSelfStudy/TransConten");
    for (size_t i = 0; i < content->childCount(); ++i) falling += content->child(i)->activeSelf();
  });
  const auto frame = game.Shoot("selfstudy_in_play", 6.0);
  ASSERT_TRUE(frame);
  EXPECT_GE(falling, 3u) << "items fall in every lane";

  // The colour wheel shows its palette sectors: blue, green and red pixels inside its rect.
  int blue = 0, green = 0, red = 0;
  for (int y = static_cast<int>(wheel.y); y < static_cast<int>(wheel.y + wheel.height); ++y)
    for (int x = static_cast<int>(wheel.x); x < static_cast<int>(wheel.x + wheel.width); ++x) {
      if (x < 0 || y < 0 || x >= frame->width || y >= frame->height) continue;
      const Rgb c = PixelAt(*frame, x, y);
      blue += c.b > 150 && c.r < 100;
      green += c.g > 150 && c.r < 140 && c.b < 160;
      red += c.r > 200 && c.g < 140 && c.b < 120;
    }
  EXPECT_GT(blue, 50);
  EXPECT_GT(green, 50);
  EXPECT_GT(red, 50);
}

}  // namespace
}  // namespace Veltric
