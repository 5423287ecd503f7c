/*
 * Builds UI trees from JSON and from code, then checks the objects, their links and their
 * placements. A sound document gives a whole tree; a bad field costs only that field, which keeps
 * its default and is named in the log; a document that is no object, or is nested too deep, gives
 * null. The frame tests change a column built in code, let the frame's layout pass handle it, and
 * then force a rebuild, which must move nothing. The parameterised cases carry their change or
 * their check as a function.
 */
#include "engine/ui/Layout.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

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
  // An inactive object can't be tapped, even by its exact path.
  EXPECT_FALSE(ui.Tap("UIRoot/Common/PanelTest/Hidden"));
  int clicks = 0;
  root->Find("BtnOk")->GetComponent<Button>()->onClick.AddListener([&] { ++clicks; });
  EXPECT_TRUE(ui.Tap("UIRoot/Common/PanelTest/BtnOk"));  // the label over it is no raycast target
  EXPECT_EQ(clicks, 1);

  // Group links resolve after the tree exists.
  auto* a = root->Find("Toggles/A")->GetComponent<Toggle>();
  auto* b = root->Find("Toggles/B")->GetComponent<Toggle>();
  // Checked first, because two null groups would compare equal below.
  ASSERT_NE(a->group(), nullptr);
  EXPECT_EQ(a->group(), b->group());
  b->SetIsOn(true);
  EXPECT_FALSE(a->isOn());

  // The fitter sizes the list to its rows: 4 + 40 + 5 + 60 + 4.
  GameObject* list = root->Find("List");
  // Lays the list out at once, so the sizes can be read without running a frame.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
  EXPECT_FLOAT_EQ(list->transform().size().y, 113);
  // The position is that of the row's centre. Down from the top come the padding, the first row,
  // the gap and half of this row: 4 + 40 + 5 + 30 = 79, negative because y points up. Across, it
  // is 2 + 150 = 152.
  EXPECT_EQ(root->Find("List/Row2")->transform().anchoredPosition, (Vec2{2 + 150, -(4 + 40 + 5 + 30)}));
}

TEST(LayoutTest, BadDocumentsAndUnknownTypesAreReported) {
  testing::Harness h(testing::UiFixtureOptions());
  // The document's root has to be an object; an array gives null and no tree.
  EXPECT_EQ(Layout::Instantiate(nlohmann::json::array(), h.app().scene(), nullptr, "Bad"), nullptr);
  auto doc = nlohmann::json::parse(R"({"name":"X","components":[{"type":"NoSuchWidget"},{"type":"Text","fontSize":"big"}]})");
  GameObject* x = Layout::Instantiate(doc, h.app().scene(), nullptr, "X");
  ASSERT_NE(x, nullptr);
  // The unknown type listed before it is passed over and does not stop the components that follow.
  ASSERT_NE(x->GetComponent<Text>(), nullptr);
  EXPECT_EQ(x->GetComponent<Text>()->fontSize, 14);  // mistyped value keeps the default

  auto list = nlohmann::json::parse(
      R"({"name":"L","components":[{"type":"VerticalLayoutGroup","padding":["wide",1,2,3],"spacing":4}]})");
  GameObject* l = Layout::Instantiate(list, h.app().scene(), nullptr, "L");
  ASSERT_NE(l, nullptr);
  auto* group = l->GetComponent<VerticalLayoutGroup>();
  ASSERT_NE(group, nullptr);
  // One wrong element in the padding leaves the left side at its default, while the spacing next
  // to it is still read.
  EXPECT_EQ(group->padding.left, 0);
  EXPECT_EQ(group->spacing, 4);
}

// A field the layout cannot hold in its type, or that is outside its domain, keeps its default
// and the log names the layout and the field.
struct HostileField {
  // Also becomes the test's name, so it must be unique and made of letters and digits.
  const char* name;
  // JSON text of a single object holding the one bad value.
  const char* node;
  // The key as it appears in the JSON, looked for in the log.
  const char* field;
  // Gets the built object and returns true if the field still has its default. It reads the
  // component without a null check, so the node must name that component's type.
  std::function<bool(GameObject&)> keptDefault;
};

// Printed by its name, so test names stay stable and readable.
void PrintTo(const HostileField& c, std::ostream* os) { *os << c.name; }

class LayoutHostileFieldTest : public ::testing::TestWithParam<HostileField> {};

