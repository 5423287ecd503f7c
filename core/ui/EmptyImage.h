#pragma once

#include "engine/ui/Graphic.h"

namespace Veltric {

// Draws nothing but takes touches, so a layout can make any area tappable.
class EmptyImage : public engine::Graphic {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<EmptyImage>(*this); }

 protected:
  void OnPopulateMesh(std::vector<engine::UIVertex>&) override {}
};

}  // namespace Veltric
