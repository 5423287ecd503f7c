#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/assets/AssetStore.h"
#include "engine/testing/UiDriver.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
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

// A field the layout cannot hold in its type, or that is outside its domain, keeps its default
// and the log names the layout and the field.
struct HostileField {
  const char* name;
  const char* node;
  const char* field;
  std::function<bool(GameObject&)> keptDefault;
};

// Printed by its name, so test names stay stable and readable.
void PrintTo(const HostileField& c, std::ostream* os) { *os << c.name; }

class LayoutHostileFieldTest : public ::testing::TestWithParam<HostileField> {};

TEST_P(LayoutHostileFieldTest, KeepsTheDefaultAndNamesLayoutAndField) {
  const HostileField& c = GetParam();
  testing::Harness h(testing::UiFixtureOptions());
  ::testing::internal::CaptureStderr();
  GameObject* o = Layout::Instantiate(nlohmann::json::parse(c.node), h.app().scene(), nullptr, "Hostile");
  std::string log = ::testing::internal::GetCapturedStderr();
  ASSERT_NE(o, nullptr);
  EXPECT_TRUE(c.keptDefault(*o));
  EXPECT_NE(log.find(std::string("layout Hostile: field \"") + c.field + "\""), std::string::npos) << log;
}

bool FontSizeIsDefault(GameObject& o) { return o.GetComponent<Text>()->fontSize == 14; }

INSTANTIATE_TEST_SUITE_P(
    Fields, LayoutHostileFieldTest,
    ::testing::Values(
        HostileField{"FontSizeOf1e300", R"({"components":[{"type":"Text","fontSize":1e300}]})", "fontSize", FontSizeIsDefault},
        HostileField{"FontSizeOf3e9", R"({"components":[{"type":"Text","fontSize":3e9}]})", "fontSize", FontSizeIsDefault},
        HostileField{"FontSizeOverInt", R"({"components":[{"type":"Text","fontSize":3000000000}]})", "fontSize",
                     FontSizeIsDefault},
        HostileField{"FontSizeUnderInt", R"({"components":[{"type":"Text","fontSize":-3000000000}]})", "fontSize",
                     FontSizeIsDefault},
        HostileField{"FontSizeNegative", R"({"components":[{"type":"Text","fontSize":-20}]})", "fontSize", FontSizeIsDefault},
        HostileField{"FontSizeTooLargeToDraw", R"({"components":[{"type":"Text","fontSize":100000}]})", "fontSize",
                     FontSizeIsDefault},
        HostileField{"NegativeColumnCount", R"({"components":[{"type":"GridLayoutGroup","constraintCount":-3}]})",
                     "constraintCount", [](GameObject& o) { return o.GetComponent<GridLayoutGroup>()->constraintCount == 1; }},
        HostileField{"NegativeCharacterLimit", R"({"components":[{"type":"InputField","characterLimit":-1}]})",
                     "characterLimit", [](GameObject& o) { return o.GetComponent<InputField>()->characterLimit == 0; }},
        HostileField{"FillOriginOf3e9", R"({"components":[{"type":"Image","fillOrigin":3e9}]})", "fillOrigin",
                     [](GameObject& o) { return o.GetComponent<Image>()->fillOrigin == 0; }},
        HostileField{"AlphaOf1e300", R"({"components":[{"type":"CanvasGroup","alpha":1e300}]})", "alpha",
                     [](GameObject& o) { return o.GetComponent<CanvasGroup>()->alpha == 1; }},
        HostileField{"ColorChannelOf1e300", R"({"components":[{"type":"Image","color":[1e300,0,0]}]})", "color",
                     [](GameObject& o) { return o.GetComponent<Image>()->color == Color{}; }},
        HostileField{"RotationOf1e300", R"({"rect":{"rotation":-1e300}})", "rotation",
                     [](GameObject& o) { return o.transform().localEulerAngles.z == 0; }},
        HostileField{"PositionOf1e300", R"({"rect":{"pos":[0,1e300]}})", "pos",
                     [](GameObject& o) { return o.transform().anchoredPosition == Vec2{}; }}),
    [](const ::testing::TestParamInfo<HostileField>& info) { return std::string(info.param.name); });

// A chain of `depth` objects, built without copies (a copy of a deep value recurses).
nlohmann::json Chain(int depth) {
  nlohmann::json root = {{"name", "n1"}};
  nlohmann::json* at = &root;
  for (int i = 2; i <= depth; ++i) {
    nlohmann::json& child = (*at)["children"][0];
    child["name"] = "n" + std::to_string(i);
    at = &child;
  }
  return root;
}

TEST(LayoutTest, TreesDeeperThanTheLimitAreRefusedWhole) {
  testing::Harness h(testing::UiFixtureOptions());
  GameObject* holder = h.app().scene().Create("holder");
  GameObject* deepest = Layout::Instantiate(Chain(Layout::kMaxDepth), h.app().scene(), holder, "AtTheLimit");
  ASSERT_NE(deepest, nullptr);
  EXPECT_NE(deepest->Find("n2/n3/n4/n5/n6/n7/n8/n9/n10"), nullptr);
  h.app().scene().Destroy(deepest);
  h.Step(0.01);
  ASSERT_EQ(holder->childCount(), 0u);

  for (int depth : {Layout::kMaxDepth + 1, 20000}) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Layout::Instantiate(Chain(depth), h.app().scene(), holder, "Deep"), nullptr) << depth;
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("layout Deep: objects nested deeper than 64 levels"), std::string::npos) << log;
    EXPECT_EQ(holder->childCount(), 0u) << "a refused layout leaves nothing behind";
  }
}

}  // namespace
}  // namespace engine
