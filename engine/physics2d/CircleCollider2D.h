#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

// Circle trigger centred on the pivot plus `offset`; the radius grows with the larger scale axis.
class CircleCollider2D : public Collider2D {
 public:
  float radius = 50;

  Shape2D WorldShape() const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<CircleCollider2D>(*this); }
};

}  // namespace engine
