#include <gtest/gtest.h>

#include <map>
#include <string>

#include "academics/finalexam/PanelFinalTest.h"
#include "academics/minigame/LittleGameButtle.h"
#include "core/GameSetup.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/GameManager.h"
#include "engine/random/Random.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PanelManager.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/core/GameWindowApp.h"
#include "tests/core/TestRoles.h"
#include "tests/turnloop/ScreenshotPixels.h"

namespace Veltric {
namespace {

using engine::Rect;
using engine::testing::PixelAt;
using engine::testing::Rgb;
using testing::At;
using testing::LitShare;
using testing::Near;

// The game's window during the final exam: the exam hall, targets of the kinds' colours
// crossing the play area under fire, the launcher with its gauge, the score bar and the skills.
TEST(FinalExamWindow, TheShootingGameInPlayShowsTargetsPencilsAndTheScoreBar) {
  if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display: window test skipped";
  testing::GameWindowApp game;
  ASSERT_TRUE(game.ok()) << game.error();
  engine::App& app = game.app();
  engine::Random::Seed(11);

  GameManager& gm = GameManager::Instance();
  gm.CurrentRoleId = 1;
  RoleInfo role = testing::SampleStudent();
  role.CurrentTurn = 20;
  role.KnowLedge = role.Logic = role.Memorization = role.Expression = role.Emotion = 400;
  role.TeZiList = {33, 35, 30};
  role.CurrentCourse = {{gm.courseElectiveData[0].ID, 640, 0, 0}, {gm.courseElectiveData[1].ID, 300, 0, 0},
                        {gm.courseElectiveData[2].ID, 200, 0, 0}};
  ToolsUtil::SaveRole(role);
  auto opened = app.Service<engine::PanelManager>().Open<PanelFinalTest>(PanelFinalTestData{}, engine::PanelManager::kCommon);
  ASSERT_TRUE(opened) << opened.status().message();
  engine::GameObject* exam = (*opened)->gameObject();
  std::map<std::string, Rect> rects;
  for (const char* path : {"mask", "ScoreBar/TxtPro", "Play/Lane", "Play/YuanPan", "skill/Skill1/Text"})
    rects[path] = exam->Find(path)->transform().worldRect();

  // The player continues from the pause overlay, then holds the fire button on the play area
  // while turning the launcher a little to the left.
  auto& events = app.Service<engine::EventSystem>();
  events.KeyPress(engine::Key::Enter);
  const Rect area = rects.at("mask");
  app.timers().Delay(3.7, [&] {
    events.KeyPress(engine::Key::Left);
    events.PointerDown(0, {area.x + area.width * 0.3f, area.y + area.height * 0.5f});
  });

  const auto frame = game.Shoot("final_exam", 7.5);
  ASSERT_TRUE(frame);

  // The hall picture behind the play area is not a flat colour.
  EXPECT_FALSE(Near(At(*frame, area, 0.5f, 0.9f), At(*frame, area, 0.5f, 0.2f), 4));
  // Targets in the kinds' colours are on screen (the shapes are tinted by the piece palette).
  int tinted = 0;
  const Rect lane = rects.at("Play/Lane");
  for (int y = static_cast<int>(lane.y); y < static_cast<int>(lane.y + lane.height); y += 2)
    for (int x = static_cast<int>(lane.x); x < static_cast<int>(lane.x + lane.width); x += 2) {
      const Rgb c = PixelAt(*frame, x, y);
      for (const Color32& p : LittleGameButtle::colorList)
        if (Near(c, {p.r * 240 / 255, p.g * 240 / 255, p.b * 240 / 255}, 22)) {
          ++tinted;
          break;
        }
    }
  EXPECT_GT(tinted, 150) << "coloured targets in the play area";
  // The score bar and a skill name are written in white and dark letters.
  EXPECT_GT(LitShare(*frame, rects.at("ScoreBar/TxtPro")), 0.02);
  EXPECT_FALSE(Near(At(*frame, rects.at("Play/YuanPan"), 0.5f, 0.5f), At(*frame, area, 0.05f, 0.5f), 6)) << "the launcher";
}

}  // namespace
}  // namespace Veltric
