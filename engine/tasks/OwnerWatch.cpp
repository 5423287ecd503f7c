/*
 * Tells whether work has outlived its owner, by comparing the object's deactivation count with the
 * one taken at construction.
 */
#include "engine/tasks/OwnerWatch.h"

#include "engine/scene/GameObject.h"

namespace engine {

OwnerWatch::OwnerWatch(Component* owner) : owner_(owner), has_(owner != nullptr) {
  if (owner) deactivations_ = owner->gameObject()->deactivationCount();
}

bool OwnerWatch::Gone() const {
  if (!has_) return false;
  Component* c = owner_.get();
  if (!c || c->destroyPending()) return true;
  GameObject* o = c->gameObject();
  // The count catches an object hidden and shown again between two checks.
  return o->destroyPending() || o->deactivationCount() != deactivations_ || !o->activeInHierarchy();
}

}  // namespace engine
