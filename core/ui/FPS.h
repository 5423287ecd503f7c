#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace Veltric {

// Frame-time readout in the top-left corner: "{0} ms ({1} fps)" from the smoothed unscaled frame time.
class FPS : public engine::Component {
 public:
  float deltaTime = 0;
  int fontSize = 14;
  engine::Rect rect;

  // The label for a smoothed frame time, each value to one decimal.
  static std::string Label(float deltaTime);

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<FPS>(*this); }

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace Veltric
