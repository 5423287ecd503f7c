#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/Graphic.h"

namespace Veltric {

// Scrolls the texture of an image upwards without end (the texture repeats), at each fixed step.
class TransBgMatControl : public engine::Component {
 public:
  float speed = 0.5f;  // texture heights per second
  float offset = 1;
  engine::Ref<engine::Graphic> target;  // used when isSelf is false
  bool isSelf = true;

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TransBgMatControl>(*this); }
  void RemapReferences(const engine::CloneMap& map) override;

 protected:
  void OnEnable() override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::Graphic> material;  // the graphic whose texture offset moves
};

}  // namespace Veltric
