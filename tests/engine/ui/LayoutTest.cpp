#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include "engine/assets/AssetStore.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiRoot.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace engine {
namespace {

TEST(LayoutTest, InstantiatesTheTreeWithComponentsAndLinks) {
  testing::Harness h(testing::UiFixtureOptions());
  testing::UiDriver ui(h);
  GameObject* common = h.app().Service<UiRoot>().common();
  auto doc = h.app().Service<AssetStore>().LoadJson("Resources/UIPrefab/PanelTest");
  ASSERT_NE(doc, nullptr);
  GameObject* root = Layout::Instantiate(*doc, h.app().scene(), common, "PanelTest");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->transform().size(), (Vec2{1920, 1080}));
  EXPECT_EQ(ui.Text("UIRoot/Common/PanelTest/BtnOk/Text"), "确定");
  EXPECT_EQ(root->Find("BtnOk")->transform().anchoredPosition, (Vec2{0, -100}));
  EXPECT_TRUE(ui.IsActive("UIRoot/Common/PanelTest/BtnOk"));
  EXPECT_FALSE(ui.IsActive("UIRoot/Common/PanelTest/Hidden"));
  EXPECT_EQ(root->Find("Hidden")->tag(), "Secret");
  EXPECT_FALSE(ui.Tap("UIRoot/Common/PanelTest/Hidden"));
  int clicks = 0;
  root->Find("BtnOk")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  EXPECT_TRUE(ui.Tap("UIRoot/Common/PanelTest/BtnOk"));  // the label over it is no raycast target
  EXPECT_EQ(clicks, 1);

  // Group links resolve after the tree exists.
  auto* a = root->Find("Toggles/A")->GetComponent<Toggle>();
  auto* b = root->Find("Toggles/B")->GetComponent<Toggle>();
  ASSERT_NE(a->group(), nullptr);
  EXPECT_EQ(a->group(), b->group());
  b->SetIsOn(true);
  EXPECT_FALSE(a->isOn());

  // The fitter sizes the list to its rows: 4 + 40 + 5 + 60 + 4.
  GameObject* list = root->Find("List");
  LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
  EXPECT_FLOAT_EQ(list->transform().size().y, 113);
  EXPECT_EQ(root->Find("List/Row2")->transform().anchoredPosition, (Vec2{2 + 150, -(4 + 40 + 5 + 30)}));
}

TEST(LayoutTest, BadDocumentsAndUnknownTypesAreReported) {
  testing::Harness h(testing::UiFixtureOptions());
  EXPECT_EQ(Layout::Instantiate(nlohmann::json::array(), h.app().scene(), nullptr, "Bad"), nullptr);
  auto doc = nlohmann::json::parse(R"({"name":"X","components":[{"type":"NoSuchWidget"},{"type":"Text","fontSize":"big"}]})");
  GameObject* x = Layout::Instantiate(doc, h.app().scene(), nullptr, "X");
  ASSERT_NE(x, nullptr);
  ASSERT_NE(x->GetComponent<Text>(), nullptr);
  EXPECT_EQ(x->GetComponent<Text>()->fontSize, 14);  // mistyped value keeps the default

  auto list = nlohmann::json::parse(
      R"({"name":"L","components":[{"type":"VerticalLayoutGroup","padding":["wide",1,2,3],"spacing":4}]})");
  GameObject* l = Layout::Instantiate(list, h.app().scene(), nullptr, "L");
  ASSERT_NE(l, nullptr);
  auto* group = l->GetComponent<VerticalLayoutGroup>();
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->padding.left, 0);
  EXPECT_EQ(group->spacing, 4);
}

}  // namespace
}  // namespace engine
