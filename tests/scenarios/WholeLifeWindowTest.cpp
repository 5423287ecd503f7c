// A whole life in the game's window, drawn only at five moments: the hub in year one, an exam in
// play, the graduation report, an ending and the title screen after it. The pictures stay in
// screenshots/whole_life_*.png under the test's working folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "academics/finalexam/PanelFinalTest.h"
#include "core/rules/ToolsUtil.h"
#include "turnloop/dialogue/PanelTalk.h"
#include "engine/render/WindowService.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/scenarios/ScriptedLife.h"

namespace Veltric::testing {
namespace {

namespace fs = std::filesystem;

struct Moment {
  std::string name;
  std::function<bool(const std::string& screen)> now;  // true when the picture is to be taken
  double settle = 0;  // game seconds let pass first (the hub's bar slides in)
  bool taken = false;
};

// Enough distinct colours that the picture is a drawn screen, not a block.
size_t Colours(const fs::path& png) {
  auto frame = engine::testing::ReadPngFile(png);
  return frame ? engine::testing::DistinctColours(*frame) : 0;
}

TEST(WholeLifeWindowTest, FivePicturesAlongALife) {
  if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display (DISPLAY unset and no Xvfb): window test skipped";
  engine::testing::UseSoftwareGl();
  ScriptedLife life(/*window=*/true);
  auto& window = life.h.app().Service<engine::WindowService>();
  std::string error;
  ASSERT_TRUE(window.Open({"大学生活", 1280, 720}, error)) << error;
  window.SetDrawing(false);

  auto& panels = life.panels();
  int examSteps = 0, endingSteps = 0;
  bool reported = false;
  std::vector<Moment> moments = {
      {"hub_year_one", [](const std::string& s) { return s == "Common/PanelLobby" && ToolsUtil::LoadRole().CurrentTurn == 3; },
       1.0},
      {"exam", [&](const std::string& s) {
         auto* exam = panels.Get<PanelFinalTest>();
         return s == "Common/PanelFinalTest" && exam && exam->gameStart && ++examSteps == 40;
       }},
      {"graduation_report", [&](const std::string& s) {
         // Once its timeline has run and its end button shows.
         reported = reported || s == "Common/PanelFinalCal";
         return s == "Common/PanelFinalCal" && life.ui.IsActive("UIRoot/Common/PanelFinalCal/Paper/BtnEnd");
       }},
      {"ending", [&](const std::string& s) {
         // A line of the ending's dialogue, typed out in full.
         auto* talk = panels.Get<PanelTalk>();
         return reported && s == "Common/PanelTalk" && talk && !talk->hidden() && !talk->typing() &&
                life.ui.IsActive("UIRoot/Common/PanelTalk/GoContent/Box/CurrText") && ++endingSteps == 2;
       }},
      {"title", [](const std::string& s) { return s == "Common/PanelLogin"; }},
  };
  fs::create_directories("screenshots");
  life.player.beforeEach = [&](const std::string& screen) {
    for (Moment& m : moments) {
      if (m.taken || !m.now(screen)) continue;
      m.taken = true;
      life.h.RunFor(m.settle);
      window.SetDrawing(true);
      window.ScreenshotNextFrame((fs::path("screenshots") / ("whole_life_" + m.name + ".png")).string());
      life.h.Step();
      window.SetDrawing(false);
      EXPECT_EQ(window.screenshotResult().value_or("not taken"), "") << m.name;
    }
  };
  ASSERT_TRUE(life.PlayToTheGallery()) << life.player.why();
  for (const Moment& m : moments) {
    EXPECT_TRUE(m.taken) << m.name;
    if (m.taken) {
      EXPECT_GT(Colours(fs::path("screenshots") / ("whole_life_" + m.name + ".png")), 40u) << m.name << " looks flat";
    }
  }
}

}  // namespace
}  // namespace Veltric::testing
