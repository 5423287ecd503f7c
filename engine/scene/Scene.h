#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace engine {

// Owns every GameObject. Destruction is deferred: Destroy marks, the end of the frame removes.
class Scene {
 public:
  Scene() = default;
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  GameObject* Create(std::string name, GameObject* parent = nullptr);
  // Root by path "UIRoot/Common/X" (first segment is a root object).
  GameObject* Find(std::string_view path) const;
  // Deep copy of an object with its components and children under parent.
  GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr, bool worldPositionStays = false);

  void Destroy(GameObject* object);
  void Destroy(Component* component);

  size_t rootCount() const { return roots_.size(); }
  // Changes whenever an object or component is added, removed, moved among its siblings or to
  // another parent, activated or deactivated, or marked for destruction: a walk that keeps the
  // list of what it visits makes it again only then.
  uint64_t structureVersion() const { return structureVersion_; }
  GameObject* root(size_t i) const { return roots_[i].get(); }

  // Frame steps, called by the App.
  void Update();
  void FixedUpdate();
  // Removes what was destroyed during the frame, running OnDestroy hooks.
  void FlushDestroyed();
  // Removes every object (at exit), running OnDisable and OnDestroy hooks.
  void DestroyAll();

 private:
  friend class GameObject;

  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Ref<GameObject>> pendingObjects_;
  std::vector<Ref<Component>> pendingComponents_;
  uint64_t structureVersion_ = 0;
  // Components to step, in hierarchy order: those not started yet and those whose class steps.
  struct StepLists {
    uint64_t version = 0;
    std::vector<Ref<Component>> update, fixedUpdate;
  };
  std::shared_ptr<StepLists> steps_;  // shared with a walk in progress, so a nested one cannot change it
  bool stepsStale_ = true;            // a component started or turned out not to step

  int RootIndex(const GameObject* o) const;
  std::unique_ptr<GameObject> CloneTree(const GameObject& src, GameObject* parent, CloneMap& map);
  void RemapTree(GameObject& copy, const CloneMap& map);
  void MarkDestroyed(GameObject& o);
  void RunDestroyHooks(GameObject& o);
  void RunDestroyHooks(Component& c, bool active);
  std::unique_ptr<GameObject> Detach(GameObject& o);
  void Changed() { ++structureVersion_; }
  std::shared_ptr<StepLists> CurrentSteps();
  template <class Hook>
  void Step(std::vector<Ref<Component>> StepLists::*list, uint8_t unused, const char* name, Hook hook);
};

}  // namespace engine