TEST_P(LayoutHostileFieldTest, KeepsTheDefaultAndNamesLayoutAndField) {
  const HostileField& c = GetParam();
  testing::Harness h(testing::UiFixtureOptions());
  ::testing::internal::CaptureStderr();
  // The only call made while stderr is captured, so output from starting the app can't end up in
  // the text searched below. The name given here is the one the log line must carry.
  GameObject* o = Layout::Instantiate(nlohmann::json::parse(c.node), h.app().scene(), nullptr, "Hostile");
  std::string log = ::testing::internal::GetCapturedStderr();
  // A bad field does not fail the object: it is still built.
  ASSERT_NE(o, nullptr);
  EXPECT_TRUE(c.keptDefault(*o));
  EXPECT_NE(log.find(std::string("layout Hostile: field \"") + c.field + "\""), std::string::npos) << log;
}

bool FontSizeIsDefault(GameObject& o) { return o.GetComponent<Text>()->fontSize == 14; }

// The font sizes fail in different ways. 1e300 is beyond even a float, whose largest value is
// about 3.4e38. 3e9 fits a float but not an int, which ends at 2147483647, and 3000000000 is the
// same amount written as an integer, so it is parsed as another JSON number type. -20 and 100000
// fit an int, but lie outside what the field accepts.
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
  // Level 1, so Chain(1) is this object alone and Chain(3) is n1 holding n2 holding n3.
  nlohmann::json root = {{"name", "n1"}};
  nlohmann::json* at = &root;
  for (int i = 2; i <= depth; ++i) {
    // Indexing turns the missing value into an array and adds its first element. The reference
    // stays good, because later rounds add only inside this child and never to the array that
    // holds it.
    nlohmann::json& child = (*at)["children"][0];
    child["name"] = "n" + std::to_string(i);
    at = &child;
  }
  return root;
}

TEST(LayoutTest, TreesDeeperThanTheLimitAreRefusedWhole) {
  testing::Harness h(testing::UiFixtureOptions());
  GameObject* holder = h.app().scene().Create("holder");
  // The root counts as a level: a chain of exactly kMaxDepth objects is still accepted.
  GameObject* deepest = Layout::Instantiate(Chain(Layout::kMaxDepth), h.app().scene(), holder, "AtTheLimit");
  ASSERT_NE(deepest, nullptr);
  // The search starts below the returned object, which is n1, so the path begins with n2.
  EXPECT_NE(deepest->Find("n2/n3/n4/n5/n6/n7/n8/n9/n10"), nullptr);
  h.app().scene().Destroy(deepest);
  h.Step(0.01);
  // The holder has to be empty before the refusals, or the child counts below would prove nothing.
  ASSERT_EQ(holder->childCount(), 0u);

  // One level too many tests the edge of the limit; 20000 tests that a very deep document is
  // turned down in the same way, without exhausting the stack.
  for (int depth : {Layout::kMaxDepth + 1, 20000}) {
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Layout::Instantiate(Chain(depth), h.app().scene(), holder, "Deep"), nullptr) << depth;
    std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("layout Deep: objects nested deeper than 64 levels"), std::string::npos) << log;
    EXPECT_EQ(holder->childCount(), 0u) << "a refused layout leaves nothing behind";
  }
}

// A column that sizes itself to its rows, under the common layer; the last row holds an inner row
// of two labels.
struct Column {
  // Carries both the group and the fitter, so its own height follows from its rows.
  GameObject* list;
  std::vector<GameObject*> rows;
  VerticalLayoutGroup* group;
  // Starts as a plain object with no layout group, which leaves room for the cases that add one.
  GameObject* inner;

  explicit Column(testing::Harness& h) {
    Scene& scene = h.app().scene();
    list = scene.Create("List", h.app().Service<UiRoot>().common());
    group = list->AddComponent<VerticalLayoutGroup>();
    group->spacing = 4;
    list->AddComponent<ContentSizeFitter>()->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    // 40, 50 and 60 high; with two gaps of 4 between them they take up 158.
    for (int i = 0; i < 3; ++i) rows.push_back(Row(scene, list, 40 + 10 * i));
    inner = Row(scene, rows.back(), 30);
    for (const char* label : {"一", "二"}) Row(scene, inner, 20)->AddComponent<Text>()->SetText(label);
  }
  static GameObject* Row(Scene& scene, GameObject* parent, float height) {
    // Numbered by the children already there, so the count starts again at Row0 under each parent.
    GameObject* row = scene.Create("Row" + std::to_string(parent->childCount()), parent);
    row->transform().sizeDelta = {200, height};
    return row;
  }
};

