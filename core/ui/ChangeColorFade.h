#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace Veltric {

// Pulses the alpha of the image on its object between its own value and 0.5, 2 s each way,
// from the moment it is shown until it is hidden.
class ChangeColorFade : public engine::Component {
 public:
  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ChangeColorFade>(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::TweenHandle fade_;
  float restAlpha_ = 1;
};

}  // namespace Veltric
