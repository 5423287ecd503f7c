#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace Veltric {

// A flying pencil of the final exam: every fixed step it moves along its own up axis,
// 1000 layout units a second of game time.
class QianBiMove : public engine::Component {
 public:
  bool isStartMove = false;
  float moveSpeed = 100;

  std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<QianBiMove>(*this); }

 protected:
  void FixedUpdate() override;
  void OnDestroy() override { isStartMove = false; }
};

}  // namespace Veltric
