/*
 * Turns changes of a component's enabled flag and of its object's activity into Awake, OnEnable
 * and OnDisable calls, with enabledCalled_ keeping the last two paired.
 */
#include "engine/scene/Component.h"

#include "engine/scene/GameObject.h"

namespace engine {

RectTransform& Component::transform() const { return gameObject_->transform(); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
  if (enabled)
    RunAwakeAndEnable();
  else
    RunDisable();
}

void Component::RunAwakeAndEnable() {
  if (destroyed_) return;
  if (!awoken_) {
    // Set before the hook runs, so an Awake that toggles the enabled flag cannot start Awake
    // again.
    awoken_ = true;
    Awake();
  }
  if (enabled_ && !enabledCalled_ && gameObject_->activeInHierarchy()) {
    enabledCalled_ = true;
    OnEnable();
  }
}

void Component::RunDisable() {
  if (!enabledCalled_) return;
  enabledCalled_ = false;
  OnDisable();
}

}  // namespace engine
