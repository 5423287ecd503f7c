#pragma once

#include <memory>

#include "engine/scene/Component.h"

namespace engine {

// A kinematic body: only the game moves it (tweens, fixed-step code). Its colliders, and those of
// its children, take part in contacts while it is simulated.
class Rigidbody2D : public Component {
 public:
  bool simulated = true;

  std::unique_ptr<Component> Clone() const override { return std::make_unique<Rigidbody2D>(*this); }
};

}  // namespace engine
