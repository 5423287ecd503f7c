/*
 * Computes a circle collider's world-space centre and radius from its local values and the
 * object's transform.
 */
#include "engine/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

Shape2D CircleCollider2D::WorldShape() const {
  const RectTransform& t = transform();
  Shape2D s;
  s.circle = true;
  s.center = t.localToWorld().MultiplyPoint({offset.x, offset.y, 0}).xy();
  Vec3 scale = t.lossyScale();
  // Radius 50 at scale (-2, 1) gives 100.
  s.radius = std::fabs(radius) * std::max(std::fabs(scale.x), std::fabs(scale.y));
  return s;
}

}  // namespace engine
