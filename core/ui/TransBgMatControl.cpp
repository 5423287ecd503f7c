/*
 * Lowers the graphic's vertical texture offset by speed times the step time in FixedUpdate, from 1
 * downwards without wrapping. OnEnable picks the graphic and, like OnDisable, resets the offset.
 */
#include "core/ui/TransBgMatControl.h"

#include "engine/app/Time.h"
#include "engine/scene/GameObject.h"

namespace Veltric {

void TransBgMatControl::RemapReferences(const engine::CloneMap& map) {
  // A target outside the cloned objects is not in the map and stays as it is.
  if (auto it = map.find(target.get()); it != map.end()) target = static_cast<engine::Graphic*>(it->second);
}

void TransBgMatControl::OnEnable() {
  material = isSelf ? gameObject()->GetComponent<engine::Graphic>() : target.get();
  offset = 1;
  if (material) material->uvOffset = {0, 0};
}

void TransBgMatControl::FixedUpdate() {
  if (!material) return;
  offset -= speed * engine::Time::deltaTime();
  material->uvOffset = {0, offset};
}

void TransBgMatControl::OnDisable() {
  offset = 1;
  if (material) material->uvOffset = {0, 0};
}

}  // namespace Veltric