// Every placement under the column, by path, readable in a failure.
std::vector<std::string> Placements(const GameObject& o) {
  const RectTransform& t = o.transform();
  // The object's own line comes first, then those of each child's subtree in sibling order. A
  // change of order, parent, position or size therefore gives a different list. std::to_string
  // keeps six decimals, so smaller differences don't show.
  std::vector<std::string> out{o.Path() + " at " + std::to_string(t.anchoredPosition.x) + "," +
                               std::to_string(t.anchoredPosition.y) + " size " + std::to_string(t.sizeDelta.x) + "," +
                               std::to_string(t.sizeDelta.y)};
  for (size_t i = 0; i < o.childCount(); ++i)
    for (auto& line : Placements(*o.child(i))) out.push_back(line);
  return out;
}

struct LayoutChange {
  const char* name;
  // May run frames of its own, for changes that need one to pass between two steps.
  std::function<void(testing::Harness&, Column&)> apply;
};

void PrintTo(const LayoutChange& c, std::ostream* os) { *os << c.name; }

class LayoutFrameTest : public ::testing::TestWithParam<LayoutChange> {};

// The frame's layout pass keeps the list of fitters and groups between frames: after one change,
// the next frame lays out exactly what laying the column out afresh does.
TEST_P(LayoutFrameTest, NextFrameLaysOutTheChange) {
  testing::Harness h(testing::UiFixtureOptions());
  Column c(h);
  h.Step();
  // Taken after a frame, so it holds placements the layout pass has already made.
  std::vector<std::string> before = Placements(*c.list);
  GetParam().apply(h, c);
  h.Step();
  std::vector<std::string> after = Placements(*c.list);
  // A change with no visible effect would pass the comparison below whatever the pass did, so the
  // case must move something.
  EXPECT_NE(after, before) << "the change does not show";
  // Works on the same objects and overwrites their placements, which is why the frame's result was
  // saved first. Had the frame missed part of the change, this would move something.
  LayoutRebuilder::ForceRebuildLayoutImmediate(*c.list);
  EXPECT_EQ(Placements(*c.list), after) << "the frame's layout differs from a fresh one";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, LayoutFrameTest,
    ::testing::Values(
        LayoutChange{"RowAdded", [](testing::Harness& h, Column& c) { Column::Row(h.app().scene(), c.list, 25); }},
        LayoutChange{"RowResized", [](testing::Harness&, Column& c) { c.rows[0]->transform().sizeDelta.y = 90; }},
        LayoutChange{"RowDeactivated", [](testing::Harness&, Column& c) { c.rows[0]->SetActive(false); }},
        LayoutChange{"RowsReordered", [](testing::Harness&, Column& c) { c.rows[2]->SetAsFirstSibling(); }},
        LayoutChange{"RowMovedOut", [](testing::Harness& h, Column& c) { c.rows[1]->SetParent(h.app().Service<UiRoot>().common(), false); }},
        LayoutChange{"Spacing", [](testing::Harness&, Column& c) { c.group->spacing = 12; }},
        LayoutChange{"GroupReenabled", [](testing::Harness& h, Column& c) {
                       c.group->SetEnabled(false);
                       // A frame with the group switched off, so the pass has run once without it
                       // before it comes back.
                       h.Step();
                       c.rows[0]->transform().sizeDelta.y = 70;  // not laid out while disabled
                       // The next frame must take the group up again and use the new height: the
                       // first row grew from 40 to 70, so those below it move down by 30.
                       c.group->SetEnabled(true);
                     }},
        LayoutChange{"InnerGroupAdded", [](testing::Harness&, Column& c) { c.inner->AddComponent<HorizontalLayoutGroup>(); }},
        LayoutChange{"InnerFitterAdded", [](testing::Harness&, Column& c) {
                       c.inner->AddComponent<HorizontalLayoutGroup>();
                       // Two parts added in the same step: the group places the labels and the
                       // fitter takes the inner row's width from them, so the next frame has to
                       // notice both.
                       c.inner->AddComponent<ContentSizeFitter>()->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
                     }},
        LayoutChange{"InnerActivated", [](testing::Harness& h, Column& c) {
                       c.inner->AddComponent<HorizontalLayoutGroup>();
                       // Hidden before any frame has run with the new group, so the group's first
                       // layout comes only after the object is shown again.
                       c.inner->SetActive(false);
                       h.Step();
                       // Resized while hidden, so the frame after activation has to lay out from
                       // this size and not from the earlier one.
                       c.inner->child(0)->transform().sizeDelta = {5, 5};
                       c.inner->SetActive(true);
                     }}),
    [](const ::testing::TestParamInfo<LayoutChange>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine
