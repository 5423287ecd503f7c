/*
 * Keeps the object tree, copies and destroys parts of it, and calls the components' frame hooks.
 * Destroy only marks and queues; FlushDestroyed later runs the hooks and frees the memory, so
 * pointers survive until then. Changes of structure go through Changed(), whose counter tells
 * CurrentSteps when its cached lists of components are out of date. Hooks may call back into the
 * scene at nearly any point, which is why loops here take lists out of members, go by index or
 * look a Ref up again after a call.
 */
#include "engine/scene/Scene.h"

#include <algorithm>
#include <ostream>

#include "engine/base/Guarded.h"

namespace engine {

namespace {

// Names a component's hook in the log; the object's path is made only when something is logged.
struct HookOf {
  const char* hook;
  const Component& component;
  friend std::ostream& operator<<(std::ostream& out, const HookOf& h) {
    return out << "the " << h.hook << " hook on \"" << h.component.gameObject()->Path() << "\"";
  }
};

}  // namespace

Scene::~Scene() { DestroyAll(); }

GameObject* Scene::Create(std::string name, GameObject* parent) {
  auto o = std::make_unique<GameObject>(*this, std::move(name));
  GameObject* raw = o.get();
  raw->parent_ = parent;
  // The effective state is stored, not computed on reading, so it has to be taken from the parent
  // here.
  raw->activeInHierarchy_ = !parent || parent->activeInHierarchy_;
  (parent ? parent->children_ : roots_).push_back(std::move(o));
  Changed();
  return raw;
}

// For "UIRoot/Common/X" the root is matched on "UIRoot" and the rest, "Common/X", is looked up
// below it. The first live root of that name decides: a later root with the same name is not tried
// when the rest is not found.
GameObject* Scene::Find(std::string_view path) const {
  size_t slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (auto& r : roots_) {
    if (r->name() != first || r->destroyPending_) continue;
    return slash == std::string_view::npos ? r.get() : r->Find(path.substr(slash + 1));
  }
  return nullptr;
}

int Scene::RootIndex(const GameObject* o) const {
  for (size_t i = 0; i < roots_.size(); ++i)
    if (roots_[i].get() == o) return static_cast<int>(i);
  return -1;
}

// Builds the copy outside any list and notes each original with its copy in the map, for RemapTree
// to use. A component whose Clone returns null is left out of both the copy and the map.
std::unique_ptr<GameObject> Scene::CloneTree(const GameObject& src, GameObject* parent, CloneMap& map) {
  auto copy = std::make_unique<GameObject>(*this, src.name_);
  copy->parent_ = parent;
  copy->tag_ = src.tag_;
  copy->activeSelf_ = src.activeSelf_;
  copy->transform_.CopyValuesFrom(src.transform_);
  map[&src] = copy.get();
  for (auto& c : src.components_) {
    if (c->destroyed_) continue;
    if (auto cc = c->Clone()) {
      cc->gameObject_ = copy.get();
      map[c.get()] = cc.get();
      copy->components_.push_back(std::move(cc));
    }
  }
  for (auto& ch : src.children_)
    if (!ch->destroyPending_) copy->children_.push_back(CloneTree(*ch, copy.get(), map));
  return copy;
}

void Scene::RemapTree(GameObject& copy, const CloneMap& map) {
  for (auto& c : copy.components_) c->RemapReferences(map);
  for (auto& ch : copy.children_) RemapTree(*ch, map);
}

// The order matters. The copy is attached before its active state and world position are worked
// out, since both depend on the parent. References are remapped only once the whole tree is
// cloned, because one may point to an object copied later. Hooks come last and so see a finished
// copy.
GameObject* Scene::Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
  CloneMap map;
  auto copy = CloneTree(original, parent, map);
  GameObject* raw = copy.get();
  (parent ? parent->children_ : roots_).push_back(std::move(copy));
  Changed();
  raw->RefreshActiveInHierarchy();
  // Keeps the position alone; rotation and scale remain the copied local values under the new
  // parent.
  if (worldPositionStays) raw->transform().SetPosition(original.transform().position());
  RemapTree(*raw, map);
  // The copy's hooks run as if its components had just been added.
  if (raw->activeInHierarchy()) raw->PropagateActivation(true, false);
  return raw;
}

void Scene::MarkDestroyed(GameObject& o) {
  o.destroyPending_ = true;
  for (auto& ch : o.children_) MarkDestroyed(*ch);
}

void Scene::Destroy(GameObject* object) {
  if (!object || object->destroyPending_) return;
  MarkDestroyed(*object);
  // Only the top object is queued, as its children are freed with it. A child destroyed after its
  // parent is already marked and returns early; one destroyed before it has its own entry and goes
  // first.
  pendingObjects_.push_back(object);
  Changed();
}

void Scene::Destroy(Component* component) {
  if (!component || component->destroyPending_) return;
  component->destroyPending_ = true;
  pendingComponents_.push_back(component);
  Changed();
}

// Each hook on its own: one that throws keeps neither the component nor the rest of the batch alive.
void Scene::RunDestroyHooks(Component& c, bool active) {
  if (active) Guarded([&] { c.RunDisable(); }, HookOf{"OnDisable", c});
  // Set between the two hooks: a pass that meets the component again during OnDestroy skips it and
  // runs neither hook twice.
  c.destroyed_ = true;
  // A component that never awoke gets no OnDestroy.
  if (c.awoken_) Guarded([&] { c.OnDestroy(); }, HookOf{"OnDestroy", c});
}

