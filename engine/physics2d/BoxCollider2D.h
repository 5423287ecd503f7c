#pragma once

#include "engine/physics2d/Collider2D.h"

namespace engine {

// Box trigger. By default it covers the object's rect; with useRectSize off it is `size`
// centred on the pivot. `offset` moves it in local units either way.
class BoxCollider2D : public Collider2D {
 public:
  bool useRectSize = true;
  Vec2 size{100, 100};

  Shape2D WorldShape() const override;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<BoxCollider2D>(*this); }
};

}  // namespace engine
