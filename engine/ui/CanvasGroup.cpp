/*
 * Works out the combined effect of canvas groups by walking from an object through its parents up
 * to the root, skipping disabled groups.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/scene/GameObject.h"

namespace engine {

float CanvasGroup::AlphaOf(const GameObject& object) {
  float a = 1;
  // An alpha of 0.5 under a parent's 0.5 gives 0.25; no groups give 1.
  for (const GameObject* o = &object; o; o = o->parent())
    for (auto* g : o->GetComponents<CanvasGroup>())
      if (g->enabled()) a *= g->alpha;
  return a;
}

bool CanvasGroup::InteractableOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    for (auto* g : o->GetComponents<CanvasGroup>())
      if (g->enabled() && !g->interactable) return false;
  return true;
}

bool CanvasGroup::BlocksRaycastsOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->parent())
    for (auto* g : o->GetComponents<CanvasGroup>())
      if (g->enabled() && !g->blocksRaycasts) return false;
  return true;
}

}  // namespace engine
