/*
 * Renders the sheet and the wheel in a real window and compares pixels, which catches icons that
 * are missing although the panel's state is right. Shoot sets up the role, opens the panel,
 * measures the requested objects and takes the picture; the tests then sample points relative to
 * those rectangles. Without a display the tests are skipped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>
#include <map>
#include <string>

#include "campus/daily/PanelLucky.h"
#include "campus/person/PanelPerson.h"
#include "core/GameSetup.h"
#include "core/rules/ToolsUtil.h"
#include "core/state/GameManager.h"
#include "engine/ui/PanelManager.h"
#include "tests/engine/render/RenderTestSupport.h"
#include "tests/core/GameWindowApp.h"
#include "tests/core/TestRoles.h"
#include "tests/turnloop/ScreenshotPixels.h"

namespace Veltric {
namespace {

using engine::Rect;
using testing::At;
using testing::Near;

// The type is given by the caller and no table is consulted, so name and icon stay at their
// defaults.
ItemData_SO Piece(int id, int type) {
  ItemData_SO p;
  p.itemId = id;
  p.itemCount = 1;
  p.itemType = static_cast<BagItemType>(type);
  return p;
}

// Opens panel P in the game's window, lets `prepare` act on it, and takes a picture after a second
// and a half, kept as screenshots/<name>.png; returns the frame and the rects of `paths` (taken
// before quitting).
template <class P>
void Shoot(const std::string& name, const std::function<void(P&)>& prepare, const std::vector<std::string>& paths,
           std::map<std::string, Rect>& rects, std::optional<engine::ImageData>& frame) {
  // The window lives only as long as this function, so the rectangles and the frame are handed out
  // through the reference parameters. Returning void is also what allows the ASSERT macros here.
  testing::GameWindowApp game;
  ASSERT_TRUE(game.ok()) << game.error();
  engine::App& app = game.app();
  // The slot is chosen before SaveRole, which stores the role for the slot in play.
  GameManager::Instance().CurrentRoleId = 1;
  RoleInfo role = testing::SampleStudent();
  role.BirtyMonth = 5;
  role.BirtyDay = 20;
  role.KnowLedge = 250;
  role.Logic = 120;
  role.Emotion = 400;
  role.Expression = 90;
  role.Memorization = 600;
  role.Coins = 2000;
  // Pairs of item id and type for slots 0 to 9. Slot 40 is not touched, since the bag test uses it
  // as its picture of an empty slot.
  const int items[][2] = {{20, 2}, {21, 3}, {10, 1}, {30, 1}, {85, 0}, {53, 1}, {22, 4}, {31, 1}, {50, 0}, {86, 1}};
  for (size_t i = 0; i < std::size(items); ++i) role.BagDataList[i] = Piece(items[i][0], items[i][1]);
  role.equpiList[0] = Piece(3, 2);
  role.equpiList[2] = Piece(87, 4);
  ToolsUtil::SaveRole(role);
  auto opened = app.Service<engine::PanelManager>().Open<P>(std::any{}, engine::PanelManager::kCommon);
  ASSERT_TRUE(opened) << opened.status().message();
  prepare(**opened);

  // Paths are relative to the panel and must exist, because the result of Find is used at once.
  // The rectangles are measured before the 1.5 seconds pass, so the sampled objects must not move
  // in that time.
  for (const std::string& path : paths) rects[path] = (*opened)->gameObject()->Find(path)->transform().worldRect();
  frame = game.Shoot(name, 1.5);
  ASSERT_TRUE(frame);
}

TEST(PersonWindow, TheSheetsBagShowsItemsAndWornGear) {
  if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display: window test skipped";
  std::map<std::string, Rect> rects;
  std::optional<engine::ImageData> frame;
  Shoot<PanelPerson>("person_sheet", [](PanelPerson& p) { p.SetStyle(PanelPersonType::Bag); },
                     {"Frame/Panel2/BagView/Slot0", "Frame/Panel2/BagView/Slot40", "Frame/GoTopBag/Equip0"}, rects, frame);
  // A failed ASSERT in Shoot leaves only Shoot, so the test has to stop by itself when there is no
  // picture.
  if (!frame) return;
  const Rect filled = rects.at("Frame/Panel2/BagView/Slot0"), empty = rects.at("Frame/Panel2/BagView/Slot40");
  // Both samples lie at the same relative point of their slots, so a clear difference in colour
  // comes from the icon and not from the slot's background.
  EXPECT_FALSE(Near(At(*frame, filled, 0.5f, 0.55f), At(*frame, empty, 0.5f, 0.55f), 6)) << "the shirt's icon is drawn";
  EXPECT_FALSE(Near(At(*frame, rects.at("Frame/GoTopBag/Equip0"), 0.5f, 0.55f), At(*frame, empty, 0.5f, 0.55f), 6))
      << "the worn shirt is drawn";
}

TEST(PersonWindow, TheWheelShowsItsPrizes) {
  if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display: window test skipped";
  std::map<std::string, Rect> rects;
  std::optional<engine::ImageData> frame;
  Shoot<PanelLucky>("lucky_wheel", [](PanelLucky&) {}, {"Frame/lunPan", "Frame/lunPan/item1", "Frame/BtnGet"}, rects, frame);
  if (!frame) return;
  const Rect wheel = rects.at("Frame/lunPan");
  EXPECT_FALSE(Near(At(*frame, rects.at("Frame/lunPan/item1"), 0.5f, 0.5f), At(*frame, wheel, 0.5f, 0.75f), 6)) << "a prize icon";
  // Sampled a tenth of the width in from the left edge, with a wide tolerance of 30 around the
  // colour (208, 96, 74).
  EXPECT_TRUE(Near(At(*frame, rects.at("Frame/BtnGet"), 0.1f, 0.5f), {0xD0, 0x60, 0x4A}, 30)) << "the free-spin button";
}

}  // namespace
}  // namespace Veltric
