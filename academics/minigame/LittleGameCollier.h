#pragma once

#include <memory>

#include "engine/physics2d/Collider2D.h"
#include "engine/scene/Component.h"

namespace Veltric {

// Wall relay of a piece: reaching a "Wall" sends EventHitWall, leaving it hides the piece and
// sends EventRecyClePool. A piece on its way back to the pool reports nothing.
class LittleGameCollier : public engine::Component, public engine::ITriggerHandler {
 public:
  static constexpr const char* kWallTag = "Wall";

  void OnTriggerEnter2D(engine::Collider2D& other) override;
  void OnTriggerExit2D(engine::Collider2D& other) override;

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LittleGameCollier>(); }
};

}  // namespace Veltric
