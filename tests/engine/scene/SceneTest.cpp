#include "engine/scene/Scene.h"

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <stdexcept>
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

// Logs its name each step; `fault` makes a hook throw.
struct Stepper : engine::Component {
  Stepper(std::vector<std::string>* l, std::string n) : log(l), name(std::move(n)) {}
  std::vector<std::string>* log;
  std::string name;
  const char* fault = "";
  void Start() override { Hook("Start"); }
  void Update() override { Hook("Update"); }
  void FixedUpdate() override { Hook("FixedUpdate"); }
  void OnDestroy() override { Hook("OnDestroy"); }
  void Hook(const std::string& hook) {
    log->push_back(name + " " + hook);
    if (hook == fault) throw std::runtime_error(name + " failed in " + hook);
  }
};

// Starts once but has no step of its own.
struct StartsOnly : engine::Component {
  explicit StartsOnly(std::vector<std::string>* l) : log(l) {}
  std::vector<std::string>* log;
  void Start() override { log->push_back("quiet Start"); }
};

// Updates seen in one frame, in order.
std::vector<std::string> UpdatesOfAFrame(engine::testing::Harness& h, std::vector<std::string>& log) {
  log.clear();
  h.Step();
  std::vector<std::string> updates;
  for (auto& line : log)
    if (line.ends_with(" Update")) updates.push_back(line.substr(0, line.size() - 7));
  return updates;
}

using Objects = std::vector<engine::GameObject*>;
using Log = std::vector<std::string>;

struct StepCase {
  const char* name;
  // Changes the scene of objects a, b (a child of a) and c after some frames.
  std::function<void(engine::testing::Harness&, Objects&, Log*)> change;
  std::vector<std::string> updates;  // in the next frame
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class SceneStepTest : public ::testing::TestWithParam<StepCase> {};

// The scene keeps the list of components it steps between frames; every change to the scene
// shows in the next frame's steps, in hierarchy order.
TEST_P(SceneStepTest, NextFrameStepsFollowTheChange) {
  std::vector<std::string> log;  // outlives the harness, whose objects log at exit
  engine::testing::Harness h;
  engine::Scene& scene = h.app().scene();
  std::vector<engine::GameObject*> o{scene.Create("a")};
  o.push_back(scene.Create("b", o[0]));
  o.push_back(scene.Create("c"));
  for (auto* obj : o) obj->AddComponent<Stepper>(&log, obj->name());
  o[2]->AddComponent<StartsOnly>(&log);
  EXPECT_EQ(UpdatesOfAFrame(h, log), (std::vector<std::string>{"a", "b", "c"}));
  EXPECT_EQ(UpdatesOfAFrame(h, log), (std::vector<std::string>{"a", "b", "c"}));
  GetParam().change(h, o, &log);
  EXPECT_EQ(UpdatesOfAFrame(h, log), GetParam().updates);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SceneStepTest,
    ::testing::Values(
        StepCase{"ComponentAdded", [](engine::testing::Harness&, Objects& o, Log* log) { o[1]->AddComponent<Stepper>(log, "b2"); },
                 {"a", "b", "b2", "c"}},
        StepCase{"ObjectCreated", [](engine::testing::Harness& h, Objects& o, Log* log) {
                   h.app().scene().Create("d", o[0])->AddComponent<Stepper>(log, "d");
                 }, {"a", "b", "d", "c"}},
        StepCase{"Deactivated", [](engine::testing::Harness&, Objects& o, Log*) { o[0]->SetActive(false); }, {"c"}},
        StepCase{"Disabled", [](engine::testing::Harness&, Objects& o, Log*) { o[1]->GetComponent<Stepper>()->SetEnabled(false); }, {"a", "c"}},
        StepCase{"Reparented", [](engine::testing::Harness&, Objects& o, Log*) { o[0]->SetParent(o[2]); }, {"c", "a", "b"}},
        StepCase{"Reordered", [](engine::testing::Harness&, Objects& o, Log*) { o[2]->SetAsFirstSibling(); }, {"c", "a", "b"}},
        StepCase{"Destroyed", [](engine::testing::Harness& h, Objects& o, Log*) { h.app().scene().Destroy(o[1]); }, {"a", "c"}},
        StepCase{"ComponentDestroyed", [](engine::testing::Harness& h, Objects& o, Log*) {
                   h.app().scene().Destroy(o[0]->GetComponent<Stepper>());
                 }, {"b", "c"}},
        StepCase{"ReactivatedAfterAFrame", [](engine::testing::Harness& h, Objects& o, Log*) {
                   o[0]->SetActive(false);
                   h.Step();
                   o[0]->SetActive(true);
                 }, {"a", "b", "c"}}),
    [](const ::testing::TestParamInfo<StepCase>& info) { return std::string(info.param.name); });

// A component that only starts still starts (once), and one added later starts before it updates.
TEST(SceneTest, ComponentsWithoutStepsStartOnceAndNewOnesStartFirst) {
  std::vector<std::string> log;
  engine::testing::Harness h;
  engine::GameObject* o = h.app().scene().Create("o");
  o->AddComponent<StartsOnly>(&log);
  h.RunFor(0.2);
  EXPECT_EQ(log, (std::vector<std::string>{"quiet Start"}));
  log.clear();
  o->AddComponent<Stepper>(&log, "late");
  h.Step();
  ASSERT_GE(log.size(), 2u);
  EXPECT_EQ(log.front(), "late Start");
  EXPECT_EQ(log.back(), "late Update");
}

// One component's hook that throws is logged; the others run in the same frame.
TEST(SceneTest, AThrowingHookStopsNeitherTheOtherComponentsNorTheirDestruction) {
  std::vector<std::string> log;
  engine::testing::Harness h;
  engine::Scene& scene = h.app().scene();
  engine::GameObject* first = scene.Create("first");
  engine::GameObject* second = scene.Create("second");
  first->AddComponent<Stepper>(&log, "first")->fault = "Update";
  second->AddComponent<Stepper>(&log, "second");
  h.Step();
  EXPECT_EQ(UpdatesOfAFrame(h, log), (std::vector<std::string>{"first", "second"}));

  first->GetComponent<Stepper>()->fault = "Start";
  first->AddComponent<Stepper>(&log, "starter")->fault = "Start";
  log.clear();
  scene.Update();  // straight from the scene: no frame guard around it
  EXPECT_EQ(log, (std::vector<std::string>{"first Update", "starter Start", "starter Update", "second Update"}))
      << "each hook runs on its own, a Start that threw included";

  first->GetComponent<Stepper>()->fault = "OnDestroy";
  std::vector<engine::Ref<engine::GameObject>> doomed{first, second};
  engine::Ref<Stepper> firstStepper(first->GetComponent<Stepper>());
  scene.Destroy(first);
  scene.Destroy(second);
  log.clear();
  scene.FlushDestroyed();
  EXPECT_EQ(log, (std::vector<std::string>{"first OnDestroy", "starter OnDestroy", "second OnDestroy"}));
  for (auto& ref : doomed) EXPECT_FALSE(ref) << "destroyed in the same frame despite the throw";
  EXPECT_FALSE(firstStepper);
}

}  // namespace

