#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Stencil mask: children draw only inside the shape of the graphic on the same object
// (its sprite's alpha). The graphic itself shows unless showMaskGraphic is off.
class Mask : public Component {
 public:
  bool showMaskGraphic = true;
  std::unique_ptr<Component> Clone() const override { return std::make_unique<Mask>(*this); }
};

// Clips children to this object's rectangle (no stencil; axis-aligned).
class RectMask2D : public Component {
 public:
  std::unique_ptr<Component> Clone() const override { return std::make_unique<RectMask2D>(*this); }
};

}  // namespace engine
