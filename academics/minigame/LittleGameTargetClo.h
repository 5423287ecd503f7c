#pragma once

#include <memory>

#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"

namespace Veltric {

// Contact relay of a catch zone or a shot: reports whatever it meets, walls included, with its
// own parent (the thing to remove) as parentGo. The receiver tells the tags apart.
class LittleGameTargetClo : public engine::Component, public engine::ITriggerHandler {
 public:
  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerStay2D(engine::Collider2D& other) override;

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LittleGameTargetClo>(); }
};

}  // namespace Veltric
