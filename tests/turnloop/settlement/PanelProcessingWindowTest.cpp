#include <gtest/gtest.h>

#include <string>

#include "core/GameSetup.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/state/GameTypeStaue.h"
#include "engine/random/ScriptedRandom.h"
#include "engine/ui/PanelManager.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/turnloop/ScreenshotPixels.h"
#include "tests/core/GameWindowApp.h"
#include "tests/core/TestRoles.h"
#include "turnloop/settlement/PanelProcessing.h"

namespace Veltric {
namespace {

using engine::Rect;
using engine::testing::PixelAt;
using engine::testing::Rgb;
using testing::Near;
using K = FileSaveConstKey;

// Share of a rect's pixels that are dark: glyph strokes on a light row.
double DarkShare(const engine::ImageData& frame, const Rect& r) {
  int dark = 0, total = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x, ++total) {
      Rgb c = PixelAt(frame, x, y);
      if (c.r < 120 && c.g < 110 && c.b < 100) ++dark;
    }
  return total ? static_cast<double>(dark) / total : 0;
}

// The settlement of a term turn in the game's window: the report lines in Chinese, the bar and
// the continue button once every line is shown.
TEST(PanelProcessingWindow, TheFinishedReportShowsItsLinesTheBarAndTheContinueButton) {
  if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display: window test skipped";
  testing::GameWindowApp game;
  ASSERT_TRUE(game.ok()) << game.error();
  engine::App& app = game.app();

  GameManager& gm = GameManager::Instance();
  gm.CurrentRoleId = 1;
  TalentData talent;
  talent.ID = 36;
  talent.values = -10;
  gm.talentList.push_back(talent);
  RoleInfo role = testing::SampleStudent();
  role.CurrentTurn = 1;
  role.CurrentXueQi = 1;
  role.CurrentMonth = 9;
  role.Coins = 1000;
  role.TeZiList = {36};
  role.GameTypeStaues = static_cast<int>(GameTypeStaue::GamIng);
  ToolsUtil::SaveRole(role);
  ToolsUtil::SaveData(K::save_KeyRoleDaiKuanTurn, -5);
  ToolsUtil::SaveData(K::save_KeyRoleHuanKCount, 2);
  ToolsUtil::SaveData(K::save_KeyRoleDaiKuanEveryMoney, 300);
  // The shipped happenings of turn 1: the club fair happens to 苏晓雨, the rest do not.
  std::vector<double> draws;
  for (const ProcessingEventData& row : gm.processingData)
    if (row.eventTurn == 0 || row.eventTurn == 1) draws.push_back(row.eventID == 4 ? 0 : 99);
  draws.push_back(3);
  engine::ScriptedRandom script(draws);

  auto opened = app.Service<engine::PanelManager>().Open<PanelProcessing>(PanelProcessingData{},
                                                                            engine::PanelManager::kCommon);
  ASSERT_TRUE(opened.ok()) << opened.status().message();
  PanelProcessing* panel = opened.value();
  ASSERT_EQ(panel->lines().size(), 3u);
  auto rectOf = [&](const char* path) { return panel->gameObject()->Find(path)->transform().worldRect(); };
  const Rect button = rectOf("GoWhite"), bar = rectOf("Frame/GoBgProcess");
  const Rect firstRow = rectOf("GoScroll/Viewport"), frameRect = rectOf("Frame");

  const auto frame = game.Shoot("settlement", 2.6);
  ASSERT_TRUE(frame);

  auto at = [&](const Rect& r, float fx, float fy) {
    return PixelAt(*frame, static_cast<int>(r.x + r.width * fx), static_cast<int>(r.y + r.height * fy));
  };
  // The orange continue button and the cream frame around the report.
  EXPECT_TRUE(Near(at(button, 0.08f, 0.5f), {0xF0, 0xA0, 0x40})) << "the continue button shows";
  EXPECT_TRUE(Near(at(frameRect, 0.02f, 0.5f), {0xFF, 0xF6, 0xE5}));
  // Two of three lines came before the newest: the bar is two thirds orange.
  EXPECT_TRUE(Near(at(bar, 0.3f, 0.5f), {0xF0, 0xA0, 0x40}));
  EXPECT_FALSE(Near(at(bar, 0.9f, 0.5f), {0xF0, 0xA0, 0x40}));
  // The report rows carry dark Chinese glyphs.
  const Rect rows{firstRow.x, firstRow.y, firstRow.width, firstRow.height};
  const double dark = DarkShare(*frame, rows);
  EXPECT_GT(dark, 0.005) << dark;
  EXPECT_LT(dark, 0.3) << dark;
}

}  // namespace
}  // namespace Veltric
