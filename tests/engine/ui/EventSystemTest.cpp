/*
 * Sends pointer gestures at small scenes and checks which callbacks fire, in what order and how
 * often. The fixture gives each test an app of its own with a UI root. Tests put widgets under the
 * common layer, then tap or drag them by path through the driver, or hand screen points straight
 * to the event system where the steps of a gesture must be taken apart. Callbacks write to a local
 * counter or log, which is compared after the gestures.
 */
#include "engine/ui/EventSystem.h"

#include <gtest/gtest.h>

#include "engine/testing/UiDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRoot.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

class EventSystemTest : public ::testing::Test {
 protected:
  // Declared first, because ui and root are both initialised from it.
  testing::Harness h{testing::UiFixtureOptions()};
  testing::UiDriver ui{h};
  UiRoot& root = h.app().Service<UiRoot>();

  GameObject* Widget(const char* name, Vec2 pos, Vec2 size = {200, 100}) {
    GameObject* o = h.app().scene().Create(name, root.common());
    o->transform().anchoredPosition = pos;
    o->transform().sizeDelta = size;
    // The image is what the pointer hits: with its raycastTarget off, a tap falls through to
    // whatever lies below.
    o->AddComponent<Image>();
    return o;
  }
};

TEST_F(EventSystemTest, TapHitsTheTopmostTargetOnly) {
  GameObject* below = Widget("Below", {0, 0});
  int belowClicks = 0, coverClicks = 0;
  below->AddComponent<Button>()->onClick.AddListener([&] { ++belowClicks; });
  GameObject* cover = Widget("Cover", {0, 0}, {400, 400});  // later sibling: drawn on top
  // The cover has no click handler yet, but its image is still hit first, so the button below
  // hears nothing and the tap reports failure.
  EXPECT_FALSE(ui.Tap("UIRoot/Common/Below"));
  EXPECT_EQ(belowClicks, 0);

  cover->AddComponent<Button>()->onClick.AddListener([&] { ++coverClicks; });
  EXPECT_TRUE(ui.Tap("UIRoot/Common/Cover"));
  EXPECT_EQ(coverClicks, 1);

  // Not raycast, hidden or not blocking: the button below takes the tap.
  cover->GetComponent<Image>()->raycastTarget = false;
  EXPECT_TRUE(ui.Tap("UIRoot/Common/Below"));
  // Back on, so that in the next tap only the canvas group can be what lets the pointer through.
  cover->GetComponent<Image>()->raycastTarget = true;
  cover->AddComponent<CanvasGroup>()->blocksRaycasts = false;
  EXPECT_TRUE(ui.Tap("UIRoot/Common/Below"));
  below->SetActive(false);
  EXPECT_FALSE(ui.Tap("UIRoot/Common/Below"));
  // The two taps that passed through the cover; the blocked one and the one on the inactive button
  // add nothing.
  EXPECT_EQ(belowClicks, 2);
  EXPECT_EQ(coverClicks, 1);
}

TEST_F(EventSystemTest, ClickCountsADoubleTapWithinTheInterval) {
  GameObject* w = Widget("W", {0, 0});
  std::vector<int> counts;
  w->AddComponent<EventTrigger>()->AddListener(EventTrigger::Type::PointerClick,
                                               [&](PointerEventData& e) { counts.push_back(e.clickCount); });
  ui.Tap("UIRoot/Common/W");
  // Short enough for the next click to count as the second of a pair; after the longer wait below
  // the count starts again at 1.
  h.Step(0.1);
  ui.Tap("UIRoot/Common/W");
  h.Step(0.5);  // too late for a third
  ui.Tap("UIRoot/Common/W");
  EXPECT_EQ(counts, (std::vector<int>{1, 2, 1}));
}

TEST_F(EventSystemTest, DragCallbacksComeInOrder) {
  GameObject* w = Widget("W", {0, 0});
  std::vector<std::string> log;
  auto* t = w->AddComponent<EventTrigger>();
  for (auto [type, name] : std::vector<std::pair<EventTrigger::Type, std::string>>{
           {EventTrigger::Type::PointerDown, "down"}, {EventTrigger::Type::BeginDrag, "begin"},
           {EventTrigger::Type::Drag, "drag"}, {EventTrigger::Type::PointerUp, "up"},
           {EventTrigger::Type::EndDrag, "end"}, {EventTrigger::Type::PointerClick, "click"}})
    t->AddListener(type, [&log, name](PointerEventData&) {
      // Drag may fire for several moves in a row; repeats are folded into one entry, so the log
      // shows the order and not the number of moves.
      if (log.empty() || log.back() != name) log.push_back(name);
    });
  ASSERT_TRUE(ui.Drag("UIRoot/Common/W", 60, 0));
  // One object handles press and drag, so the release still clicks it.
  EXPECT_EQ(log, (std::vector<std::string>{"down", "begin", "drag", "up", "click", "end"}));

  log.clear();
  ASSERT_TRUE(ui.Drag("UIRoot/Common/W", 3, 0));  // under the threshold: a tap
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up", "click"}));
}

