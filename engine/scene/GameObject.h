#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"

namespace engine {

class Scene;

// A node of the scene: name, tag, active flag, ordered children it owns, components it owns,
// and a RectTransform. Created, copied and destroyed through its Scene.
class GameObject final : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Scene& scene() const { return *scene_; }
  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }

  bool activeSelf() const { return activeSelf_; }
  // Kept up to date by SetActive and SetParent, so asking costs nothing at any depth.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  // Counts the times this object left the active hierarchy; work tied to the object
  // (coroutines, timers, trigger contacts) remembers it to know it was stopped.
  uint64_t deactivationCount() const { return deactivations_; }
  bool destroyPending() const { return destroyPending_; }

  RectTransform& transform() { return transform_; }
  const RectTransform& transform() const { return transform_; }

  GameObject* parent() const { return parent_; }
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  size_t childCount() const { return children_.size(); }
  GameObject* child(size_t index) const { return children_[index].get(); }
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling() { SetSiblingIndex(-1); }
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  bool IsChildOf(const GameObject* ancestor) const;
  // Child by relative path "a/b/c"; inactive children are found too.
  GameObject* Find(std::string_view path) const;
  // Path from the root, "UIRoot/Common/PanelX".
  std::string Path() const;

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const Found& f : FindAll<T>())
      if (!f.component->destroyed_) return static_cast<T*>(f.typed);
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    ForEachComponent<T>([&](T& t) { out.push_back(&t); });
    return out;
  }
  // Calls fn on each component of class T, without building a list. fn may add components:
  // those of class T are visited too.
  template <class T, class F>
  void ForEachComponent(F&& fn) const {
    for (size_t i = 0; i < FindAll<T>().size(); ++i) {
      const Found f = FindAll<T>()[i];
      if (!f.component->destroyed_) fn(*static_cast<T*>(f.typed));
    }
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy()) return;
    ForEachComponent<T>([&](T& t) { out.push_back(&t); });
    for (auto& ch : children_) ch->GetComponentsInChildren<T>(out, includeInactive);
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Changes whenever a component is added or removed, so a cache of what the object holds
  // knows when to look again.
  uint64_t componentsVersion() const { return componentsVersion_; }

 private:
  friend class Scene;

  // The components of one class, in order, as the last lookup of that class found them. A
  // lookup casts every component only when the components changed since: a dynamic_cast per
  // component and lookup cost more than the frame walks and hit tests that ask.
  struct Found {
    Component* component;
    void* typed;  // the same component as a pointer to the class looked up
  };
  struct FoundOfType {
    const std::type_info* type;
    uint64_t componentsVersion;
    std::vector<Found> found;
  };
  template <class T>
  const std::vector<Found>& FindAll() const {
    FoundOfType* entry = nullptr;
    for (FoundOfType& e : found_)
      if (e.type == &typeid(T)) {
        entry = &e;
        break;
      }
    if (!entry) entry = &found_.emplace_back(FoundOfType{&typeid(T), componentsVersion_ + 1, {}});
    if (entry->componentsVersion != componentsVersion_) {
      entry->found.clear();
      for (auto& c : components_)
        if (T* t = dynamic_cast<T*>(c.get())) entry->found.push_back({c.get(), t});
      entry->componentsVersion = componentsVersion_;
    }
    return entry->found;
  }

  Scene* scene_;
  std::string name_;
  std::string tag_ = "Untagged";
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  uint64_t deactivations_ = 0;
  uint64_t componentsVersion_ = 0;
  GameObject* parent_ = nullptr;
  RectTransform transform_;
  mutable std::vector<FoundOfType> found_;  // by class looked up; outlives the components
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;

  void AttachComponent(std::unique_ptr<Component> c);
  // Recomputes activeInHierarchy_ over the subtree from the parent's.
  void RefreshActiveInHierarchy();
  // Runs enable or disable hooks for the subtree after an activity change.
  void PropagateActivation(bool nowActive, bool isRoot);
};

}  // namespace engine
