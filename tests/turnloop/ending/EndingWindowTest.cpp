/*
 * Draws the graduation report and the gallery in a real window and checks the pixels of the
 * picture. Shoot prepares one save for both screens, opens the screen asked for, notes where the
 * named objects lie and returns the frame. The tests then sample that frame at fractions of those
 * rects, or measure how much of a rect is ink or red.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "core/state/GameManager.h"
#include "core/ui/CamerShake.h"
#include "core/ui/ScreenDirectory.h"
#include "engine/ui/PanelManager.h"
#include "engine/ui/UiRoot.h"
#include "tests/core/GameWindowApp.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/turnloop/ScreenshotPixels.h"
#include "academics/finalexam/FinalTestScore.h"
#include "turnloop/dialogue/FinnalSpeEvent.h"
#include "turnloop/ending/PanelTuJian.h"
#include "turnloop/story/MonoGloalEventHandle.h"

namespace Veltric {
namespace {

using engine::Rect;
using testing::At;
using testing::Near;
using testing::Rgb;
using K = FileSaveConstKey;

// Share of a rect's pixels that are dark ink on the report's light paper.
double InkShare(const engine::ImageData& frame, const Rect& r) {
  int ink = 0, total = 0;
  // Both edges are cut to whole pixels: x 10.6 with width 5 covers columns 10 to 14. The total
  // grows in the inner loop's step, once for each pixel.
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x, ++total) {
      const Rgb c = engine::testing::PixelAt(frame, x, y);
      // The paper (251, 243, 223) and the button red (200, 50, 43) both fail the red limit of 150,
      // so neither counts as ink.
      if (c.r < 150 && c.g < 120 && c.b < 100) ++ink;
    }
  // A rect without area gives 0 instead of dividing zero by zero, and so fails the "greater than"
  // checks.
  return total ? static_cast<double>(ink) / total : 0;
}

// Share of a rect's pixels in the report's red (university name, verdict, points).
double RedShare(const engine::ImageData& frame, const Rect& r) {
  int red = 0, total = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x, ++total) {
      const Rgb c = engine::testing::PixelAt(frame, x, y);
      // The range overlaps with ink between 131 and 149: a dark red such as (140, 50, 50) counts
      // in both shares.
      if (c.r > 130 && c.g < 90 && c.b < 90) ++red;
    }
  return total ? static_cast<double>(red) / total : 0;
}

// Opens a screen in the game's window and takes a picture after two seconds, kept as
// screenshots/<name>.png for a person to look at.
class EndingWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so Shoot never tries to open a window
    // without a display.
    if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display: window test skipped";
  }

  // Fills rects with the screen position of each path and returns nothing when the game or the
  // screen does not open. ASSERT needs a void function, hence EXPECT followed by an explicit
  // return.
  std::optional<engine::ImageData> Shoot(const char* layout, const char* name, const std::vector<std::string>& paths,
                                         std::map<std::string, Rect>& rects) {
    // The game lives only for this call; the frame and the rects are values, so the tests can use
    // them after it is gone.
    testing::GameWindowApp game;
    EXPECT_TRUE(game.ok()) << game.error();
    if (!game.ok()) return std::nullopt;
    engine::App& app = game.app();
    app.scene().Create("StartGame")->AddComponent<MonoGloalEventHandle>();
    app.Service<engine::UiRoot>().common()->AddComponent<CamerShake>();
    GameManager::Instance().CurrentRoleId = 1;
    RoleInfo role;
    role.FirstName = "林";
    role.LastName = "小满";
    role.UniversityName = "星河";
    role.XueYuan = "计算机";
    role.roleHead = "c_0";
    role.ShuChong = 36;
    role.CurrentTurn = 92;
    role.allCoursePro = {CoursePro{.CourseId = 301}, CoursePro{.CourseId = 203}};
    ToolsUtil::SaveRole(role);
    ToolsUtil::SaveData(K::save_keyAllFinalTestScore, std::vector<FinalTestScore>{{.scores = 530}, {.scores = 480}, {.scores = 300}});
    ToolsUtil::SaveData(K::save_keyFinalSpeTask, std::vector<FinnalSpeEvent>{{.CurrentTurn = 18, .switchOpenId = 14070}});
    // These lists decide the gallery's cards: 80004 is unlocked but not in the award list, so it
    // carries the red dot, while 80002 is in neither and stays locked. Three unlocked ids also set
    // the progress bar.
    ToolsUtil::SaveCommon(K::save_keyCommonAllLockEnd, std::vector<int>{80004, 81002, 80010});
    ToolsUtil::SaveCommon(K::save_keyCommonEndAward, std::vector<int>{80010});
    const engine::Status opened = ScreenDirectory::Get().OpenScreen(layout);
    EXPECT_TRUE(opened.ok()) << opened.message();
    if (!opened.ok()) return std::nullopt;
    // The rects are read before the picture is taken, so the layout has to be current by now.
    app.Service<engine::UiRoot>().Rebuild();
    for (const std::string& p : paths) {
      engine::GameObject* o = app.scene().Find(p);
      EXPECT_NE(o, nullptr) << p;
      // A missing object fails the test but the loop goes on, so one run names every missing path.
      // Its key stays out of the map.
      if (o) rects[p] = o->transform().worldRect();
    }
    // The two seconds pass after the rects were read; an object that moves in that time would be
    // sampled at its old place.
    return game.Shoot(name, 2.0);
  }
};

TEST_F(EndingWindow, TheGraduationReportShowsTheGraduateOnItsCertificate) {
  const std::string paper = "UIRoot/Common/PanelFinalCal/Paper";
  std::map<std::string, Rect> r;
  // Each path sampled below has to be listed here, because r[...] quietly adds a default rect for
  // an unknown key. The seal is listed only to check that it exists.
  const auto frame = Shoot(PanelConf::PanelFinalCal, "ending_report",
                           {paper, paper + "/TxtUniversity", paper + "/TxtBYDetail", paper + "/TxtScore", paper + "/HeadFrame/SprHead",
                            paper + "/BtnEnd", paper + "/Seal", paper + "/Scorll"},
                           r);
  ASSERT_TRUE(frame);
  // The cream paper, the summary in dark ink, the red university name and verdict.
  EXPECT_TRUE(Near(At(*frame, r[paper], 0.5f, 0.5f), {0xFB, 0xF3, 0xDF}, 24));
  const double ink = InkShare(*frame, r[paper + "/TxtBYDetail"]);
  // The lower bound shows that text was drawn, the upper one that the rect is not simply a dark
  // block.
  EXPECT_GT(ink, 0.01) << ink;
  EXPECT_LT(ink, 0.5) << ink;
  EXPECT_GT(RedShare(*frame, r[paper + "/TxtUniversity"]), 0.01);
  EXPECT_GT(RedShare(*frame, r[paper + "/TxtScore"]), 0.01);
  // A much lower bound than for the two red labels, since the points are only a small part of a
  // text that is otherwise dark.
  EXPECT_GT(RedShare(*frame, r[paper + "/TxtBYDetail"]), 0.002) << "the points in red";
  // The head picture is drawn, not the paper behind it; the end button is red.
  EXPECT_FALSE(Near(At(*frame, r[paper + "/HeadFrame/SprHead"], 0.5f, 0.5f), {0xFB, 0xF3, 0xDF}, 24));
  EXPECT_TRUE(Near(At(*frame, r[paper + "/BtnEnd"], 0.1f, 0.5f), {0xC8, 0x32, 0x2B}, 24));
  EXPECT_GT(InkShare(*frame, r[paper + "/Scorll"]), 0.005) << "the timeline's first lines";
}

TEST_F(EndingWindow, TheGalleryShowsCardsMarksLocksAndTheBar) {
  const std::string g = "UIRoot/Common/PanelTuJian";
  std::map<std::string, Rect> r;
  // Cards are named by their ending's id, so a card is found without knowing its place in the
  // grid.
  const std::string cards = g + "/GoScroll/Viewport/TransContent/";
  const auto frame = Shoot(PanelConf::PanelTuJian, "ending_gallery",
                           {g, g + "/Progress/SprFill", g + "/Detail/TxtEndDetail", g + "/BtnClose", cards + "Item80004/GoRedPoint",
                            cards + "Item80004/SprItemShiYe", cards + "Item80004", cards + "Item80002"},
                           r);
  ASSERT_TRUE(frame);
  const Rect screen = r[g];
  // A flat fill would give the same colour at both heights; the two samples have to differ by more
  // than the tolerance of 8.
  EXPECT_FALSE(Near(At(*frame, screen, 0.5f, 0.1f), At(*frame, screen, 0.5f, 0.9f), 8)) << "the dusk backdrop";
  const Rect bar = r[g + "/Progress/SprFill"];
  // 3 / 24 is 0.125, so the sample at 0.05 lies in the filled part and the one at 0.95 in the
  // empty part.
  EXPECT_FALSE(Near(At(*frame, bar, 0.05f, 0.5f), At(*frame, bar, 0.95f, 0.5f), 20)) << "filled to 3 of 24";
  // No card has been tapped, so the text has to be there as soon as the gallery opens.
  EXPECT_GT(InkShare(*frame, r[g + "/Detail/TxtEndDetail"]), 0.01) << "the first ending's intro";
  EXPECT_TRUE(Near(At(*frame, r[g + "/BtnClose"], 0.1f, 0.5f), {0xC8, 0x32, 0x2B}, 24));
  // An unlocked, unclaimed career ending: light face, blue mark, red dot; a locked one is veiled.
  EXPECT_TRUE(Near(At(*frame, r[cards + "Item80004/GoRedPoint"], 0.5f, 0.5f), {0xE5, 0x39, 0x35}, 24));
  EXPECT_TRUE(Near(At(*frame, r[cards + "Item80004/SprItemShiYe"], 0.1f, 0.5f), {0x3C, 0x6E, 0x9A}, 24));
  EXPECT_TRUE(Near(At(*frame, r[cards + "Item80004"], 0.1f, 0.3f), {0xFF, 0xF8, 0xEC}, 24));
  // Same point as on the unlocked card, so only the card's state can explain a difference. In a
  // negative check the wider tolerance is the stricter one: a faint veil within 40 of the light
  // face would fail.
  EXPECT_FALSE(Near(At(*frame, r[cards + "Item80002"], 0.1f, 0.3f), {0xFF, 0xF8, 0xEC}, 40));
}

}  // namespace
}  // namespace Veltric
