#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/scene/Object.h"

namespace engine {

class GameObject;
class RectTransform;

// Map from original objects to their copies, handed to components after Instantiate
// so that references inside a copied tree can point into the copy.
using CloneMap = std::unordered_map<const Object*, Object*>;

// Behaviour attached to a GameObject. Hooks follow the usual order: Awake on first activation,
// OnEnable/OnDisable with the object's active state, Start before the first Update, OnDestroy at removal.
class Component : public Object {
 public:
  Component() = default;
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  Component& operator=(const Component&) = delete;
  ~Component() override = default;

  GameObject* gameObject() const { return gameObject_; }
  RectTransform& transform() const;

  bool enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and on an object that is active in the hierarchy.
  bool isActiveAndEnabled() const;
  // Destroy was called; the component goes at the end of the frame.
  bool destroyPending() const { return destroyPending_ || destroyed_; }

  // Copy for Instantiate. A component that returns null is left out of copies.
  virtual std::unique_ptr<Component> Clone() const { return nullptr; }
  // After a copy: re-point references to objects inside the copied tree.
  virtual void RemapReferences(const CloneMap&) {}

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // The base versions note that the class has no step of that kind, so the scene stops
  // calling them: most components (labels, images) never step.
  virtual void Update() { stepsUnused_ |= kNoUpdate; }
  virtual void FixedUpdate() { stepsUnused_ |= kNoFixedUpdate; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;

  GameObject* gameObject_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
  bool destroyPending_ = false;
  bool destroyed_ = false;
  static constexpr uint8_t kNoUpdate = 1, kNoFixedUpdate = 2;
  uint8_t stepsUnused_ = 0;  // which base step versions ran

  void RunAwakeAndEnable();
  void RunDisable();
};

}  // namespace engine
