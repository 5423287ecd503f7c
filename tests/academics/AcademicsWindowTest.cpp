/*
 * Opens academic panels in a real game window, captures a frame for each and counts pixels to show
 * that the pictures were drawn. A Screen entry supplies a name, the role state it needs and a
 * function that opens the panel and hands back the scene path of a course icon. The test body
 * prepares the save, calls that function, shoots the frame and scans the icon's rectangle. An
 * entry without an icon path passes once its panel has opened and a frame came back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>

#include "academics/courses/PanelSelectCourse.h"
#include "academics/lessons/PanelClass.h"
#include "academics/lessons/PanelClassEnd.h"
#include "academics/lessons/PanelTaoKe.h"
#include "academics/ranking/PanelMidRank.h"
#include "academics/timetable/PanelKeChengBiao.h"
#include "academics/courses/CourseCommit.h"
#include "core/GameSetup.h"
#include "core/rules/ToolsUtil.h"
#include "engine/app/App.h"
#include "engine/ui/PanelManager.h"
#include "tests/core/GameWindowApp.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace Veltric {
namespace {

using engine::testing::PixelAt;
using engine::testing::Rgb;

struct Screen {
  const char* name;
  bool chosen;  // the role has chosen its courses
  // Opens the screen; returns the path of a course icon, or empty.
  std::function<std::string(engine::PanelManager&)> open;
};

// GoogleTest finds this overload by argument lookup and prints the screen's name in its messages
// instead of raw bytes.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

// Writes to the save store of the current app, so the app must exist first. The role is saved
// before the early return, because the selection screen needs a role too, one without courses.
void PrepareRole(bool chosen) {
  GameManager::Instance().CurrentRoleId = 1;
  RoleInfo role;
  role.UniversityName = "星海";
  role.XueYuan = "计算机";
  role.XueYuanId = 3;
  role.CurrentTurn = 2;
  role.CurrentMonth = 9;
  role.KnowLedge = role.Logic = 80;
  role.Expression = role.Memorization = role.Emotion = 50;
  ToolsUtil::SaveRole(role);
  if (!chosen) return;
  // Commit takes no role and updates the saved one, so it has to follow SaveRole; the other way
  // round the save would overwrite the chosen courses.
  CourseCommit::Commit(*ToolsUtil::GetCourseDataById(116), *ToolsUtil::GetCourseDataById(106),
                       *ToolsUtil::GetCourseDataById(111));
  ToolsUtil::SaveData("save_keyCurrentLesson", 5);
}

// The academic screens in the game's window: Chinese text and the generated pictures show.
// The frames are kept as screenshots/<screen>.png for a look.
class AcademicsWindowTest : public ::testing::TestWithParam<Screen> {};

TEST_P(AcademicsWindowTest, ShowsTextAndPictures) {
  // The skip comes before the window app is built, so a machine without a display reports a skip
  // and not a failure.
  if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display (DISPLAY unset and no Xvfb): window test skipped";
  const Screen& screen = GetParam();
  testing::GameWindowApp game;
  ASSERT_TRUE(game.ok()) << game.error();
  engine::App& app = game.app();
  PrepareRole(screen.chosen);
  const std::string iconPath = screen.open(app.Service<engine::PanelManager>());

  engine::Rect icon{};
  // The rectangle is read as the app exits, when the panel has been laid out and is still in the
  // scene. The hook writes to a local by reference, and the pixel loop below relies on it having
  // run by the time Shoot returns.
  app.AddExitHook([&] {
    if (!iconPath.empty()) icon = app.scene().Find(iconPath)->transform().worldRect();
  });
  const auto frame = game.Shoot(screen.name, 1.0);
  ASSERT_TRUE(frame);

  if (iconPath.empty()) return;
  // The course icon is drawn from its picture: its white motif and its coloured ground both show.
  int white = 0, coloured = 0;
  for (int y = static_cast<int>(icon.y); y < static_cast<int>(icon.y + icon.height); ++y)
    for (int x = static_cast<int>(icon.x); x < static_cast<int>(icon.x + icon.width); ++x) {
      if (x < 0 || y < 0 || x >= frame->width || y >= frame->height) continue;
      const Rgb c = PixelAt(*frame, x, y);
      white += c.r > 245 && c.g > 245 && c.b > 245;
      // Red and blue must differ by more than 60: a ground of 200, 120, 90 gives 110 and counts,
      // while grey or white gives 0.
      coloured += std::abs(int(c.r) - int(c.b)) > 60;
    }
  EXPECT_GT(white, 20) << screen.name;
  EXPECT_GT(coloured, 20) << screen.name;
}

// The last argument names the test instances, so the screen names must be unique and made of
// letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Screens, AcademicsWindowTest,
    ::testing::Values(
        Screen{"CourseSelection", false,
               [](engine::PanelManager& p) {
                 auto opened = p.Open<PanelSelectCourse>(PanelSelectCourseData{}, engine::PanelManager::kCommon);
                 EXPECT_TRUE(opened) << opened.error();
                 return std::string("UIRoot/Common/PanelSelectCourse/Card/SprCIcon");
               }},
        Screen{"Lesson", true,
               [](engine::PanelManager& p) {
                 const CourseElectiveData* c = ToolsUtil::GetCourseDataById(116);
                 auto opened = p.Open<PanelClass>(PanelClassData{1, c->CourseName, c, c->courseConversation},
                                                engine::PanelManager::kCommon);
                 EXPECT_TRUE(opened) << opened.error();
                 p.CloseByPath(PanelConf::PanelToast);  // the lesson's opening toast would dim it
                 return std::string("UIRoot/Common/PanelClass/Board/CourseIcon");
               }},
        Screen{"Timetable", true,
               [](engine::PanelManager& p) {
                 auto opened = p.Open<PanelKeChengBiao>(PanelKeChengBiaoData{}, engine::PanelManager::kCommon);
                 EXPECT_TRUE(opened) << opened.error();
                 return std::string();  // cells of text only
               }},
        Screen{"Skip", true,
               [](engine::PanelManager& p) {
                 const CourseElectiveData* c = ToolsUtil::GetCourseDataById(116);
                 EXPECT_TRUE(p.Open<PanelClass>(PanelClassData{2, c->CourseName, c, {}}, engine::PanelManager::kCommon));
                 p.CloseByPath(PanelConf::PanelToast);
                 auto opened = p.Open<PanelTaoKe>(PanelTaoKeData{"真的要翘掉后两节课?", 2}, engine::PanelManager::kCommon);
                 EXPECT_TRUE(opened) << opened.error();
                 return std::string();
               }},
        Screen{"LessonResult", true,
               [](engine::PanelManager& p) {
                 // The panel data carries the address of this row, so the copy is static: a plain
                 // local would be gone when the frames run after the lambda returns. It is filled
                 // on the first call, which needs the tables loaded.
                 static const ClassBehaviourData attentive = GameManager::Instance().classBehaviorLits[0];
                 auto opened = p.Open<PanelClassEnd>(PanelClassEndData{true, &attentive, ToolsUtil::GetCourseDataById(116), 1},
                                                     engine::PanelManager::kCommon);
                 EXPECT_TRUE(opened) << opened.error();
                 return std::string();  // numbers only
               }},
        Screen{"MidRank", true,
               [](engine::PanelManager& p) {
                 auto opened = p.Open<PanelMidRank>(PanelMidRankData{}, engine::PanelManager::kCommon);
                 EXPECT_TRUE(opened) << opened.error();
                 return std::string("UIRoot/Common/PanelMidRank/Frame/Course1");
               }}),
    [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Veltric
