#include <gtest/gtest.h>

#include <string>

#include "academics/thesis/PanelZiXiRoom.h"
#include "academics/thesis/ThesisMaterialRecords.h"
#include "core/GameSetup.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/FileSaveConstKey.h"
#include "engine/app/App.h"
#include "engine/ui/PanelManager.h"
#include "tests/core/GameWindowApp.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace Veltric {
namespace {

using K = FileSaveConstKey;
using engine::testing::PixelAt;
using engine::testing::Rgb;

MatChaLunData Material(int id, int type) {
  const PaperData* row = ToolsUtil::GetPaperDataById(id);
  MatChaLunData m;
  m.id = id;
  m.name = row->name;
  m.level = row->level;
  m.rate = row->rateLow;
  m.MaxRate = row->rateHigh;
  m.type = type;
  return m;
}

// The study room in the game's window: the list of material balls in their group colours, a
// merge slot filled, and the writing tab's bars. The frame is kept as screenshots/study_room.png.
TEST(StudyRoomWindowTest, ShowsMaterialsAndPictures) {
  if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display (DISPLAY unset and no Xvfb): window test skipped";
  testing::GameWindowApp game;
  ASSERT_TRUE(game.ok()) << game.error();
  engine::App& app = game.app();

  GameManager::Instance().CurrentRoleId = 1;
  RoleInfo role;
  role.CurrentXueQi = 4;
  role.CurrentTurn = 76;
  role.Memorization = role.KnowLedge = role.Logic = role.Emotion = role.Expression = 500;
  ToolsUtil::SaveRole(role);
  std::vector<MatChaLunData> store;
  for (int id : {6, 11, 17, 22, 28, 34, 40, 2, 9}) store.push_back(Material(id, id % 3));
  ToolsUtil::SaveData(K::save_keyLibaryData, store);
  std::vector<std::optional<MatChaLunData>> merge = {Material(4, 0), std::nullopt, Material(23, 1)};
  ToolsUtil::SaveData(K::save_keyLunWenDataZhengLI, merge);
  auto opened = app.Service<engine::PanelManager>().Open<PanelZiXiRoom>(PanelZiXiRoomData{}, engine::PanelManager::kCommon);
  ASSERT_TRUE(opened) << opened.error();

  const std::string root = "UIRoot/Common/PanelZiXiRoom/Frame/";
  engine::Rect ball{}, slot{};
  app.AddExitHook([&] {
    ball = app.scene().Find(root + "Store/bottomNode/GoDefault")->transform().worldRect();
    slot = app.scene().Find(root + "GoZiLiao/Merge1/Circle1")->transform().worldRect();
  });
  const auto frame = game.Shoot("study_room", 1.0);
  ASSERT_TRUE(frame);

  // Each ball shows its group's colour from the ball picture: the purple of emotion (row 0, id 6)
  // in the detail, the same in merge slot 1 (id 4).
  auto purple = [&frame](const engine::Rect& r) {
    int n = 0;
    for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
      for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x) {
        if (x < 0 || y < 0 || x >= frame->width || y >= frame->height) continue;
        const Rgb c = PixelAt(*frame, x, y);
        n += c.b > c.g + 50 && c.r > c.g + 20;
      }
    return n;
  };
  EXPECT_GT(purple(ball), 100);
  EXPECT_GT(purple(slot), 100);
}

}  // namespace
}  // namespace Veltric
