/*
 * Exercises input fields, scroll rects, sliders and toggle groups, mostly by gestures and typing
 * sent through the driver. Typed text follows the focus: a focused field takes it, and otherwise
 * it goes to a listener whose owner is active. The widgets report changes through callbacks that
 * the tests collect in order, so a missing, repeated or late call shows up as a different list.
 */
#include <gtest/gtest.h>

#include "engine/testing/UiDriver.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRoot.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

TEST(InputWidgetsTest, InputFieldTypesChineseUpToItsLimitAndEndsEditOnce) {
  testing::Harness h(testing::UiFixtureOptions());
  testing::UiDriver ui(h);
  GameObject* o = h.app().scene().Create("Name", h.app().Service<UiRoot>().common());
  o->AddComponent<Image>();
  auto* field = o->AddComponent<InputField>();
  // The limit counts characters, not bytes: the four it lets in here take 12 bytes in UTF-8.
  field->characterLimit = 4;
  std::vector<std::string> changes, ends;
  field->onValueChanged.AddListener([&](const std::string& t) { changes.push_back(t); });
  field->onEndEdit.AddListener([&](const std::string& t) { ends.push_back(t); });
  ASSERT_TRUE(ui.TypeText("UIRoot/Common/Name", "张三"));
  // Two places are left, so the first two characters go in and the third is dropped.
  h.app().Service<EventSystem>().TextInput("李四五");
  EXPECT_EQ(ui.Text("UIRoot/Common/Name"), "张三李四");
  h.app().Service<EventSystem>().KeyPress(Key::Backspace);
  // Ends the edit and takes the focus away; the text sent after it must cause neither a change nor
  // a second end.
  h.app().Service<EventSystem>().KeyPress(Key::Enter);
  h.app().Service<EventSystem>().TextInput("x");  // no longer focused
  // One call for each input that altered the text. Backspace takes off a whole character, not its
  // last byte.
  EXPECT_EQ(changes, (std::vector<std::string>{"张三", "张三李四", "张三李"}));
  EXPECT_EQ(ends, (std::vector<std::string>{"张三李"}));
}

TEST(InputWidgetsTest, TypedShortcutsGoToTheActiveScreenUnlessAFieldIsFocused) {
  testing::Harness h(testing::UiFixtureOptions());
  testing::UiDriver ui(h);
  auto& events = h.app().Service<EventSystem>();
  GameObject* screen = h.app().scene().Create("Screen", h.app().Service<UiRoot>().common());
  std::vector<std::string> heard;
  // The component is the listener's owner: the callback is heard only while the owner's object is
  // active, and no longer once it is destroyed.
  events.AddTextListener(screen->AddComponent<Component>(), [&](const std::string& t) { heard.push_back(t); });
  GameObject* field = h.app().scene().Create("Field", h.app().Service<UiRoot>().common());
  field->AddComponent<Image>();
  field->AddComponent<InputField>();

  events.TextInput("q");
  ASSERT_TRUE(ui.TypeText("UIRoot/Common/Field", "ab"));  // a focused field keeps what is typed
  EXPECT_EQ(ui.Text("UIRoot/Common/Field"), "ab");
  // Without this the field would still be focused and would take the letters meant for the screen.
  events.SetSelected(nullptr);
  screen->SetActive(false);
  events.TextInput("w");
  screen->SetActive(true);
  events.TextInput("e");
  h.app().scene().Destroy(screen);
  h.Step();
  events.TextInput("r");
  // "ab" went to the field, "w" came while the screen was hidden and "r" after it was destroyed.
  EXPECT_EQ(heard, (std::vector<std::string>{"q", "e"}));
}

