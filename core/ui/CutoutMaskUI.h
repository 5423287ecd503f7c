#pragma once

#include "engine/ui/Image.h"

namespace Veltric {

// An image that, inside a mask, shows everywhere except where the mask draws (a hole punched
// into it). Outside any mask, not maskable, or with a mask of its own it draws as a plain image.
class CutoutMaskUI : public engine::Image {
 public:
  bool maskable = true;

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<CutoutMaskUI>(*this); }

 protected:
  void OnPopulateMesh(std::vector<engine::UIVertex>& quads) override;
};

}  // namespace Veltric