void Scene::RunDestroyHooks(GameObject& o) {
  bool active = o.activeInHierarchy();
  // By index with the size read anew, since a hook may add components and make the vector
  // reallocate.
  for (size_t i = 0; i < o.components_.size(); ++i) {
    Component* c = o.components_[i].get();
    if (!c->destroyed_) RunDestroyHooks(*c, active);
  }
  for (size_t i = 0; i < o.children_.size(); ++i) RunDestroyHooks(*o.children_[i]);
}

// Passes ownership from the sibling list to the caller, so the object has left the tree before its
// destructor runs. Null when the list does not hold it.
std::unique_ptr<GameObject> Scene::Detach(GameObject& o) {
  auto& list = o.parent_ ? o.parent_->children_ : roots_;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &o; });
  if (it == list.end()) return nullptr;
  std::unique_ptr<GameObject> owned = std::move(*it);
  list.erase(it);
  Changed();
  return owned;
}

void Scene::FlushDestroyed() {
  // OnDestroy hooks may destroy more; loop until nothing is pending.
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    // The batch is taken out of the member so that hooks queue into an empty list, which the outer
    // loop handles in its next round.
    auto components = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (auto& ref : components) {
      Component* c = ref.get();
      if (!c) continue;
      GameObject* owner = c->gameObject_;
      if (!c->destroyed_) RunDestroyHooks(*c, owner->activeInHierarchy());
      auto& list = owner->components_;
      list.erase(std::remove_if(list.begin(), list.end(), [&](auto& p) { return p.get() == c; }), list.end());
      ++owner->componentsVersion_;
      Changed();
    }
    auto objects = std::move(pendingObjects_);
    pendingObjects_.clear();
    for (auto& ref : objects) {
      GameObject* o = ref.get();
      if (!o) continue;  // already gone with a destroyed ancestor
      // Hooks for the whole subtree run while it is still attached, so parents and paths can be
      // read from them; only then is it detached and freed.
      RunDestroyHooks(*o);
      std::unique_ptr<GameObject> owned = Detach(*o);
      owned.reset();
    }
  }
}

void Scene::DestroyAll() {
  // Destroy only marks and queues, so roots_ does not change under this loop.
  for (auto& r : roots_) Destroy(r.get());
  FlushDestroyed();
}

std::shared_ptr<Scene::StepLists> Scene::CurrentSteps() {
  // The stale flag is needed beside the version because starting a component changes its place in
  // the lists without changing the structure.
  if (steps_ && !stepsStale_ && steps_->version == structureVersion_) return steps_;
  // Refilled in place unless a walk in progress still reads it.
  if (!steps_ || steps_.use_count() > 1) steps_ = std::make_shared<StepLists>();
  StepLists& lists = *steps_;
  lists.version = structureVersion_;
  lists.update.clear();
  lists.fixedUpdate.clear();
  stepsStale_ = false;
  std::vector<GameObject*> stack;
  // Pushed in reverse so that they pop in order: with roots A and B, A comes off first, then A's
  // children, then B.
  for (auto it = roots_.rbegin(); it != roots_.rend(); ++it) stack.push_back(it->get());
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    // Checking the object's own flag is enough, since children of a skipped object are never
    // pushed.
    if (!o->activeSelf_ || o->destroyPending_) continue;
    for (auto& c : o->components_) {
      // A component not yet started goes into both lists whatever its flags say, so that whichever
      // step comes first can start it.
      if (!c->started_ || !(c->stepsUnused_ & Component::kNoUpdate)) lists.update.push_back(c.get());
      if (!c->started_ || !(c->stepsUnused_ & Component::kNoFixedUpdate)) lists.fixedUpdate.push_back(c.get());
    }
    for (auto it = o->children_.rbegin(); it != o->children_.rend(); ++it) stack.push_back(it->get());
  }
  return steps_;
}

// Walks the list as it was when the walk began: hooks may add, move or destroy objects, which
// shows from the next walk on.
template <class Hook>
void Scene::Step(std::vector<Ref<Component>> StepLists::*list, uint8_t unused, const char* name, Hook hook) {
  // Holding this pointer raises the use count, which makes a nested walk build its own lists
  // instead of refilling the one read here.
  std::shared_ptr<StepLists> lists = CurrentSteps();
  for (const Ref<Component>& ref : (*lists).*list) {
    Component* c = ref.get();
    // Checked for each entry, because hooks run earlier in this walk may have destroyed or
    // disabled it.
    if (!c || c->destroyPending_ || !c->isActiveAndEnabled()) continue;
    if (!c->started_) {  // Start runs once, before the component's first step of either kind
      // Set before the call, so a nested step started from inside Start does not start the
      // component again.
      c->started_ = true;
      stepsStale_ = true;  // started, it may leave the list
      Guarded([c] { c->Start(); }, HookOf{"Start", *c});
      // Start may have destroyed or disabled the component, so the pointer is looked up again
      // before its step.
      c = ref.get();
      if (!c || !c->isActiveAndEnabled() || c->destroyPending()) continue;
    }
    Guarded([&] { hook(*c); }, HookOf{name, *c});
    c = ref.get();
    if (c && (c->stepsUnused_ & unused)) stepsStale_ = true;  // its class does not step: leave the list
  }
}

void Scene::Update() {
  Step(&StepLists::update, Component::kNoUpdate, "Update", [](Component& c) { c.Update(); });
}

void Scene::FixedUpdate() {
  Step(&StepLists::fixedUpdate, Component::kNoFixedUpdate, "FixedUpdate", [](Component& c) { c.FixedUpdate(); });
}

}  // namespace engine
