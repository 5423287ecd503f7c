#include <gtest/gtest.h>

#include "core/rules/ToolsUtil.h"
#include "engine/app/App.h"
#include "tests/core/GameWindowApp.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace Veltric {
namespace {

using engine::testing::PixelAt;
using engine::testing::Rgb;

// Pixels of the rect (window pixels, origin bottom-left) that pass the test.
template <class Pred>
int Count(const engine::ImageData& frame, engine::Rect r, Pred pred) {
  int n = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
      if (x >= 0 && y >= 0 && x < frame.width && y < frame.height && pred(PixelAt(frame, x, y))) ++n;
  return n;
}

// The real layouts in the game's window: a type-2 toast, then an alert over it, both in Chinese.
TEST(PopupsWindowTest, AnAlertOverAToastShowsBothWithChineseText) {
  if (!engine::testing::HaveDisplay()) GTEST_SKIP() << "no display (DISPLAY unset and no Xvfb): window test skipped";
  testing::GameWindowApp game;
  ASSERT_TRUE(game.ok()) << game.error();
  engine::App& app = game.app();

  ToolsUtil::ShowLowTip("获得了一本《高等数学》，知识+5", 2);
  ToolsUtil::ShowConfirm("确定要退出游戏吗？", true);
  // The objects go when the App quits after the screenshot: read their places just before.
  engine::Rect alertFrame, alertText, toast, toastText;
  app.AddExitHook([&] {
    auto rectOf = [&](const char* path) { return app.scene().Find(path)->transform().worldRect(); };
    alertFrame = rectOf("UIRoot/Pop/PanelAlert/Frame");
    alertText = rectOf("UIRoot/Pop/PanelAlert/Frame/TxtTip");
    toast = rectOf("UIRoot/Pop/PanelToast/bg2");
    toastText = rectOf("UIRoot/Pop/PanelToast/bg2/TxtTip2");
  });
  const auto frame = game.Shoot("popups", 1.5);
  ASSERT_TRUE(frame);

  // The dialog on top in its own cream colour, with dark glyph strokes in its message.
  Rgb corner = PixelAt(*frame, static_cast<int>(alertFrame.x + 8), static_cast<int>(alertFrame.y + alertFrame.height - 8));
  EXPECT_GT(corner.r, 240);
  EXPECT_GT(corner.g, 230);
  auto dark = [](Rgb c) { return c.r < 150 && c.g < 120; };
  EXPECT_GT(Count(*frame, alertText, dark), 200);

  // The toast's warm banner shows beside the dialog, dimmed by the dialog's backdrop, and its
  // typed-out text draws there too.
  engine::Rect beside{toast.x + 30, toast.y + 10, alertFrame.x - toast.x - 40, toast.height - 20};
  auto banner = [](Rgb c) { return c.r > 60 && c.r > c.b + 10; };
  EXPECT_GT(Count(*frame, beside, banner), static_cast<int>(beside.width * beside.height / 2));
  engine::Rect textBeside{toastText.x, toastText.y, alertFrame.x - toastText.x - 4, toastText.height};
  auto ink = [](Rgb c) { return c.r < 60; };
  EXPECT_GT(Count(*frame, textBeside, ink), 50);
}

}  // namespace
}  // namespace Veltric
