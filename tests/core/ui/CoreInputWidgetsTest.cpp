/*
 * Drives two UI widgets with simulated input and a stepped clock, then reads positions and scales
 * back from the scene. The page view is dragged or left to turn by itself, and its callback
 * records the reported pages. The button gets raw pointer events. After each action the clock must
 * run on before the result is read, because the widgets move over several frames.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/ui/ButtonScale.h"
#include "core/ui/PageView.h"
#include "engine/testing/Harness.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiRoot.h"

namespace Veltric {
namespace {

// A 400x300 view of three pages.
struct PageViewTest : ::testing::Test {
  engine::testing::Harness h;
  // Built from h, so it must stay declared after it.
  engine::testing::UiDriver ui{h};
  PageView* view = nullptr;
  engine::ScrollRect* scroll = nullptr;
  std::vector<int> reported;

  void SetUp() override {
    auto& scene = h.app().scene();
    engine::GameObject* o = scene.Create("Pages", h.app().Service<engine::UiRoot>().common());
    o->transform().sizeDelta = {400, 300};
    o->AddComponent<engine::Image>();
    engine::GameObject* content = scene.Create("Content", o);
    // Anchors and pivot all sit at the middle of the left edge.
    content->transform().anchorMin = content->transform().anchorMax = content->transform().pivot = {0, 0.5f};
    for (int i = 0; i < 3; ++i) scene.Create("Page" + std::to_string(i), content);
    scroll = o->AddComponent<engine::ScrollRect>();
    scroll->content = content;
    scroll->vertical = false;
    view = o->AddComponent<PageView>();
    view->content = content;
    view->maxCount = 3;
    view->OnPageChanged = [this](int page) { reported.push_back(page); };
    // The page positions in posList are read by the tests only after this first frame.
    h.Step();
  }
  float Page(int i) { return view->posList[i]; }
};

// A drag of 100 on a view 400 wide is enough to turn the page, and one of 700 still moves a single
// page, from 2 back to 1.
TEST_F(PageViewTest, SwipesSnapOnePageAtATimeStartingFromPageZero) {
  ASSERT_EQ(view->posList.size(), 3u);
  EXPECT_NEAR(Page(1), 400.0f / 815, 1e-6);
  ASSERT_TRUE(ui.Drag("UIRoot/Common/Pages", -100, 0));  // the first swipe leaves page 0
  h.RunFor(1.1);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), Page(1), 1e-4);
  ASSERT_TRUE(ui.Drag("UIRoot/Common/Pages", -350, 0));
  h.RunFor(1.1);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), Page(2), 1e-4);
  ASSERT_TRUE(ui.Drag("UIRoot/Common/Pages", 700, 0));  // far, but one page only
  h.RunFor(1.1);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), Page(1), 1e-4);
  EXPECT_EQ(reported, (std::vector<int>{1, 2, 1}));
}

// Turns fall due at about 2, 4, 6 and 8 seconds. The checks stand at 2.1, 6.3, 7.3 and 8.5, so
// page 2 is still showing at the third, and the fourth sees the wrap to page 0. The first turn
// reports page 0.
TEST_F(PageViewTest, TurnsByItselfOnTheClockAndWrapsAtMaxCount) {
  view->isAuto = true;
  view->totalTime = 2;
  // Each turn falls due on the first frame at or past totalTime since the last one.
  h.RunFor(2.1);
  EXPECT_EQ(reported, std::vector<int>{0});
  h.RunFor(4.2);
  EXPECT_EQ(reported, (std::vector<int>{0, 1, 2}));
  h.RunFor(1);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), Page(2), 1e-4);
  h.RunFor(1.2);
  EXPECT_EQ(reported, (std::vector<int>{0, 1, 2, 0}));
}

TEST(ButtonScaleTest, PressShrinksSlidingOffRestoresAndReleaseInsideHighlights) {
  engine::testing::Harness h;
  auto* o = h.app().scene().Create("Btn", h.app().Service<engine::UiRoot>().common());
  o->transform().sizeDelta = {200, 100};
  o->AddComponent<engine::Image>();
  o->AddComponent<engine::Button>();
  auto* scale = o->AddComponent<ButtonScale>();
  scale->hightlight = {1.1f, 1.1f, 1.1f};
  auto& events = h.app().Service<engine::EventSystem>();
  const engine::Vec2 centre = o->transform().worldRect().center();
  // The button reaches 100 to each side of its centre, so 600 is well outside.
  const engine::Vec2 outside{centre.x + 600, centre.y};
  constexpr int kMouse = -1;  // hover stays after a release, as with a mouse
  auto scaleNow = [&] { return o->transform().localScale.x; };

  events.PointerMove(kMouse, centre);
  events.PointerDown(kMouse, centre);
  h.RunFor(0.2);
  EXPECT_FLOAT_EQ(scaleNow(), 0.9f);
  // The pointer is still down here: leaving the button is enough to restore the scale, and the
  // release outside must not change it again.
  events.PointerMove(kMouse, outside);
  h.RunFor(0.2);
  EXPECT_FLOAT_EQ(scaleNow(), 1);
  events.PointerUp(kMouse, outside);
  h.RunFor(0.2);
  EXPECT_FLOAT_EQ(scaleNow(), 1);

  events.PointerMove(kMouse, centre);
  events.PointerDown(kMouse, centre);
  events.PointerUp(kMouse, centre);
  h.RunFor(0.2);
  // Released over the button, it takes the highlight scale set above and not 1, because the
  // pointer still hovers there.
  EXPECT_FLOAT_EQ(scaleNow(), 1.1f);
}

}  // namespace
}  // namespace Veltric
