/*
 * Keeps the scene tree: parent links, child order, cached active flags and the hooks that follow
 * from them. SetActive and SetParent first change the flag or link, then refresh
 * activeInHierarchy_ over the subtree, and only then let PropagateActivation run component hooks,
 * which read those flags. Root objects sit in the scene's own list, so sibling and parent changes
 * choose between that list and the parent's children_.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(this) {}

// A lookup while the components go looks at what is left, not at what it found before.
GameObject::~GameObject() { ++componentsVersion_; }

void GameObject::RefreshActiveInHierarchy() {
  bool now = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (now == activeInHierarchy_ && parent_ && !now) return;  // an inactive subtree stays inactive below
  // Written before the recursion, because each child reads its parent's cached flag.
  activeInHierarchy_ = now;
  for (auto& c : children_) c->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  bool parentActive = !parent_ || parent_->activeInHierarchy();
  activeSelf_ = active;
  scene_->Changed();
  RefreshActiveInHierarchy();
  // Under an inactive parent the subtree was and stays inactive, so no hook runs and no
  // deactivation is counted.
  if (parentActive) PropagateActivation(active, true);
}

void GameObject::PropagateActivation(bool nowActive, bool isRoot) {
  // SetActive(false) has already cleared the root's own flag; without isRoot the walk would return
  // here and no OnDisable would run.
  if (!isRoot && !activeSelf_) return;  // this subtree keeps its own inactive state
  if (!nowActive) deactivations_++;
  // Hooks may add components or children; walk by index over what exists now.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_) continue;
    if (nowActive)
      c->RunAwakeAndEnable();
    else
      c->RunDisable();
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->PropagateActivation(nowActive, false);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c) {
  c->gameObject_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  // Bumped before the hooks, so a GetComponent called from Awake rescans and finds the new
  // component.
  ++componentsVersion_;
  scene_->Changed();
  if (activeInHierarchy()) raw->RunAwakeAndEnable();
}

int GameObject::siblingIndex() const {
  if (!parent_) return scene_->RootIndex(this);
  for (size_t i = 0; i < parent_->children_.size(); ++i)
    if (parent_->children_[i].get() == this) return static_cast<int>(i);
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
  if (it == list.end()) return;
  std::unique_ptr<GameObject> self = std::move(*it);
  list.erase(it);
  // The index counts positions after the removal: in A, B, C moving A to 1 gives B, A, C, while -1
  // or 5 puts it last.
  size_t at = (index < 0 || static_cast<size_t>(index) > list.size()) ? list.size() : static_cast<size_t>(index);
  list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
  scene_->Changed();
}

// An object counts as its own child, so SetParent refuses the object itself along with its
// descendants.
bool GameObject::IsChildOf(const GameObject* ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_)
    if (o == ancestor) return true;
  return false;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent_ || (newParent && newParent->IsChildOf(this))) return;
  bool wasActive = activeInHierarchy();
  Mat4 world = transform_.localToWorld();

  auto& from = parent_ ? parent_->children_ : scene_->roots_;
  auto it = std::find_if(from.begin(), from.end(), [this](auto& p) { return p.get() == this; });
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  parent_ = newParent;
  (newParent ? newParent->children_ : scene_->roots_).push_back(std::move(self));
  scene_->Changed();
  RefreshActiveInHierarchy();

  if (worldPositionStays) {
    // Keep the world placement: decompose the new local matrix (no skew on UI objects).
    Mat4 local = newParent ? newParent->transform().worldToLocal() * world : world;
    Vec3 c0 = local.MultiplyVector({1, 0, 0}), c1 = local.MultiplyVector({0, 1, 0}), c2 = local.MultiplyVector({0, 0, 1});
    // The columns are the images of the unit axes, so their lengths are the scale: an x column of
    // (0, 2, 0) gives scale 2 and, below, a z angle of 90 degrees.
    float sx = std::hypot(c0.x, c0.y, c0.z), sy = std::hypot(c1.x, c1.y, c1.z), sz = std::hypot(c2.x, c2.y, c2.z);
    transform_.localScale = {sx, sy, sz};
    if (transform_.localEulerAngles.x == 0 && transform_.localEulerAngles.y == 0)
      transform_.localEulerAngles.z = std::atan2(c0.y, c0.x) * 180.0f / 3.14159265358979323846f;
    transform_.SetLocalPosition(local.translation());
  }

  bool nowActive = activeInHierarchy();
  // Comes last so that hooks see the new parent and placement; a move between two active parents
  // runs none.
  if (wasActive != nowActive) PropagateActivation(nowActive, false);
}

GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* node = this;
  while (!path.empty() && node) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "a//b" finds the same child as "a/b"; an empty path returns this
    // object.
    if (part.empty()) continue;
    const GameObject* next = nullptr;
    for (auto& c : node->children_)
      if (c->name_ == part && !c->destroyPending_) {
        next = c.get();
        break;
      }
    node = next;
  }
  return const_cast<GameObject*>(node);
}

std::string GameObject::Path() const {
  return parent_ ? parent_->Path() + "/" + name_ : name_;
}

}  // namespace engine
