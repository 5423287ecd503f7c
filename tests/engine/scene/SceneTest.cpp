#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/Harness.h"

namespace {

struct Hooks : engine::Component {
  explicit Hooks(std::vector<std::string>* l) : log(l) {}
  std::vector<std::string>* log;
  int value = 0;
  engine::Ref<engine::GameObject> buddy;
  void Awake() override { log->push_back("awake"); }
  void OnEnable() override { log->push_back("enable"); }
  void Start() override { log->push_back("start"); }
  void OnDisable() override { log->push_back("disable"); }
  void OnDestroy() override { log->push_back("destroy"); }
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Hooks>(*this); }
  void RemapReferences(const engine::CloneMap& map) override {
    if (auto it = map.find(buddy.get()); it != map.end()) buddy = static_cast<engine::GameObject*>(it->second);
  }
};

TEST(SceneTest, DestroyIsDeferredToTheEndOfTheFrameAndRefsReadNullAfter) {
  std::vector<std::string> log;  // outlives the harness, whose objects log at exit
  engine::testing::Harness h;
  auto* go = h.app().scene().Create("panel");
  auto* child = h.app().scene().Create("child", go);
  auto* hooks = child->AddComponent<Hooks>(&log);
  engine::Ref<engine::GameObject> ref(child);
  engine::Ref<Hooks> hooksRef(hooks);

  h.app().scene().Destroy(go);
  EXPECT_TRUE(ref);  // still there until the frame ends
  EXPECT_EQ(h.Find("panel"), nullptr);  // but no longer found by path
  h.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(hooksRef);
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "disable", "destroy"}));
}

TEST(SceneTest, LifecycleFollowsActivation) {
  std::vector<std::string> log;  // outlives the harness, whose objects log at exit
  engine::testing::Harness h;
  auto* parent = h.app().scene().Create("p");
  parent->SetActive(false);
  auto* go = h.app().scene().Create("c", parent);
  go->AddComponent<Hooks>(&log);
  EXPECT_TRUE(log.empty());  // nothing runs on an inactive object
  parent->SetActive(true);
  h.Step();
  parent->SetActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"awake", "enable", "start", "disable"}));
  EXPECT_EQ(go->deactivationCount(), 1u);
}

TEST(SceneTest, FindInstantiateAndReparent) {
  std::vector<std::string> log;  // outlives the harness, whose objects log at exit
  engine::testing::Harness h;
  auto& scene = h.app().scene();
  auto* root = scene.Create("UIRoot");
  auto* tmpl = scene.Create("Item", root);
  auto* label = scene.Create("Label", tmpl);
  auto* hooks = label->AddComponent<Hooks>(&log);
  hooks->value = 7;
  hooks->buddy = tmpl;
  EXPECT_EQ(h.Find("UIRoot/Item/Label"), label);
  EXPECT_EQ(label->Path(), "UIRoot/Item/Label");

  auto* list = scene.Create("List", root);
  auto* copy = scene.Instantiate(*tmpl, list);
  auto* copiedHooks = copy->Find("Label")->GetComponent<Hooks>();
  ASSERT_NE(copiedHooks, nullptr);
  EXPECT_EQ(copiedHooks->value, 7);
  EXPECT_EQ(copiedHooks->buddy.get(), copy);  // points into the copy, not the template

  // Re-parenting that keeps the world position.
  list->transform().anchoredPosition = {100, 50};
  tmpl->transform().anchoredPosition = {10, 10};
  engine::Vec3 before = tmpl->transform().position();
  tmpl->SetParent(list, true);
  EXPECT_NEAR(tmpl->transform().position().x, before.x, 1e-4);
  EXPECT_NEAR(tmpl->transform().position().y, before.y, 1e-4);
  tmpl->SetParent(root, false);
  EXPECT_EQ(tmpl->transform().anchoredPosition, (engine::Vec2{-90, -40}));
}

TEST(SceneTest, RectTransformGeometry) {
  engine::testing::Harness h;
  auto& scene = h.app().scene();
  auto* canvas = scene.Create("Canvas");
  canvas->transform().pivot = {0, 0};
  canvas->transform().sizeDelta = {1920, 1080};
  auto* panel = scene.Create("Panel", canvas);
  panel->transform().anchorMin = {0, 0};
  panel->transform().anchorMax = {1, 1};
  panel->transform().sizeDelta = {-20, -20};  // stretched with a 10 px margin
  EXPECT_EQ(panel->transform().size(), (engine::Vec2{1900, 1060}));
  EXPECT_EQ(panel->transform().position(), (engine::Vec3{960, 540, 0}));

  auto* button = scene.Create("Button", panel);
  button->transform().sizeDelta = {200, 100};
  button->transform().localEulerAngles = {0, 0, 90};
  button->transform().localScale = {2, 2, 1};
  // Rotated a quarter turn and doubled: a point 150 px above the centre is inside, 150 px right is not.
  EXPECT_TRUE(button->transform().ContainsScreenPoint({960, 540 + 150}));
  EXPECT_FALSE(button->transform().ContainsScreenPoint({960 + 150, 540}));
  engine::Vec2 local = button->transform().ScreenToLocal({960, 540 + 150});
  EXPECT_NEAR(local.x, 75, 1e-3);
  EXPECT_NEAR(local.y, 0, 1e-3);
  engine::Rect world = button->transform().worldRect();
  EXPECT_NEAR(world.width, 200, 1e-3);
  EXPECT_NEAR(world.height, 400, 1e-3);
}

// A handle remembers which object it named: a new object in the freed place is not it.
TEST(SceneTest, RefsOfDestroyedObjectsStayNullWhenTheirPlaceIsReused) {
  engine::testing::Harness h;
  engine::Scene& scene = h.app().scene();
  std::vector<engine::Ref<engine::GameObject>> old;
  for (int i = 0; i < 50; ++i) old.emplace_back(scene.Create("old"));
  for (auto& r : old) scene.Destroy(r.get());
  h.Step();
  std::vector<engine::GameObject*> fresh;
  for (int i = 0; i < 50; ++i) fresh.push_back(scene.Create("new"));
  for (auto& r : old) EXPECT_EQ(r.get(), nullptr);
  for (auto* o : fresh) EXPECT_EQ(engine::Ref<engine::GameObject>(o).get(), o);
}

// Whether an object is active in the hierarchy follows every change above it.
TEST(SceneTest, ActiveInHierarchyFollowsParentsAndMoves) {
  engine::testing::Harness h;
  engine::Scene& scene = h.app().scene();
  auto* off = scene.Create("off");
  off->SetActive(false);
  auto* on = scene.Create("on");
  auto* child = scene.Create("child", on);
  auto* grandchild = scene.Create("grandchild", child);
  EXPECT_TRUE(grandchild->activeInHierarchy());
  child->SetParent(off);
  EXPECT_FALSE(grandchild->activeInHierarchy());
  EXPECT_FALSE(scene.Create("born", grandchild)->activeInHierarchy());
  off->SetActive(true);
  EXPECT_TRUE(grandchild->activeInHierarchy());
  child->SetActive(false);
  auto* copy = scene.Instantiate(*child, on);
  EXPECT_FALSE(copy->activeInHierarchy());
  EXPECT_FALSE(copy->Find("grandchild")->activeInHierarchy());
  copy->SetActive(true);
  EXPECT_TRUE(copy->Find("grandchild")->activeInHierarchy());
  EXPECT_FALSE(grandchild->activeInHierarchy());
}

}  // namespace
