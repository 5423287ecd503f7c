/*
 * Computes a box collider's world-space centre and half size from its local box and the object's
 * transform.
 */
#include "engine/physics2d/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

Shape2D BoxCollider2D::WorldShape() const {
  const RectTransform& t = transform();
  Vec2 local = offset;
  Vec2 extent = size;
  if (useRectSize) {
    Rect r = t.rect();
    local = r.center() + offset;
    extent = r.size();
  }
  Shape2D s;
  s.center = t.localToWorld().MultiplyPoint({local.x, local.y, 0}).xy();
  Vec3 scale = t.lossyScale();
  // Absolute values keep mirrored objects solid: width 100 at scale -2 gives 100.
  s.halfSize = {std::fabs(extent.x) * std::fabs(scale.x) / 2, std::fabs(extent.y) * std::fabs(scale.y) / 2};
  return s;
}

}  // namespace engine