TEST(InputWidgetsTest, ScrollRectDragsWithinTheContentEdges) {
  testing::Harness h(testing::UiFixtureOptions());
  testing::UiDriver ui(h);
  Scene& scene = h.app().scene();
  GameObject* view = scene.Create("View", h.app().Service<UiRoot>().common());
  view->transform().sizeDelta = {200, 200};
  view->AddComponent<Image>();
  GameObject* content = scene.Create("Content", view);
  // Pinned by its top left corner to that of the view, so an offset of 0 shows the top and a
  // growing y scrolls down.
  content->transform().anchorMin = content->transform().anchorMax = content->transform().pivot = {0, 1};
  // 600 high in a view of 200, which leaves 400 to scroll.
  content->transform().sizeDelta = {200, 600};
  auto* scroll = view->AddComponent<ScrollRect>();
  scroll->content = content;
  scroll->horizontal = false;
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // top shown
  ASSERT_TRUE(ui.Drag("UIRoot/Common/View", 0, 200));
  // Dragged up by 200 of the 400: 1 - 200 / 400 = 0.5.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0.5f, 1e-3);
  ASSERT_TRUE(ui.Drag("UIRoot/Common/View", 0, 1000));
  // 1000 is far more than the 200 still left, so the content stops at its bottom edge.
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 0, 1e-3);
  scroll->SetVerticalNormalizedPosition(1);
  EXPECT_FLOAT_EQ(content->transform().anchoredPosition.y, 0);
}

}  // namespace
}  // namespace engine

#include "engine/ui/Slider.h"

namespace engine {
namespace {

TEST(InputWidgetsTest, SliderFollowsThePressAndMovesItsFill) {
  testing::Harness h(testing::UiFixtureOptions());
  testing::UiDriver ui(h);
  GameObject* o = h.app().scene().Create("Volume", h.app().Service<UiRoot>().common());
  o->transform().sizeDelta = {200, 20};
  o->AddComponent<Image>();
  GameObject* fill = h.app().scene().Create("Fill", o);
  auto* s = o->AddComponent<Slider>();
  s->fillRect = fill;
  std::vector<float> values;
  s->onValueChanged.AddListener([&](float v) { values.push_back(v); });
  ASSERT_TRUE(ui.Tap("UIRoot/Common/Volume"));  // the centre is half way
  // Starts at the centre, 100 from the right end, so 500 runs well past it and the value stops at
  // 1.
  ASSERT_TRUE(ui.Drag("UIRoot/Common/Volume", 500, 0));
  EXPECT_EQ(values.front(), 0.5f);
  EXPECT_EQ(values.back(), 1.0f);
  // The fill shows the value by its right anchor, which reaches the slider's full width at 1.
  EXPECT_EQ(fill->transform().anchorMax.x, 1.0f);
  s->SetValue(1.0f);  // no change, no call
  EXPECT_EQ(values.back(), 1.0f);
}

// A copied group holds the copied toggles only: switching in the copy leaves the original alone.
TEST(InputWidgetsTest, CopiedToggleGroupSwitchesOnlyItsOwnToggles) {
  testing::Harness h(testing::UiFixtureOptions());
  Scene& scene = h.app().scene();
  GameObject* tabs = scene.Create("Tabs", h.app().Service<UiRoot>().common());
  auto* group = tabs->AddComponent<ToggleGroup>();
  for (const char* name : {"A", "B"}) scene.Create(name, tabs)->AddComponent<Toggle>()->SetGroup(group);
  tabs->Find("A")->GetComponent<Toggle>()->SetIsOn(true);

  GameObject* copy = scene.Instantiate(*tabs, h.app().Service<UiRoot>().common());
  // If the copied toggles still pointed at the first group, this would switch off the original A.
  copy->Find("B")->GetComponent<Toggle>()->SetIsOn(true);
  EXPECT_TRUE(tabs->Find("A")->GetComponent<Toggle>()->isOn());
  EXPECT_FALSE(copy->Find("A")->GetComponent<Toggle>()->isOn());
  // The original A is on as well, so its absence here shows that the copied group does not hold
  // it.
  EXPECT_EQ(copy->GetComponent<ToggleGroup>()->ActiveToggles(),
            (std::vector<Toggle*>{copy->Find("B")->GetComponent<Toggle>()}));
}

}  // namespace
}  // namespace engine