namespace lookup {

struct Tag {
  virtual ~Tag() = default;
  int id = 0;
};
// A component seen through a second base, so a lookup must hand back the adjusted pointer.
struct Tagged : engine::Component, Tag {
  explicit Tagged(int i) { id = i; }
};
struct Plain : engine::Component {};
// Adds a component of the class being visited, the first time it is visited.
struct Grower : engine::Component, Tag {};

std::vector<int> Ids(const engine::GameObject& o) {
  std::vector<int> ids;
  o.ForEachComponent<Tag>([&](Tag& t) { ids.push_back(t.id); });
  return ids;
}

}  // namespace lookup

// Lookups by class are remembered per object; each change of its components shows at once.
TEST(SceneTest, ComponentLookupsFollowAddsDestroysAndRemovals) {
  using namespace lookup;
  engine::testing::Harness h;
  engine::GameObject* o = h.app().scene().Create("holder");
  EXPECT_EQ(o->GetComponent<Tag>(), nullptr);
  o->AddComponent<Plain>();
  Tagged* first = o->AddComponent<Tagged>(1);
  EXPECT_EQ(o->GetComponent<Tag>(), static_cast<Tag*>(first));
  EXPECT_EQ(o->GetComponent<Tag>()->id, 1);
  Tagged* second = o->AddComponent<Tagged>(2);
  EXPECT_EQ(Ids(*o), (std::vector<int>{1, 2}));

  h.app().scene().Destroy(first);
  EXPECT_EQ(Ids(*o), (std::vector<int>{1, 2})) << "a destroyed component goes when the frame ends";
  h.Step();
  EXPECT_EQ(o->GetComponent<Tag>(), static_cast<Tag*>(second));
  EXPECT_EQ(Ids(*o), (std::vector<int>{2}));
  EXPECT_NE(o->GetComponent<Plain>(), nullptr);

  // A visit that adds a component of the visited class visits that one too.
  Grower* grower = o->AddComponent<Grower>();
  grower->id = 3;
  std::vector<int> seen;
  o->ForEachComponent<Tag>([&](Tag& t) {
    seen.push_back(t.id);
    if (t.id == 3) o->AddComponent<Tagged>(4);
  });
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(o->GetComponents<Tag>().size(), 3u);
}