TEST_F(EventSystemTest, ToggleFiresOnlyOnARealChange) {
  // 200 wide and centred 600 apart, so the two never overlap and each tap has one possible target.
  GameObject* a = Widget("A", {-300, 0});
  GameObject* b = Widget("B", {300, 0});
  auto* group = root.common()->AddComponent<ToggleGroup>();
  auto* ta = a->AddComponent<Toggle>();
  auto* tb = b->AddComponent<Toggle>();
  ta->SetGroup(group);
  tb->SetGroup(group);
  std::vector<std::string> log;
  ta->onValueChanged.AddListener([&](bool on) { log.push_back(std::string("a ") + (on ? "on" : "off")); });
  tb->onValueChanged.AddListener([&](bool on) { log.push_back(std::string("b ") + (on ? "on" : "off")); });
  ta->SetIsOn(true);
  ta->SetIsOn(true);  // already on
  ui.Tap("UIRoot/Common/A");  // the group keeps its one toggle on
  ui.Tap("UIRoot/Common/B");
  tb->SetIsOnWithoutNotify(true);
  // The first SetIsOn gives "a on"; the repeat and the tap on A give nothing. The tap on B
  // switches A off before B reports on, and the silent set at the end adds no entry.
  EXPECT_EQ(log, (std::vector<std::string>{"a on", "a off", "b on"}));
  EXPECT_FALSE(ta->isOn());
  EXPECT_TRUE(tb->isOn());
}

// A widget destroyed mid-gesture: the release reads null for it, and the ancestors it made
// hovered still hear the pointer leave.
TEST_F(EventSystemTest, AWidgetDestroyedMidGestureReadsNull) {
  GameObject* parent = h.app().scene().Create("Parent", root.common());
  parent->transform().sizeDelta = {400, 400};
  GameObject* child = Widget("Child", {0, 0});
  child->SetParent(parent, false);
  auto* trigger = parent->AddComponent<EventTrigger>();
  std::vector<std::string> log;
  trigger->AddListener(EventTrigger::Type::PointerUp, [&](PointerEventData& e) {
    // Reads both the pressed and the entered object, so a pointer still kept to the destroyed
    // child by either one changes the logged text.
    log.push_back(e.rawPointerPress || e.pointerEnter ? "up with the gone child" : "up");
  });
  trigger->AddListener(EventTrigger::Type::PointerExit, [&](PointerEventData&) { log.push_back("exit"); });
  auto& events = h.app().Service<EventSystem>();
  // Taken while the child is alive, since its transform can't be read after the destroy.
  Vec2 centre = child->transform().worldRect().center();

  events.PointerDown(0, centre);
  h.app().scene().Destroy(child);
  // A frame passes between the destroy and the release, so the child is gone when the pointer
  // comes up.
  h.Step();
  events.PointerUp(0, centre);
  EXPECT_EQ(log, (std::vector<std::string>{"up", "exit"}));

  log.clear();
  child = Widget("Child", {0, 0});
  child->SetParent(parent, false);
  events.PointerMove(-1, centre);  // the mouse hovers the child, so its parent too
  h.app().scene().Destroy(child);
  h.Step();
  // A point outside the parent. Nothing was pressed this time, so the exit is the only event.
  events.PointerMove(-1, {1, 1});
  EXPECT_EQ(log, (std::vector<std::string>{"exit"}));
}

TEST_F(EventSystemTest, PointQueries) {
  GameObject* w = Widget("W", {100, 50});
  Vec2 centre = w->transform().worldRect().center();
  EXPECT_TRUE(EventSystem::RectangleContainsScreenPoint(*w, centre));
  EXPECT_FALSE(EventSystem::RectangleContainsScreenPoint(*w, {0, 0}));
  Vec2 local;
  ASSERT_TRUE(EventSystem::ScreenPointToLocalPointInRectangle(*w, centre + Vec2{10, -5}, local));
  // The local point is measured from the widget's centre here, so the offset added to the centre
  // comes back unchanged.
  EXPECT_NEAR(local.x, 10, 1e-3);
  EXPECT_NEAR(local.y, -5, 1e-3);
  auto& events = h.app().Service<EventSystem>();
  events.PointerDown(0, centre);
  EXPECT_TRUE(events.IsPointerOverUI(0));
  events.PointerUp(0, centre);
  // Another pointer, pressed where there is no widget.
  events.PointerDown(1, {1, 1});
  EXPECT_FALSE(events.IsPointerOverUI(1));
}

}  // namespace
}  // namespace engine
