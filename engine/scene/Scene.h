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
  std::vector<Ref<Component>> walkList_;
  std::vector<GameObject*> walkStack_;

  int RootIndex(const GameObject* o) const;
  std::unique_ptr<GameObject> CloneTree(const GameObject& src, GameObject* parent, CloneMap& map);
  void RemapTree(GameObject& copy, const CloneMap& map);
  void MarkDestroyed(GameObject& o);
  void RunDestroyHooks(GameObject& o);
  std::unique_ptr<GameObject> Detach(GameObject& o);
  template <class F>
  void ForEachActiveComponent(F&& f);
};

}  // namespace engine
