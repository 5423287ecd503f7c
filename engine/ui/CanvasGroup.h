#pragma once

#include "engine/scene/Component.h"

namespace engine {

class GameObject;

// Alpha, interactivity and raycast blocking for a whole subtree.
class CanvasGroup : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;

  // Product of the alphas of the groups on the object and its ancestors.
  static float AlphaOf(const GameObject& object);
  static bool InteractableOf(const GameObject& object);
  static bool BlocksRaycastsOf(const GameObject& object);

  std::unique_ptr<Component> Clone() const override { return std::make_unique<CanvasGroup>(*this); }
};

}  // namespace engine
