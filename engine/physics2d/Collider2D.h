#pragma once

#include <memory>

#include "engine/scene/Component.h"
#include "engine/scene/Math.h"

namespace engine {

class Collider2D;

// Implemented by components that want the trigger contacts of colliders on their own object.
// Calls arrive inside the fixed step; `other` is the collider met (its object's tag tells walls
// from pieces). Exits for a collider destroyed at the end of a frame arrive while it is removed.
class ITriggerHandler {
 public:
  virtual ~ITriggerHandler() = default;
  virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
  virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
  virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
};

// World-space shape of a collider: an axis-aligned box or a circle.
struct Shape2D {
  bool circle = false;
  Vec2 center;
  Vec2 halfSize;  // box
  float radius = 0;  // circle

  bool Overlaps(const Shape2D& o) const;
};

// Base of the trigger colliders. Placed by the object's RectTransform (world position, lossy
// scale; rotation is not applied). Takes part while enabled on an active object whose body, if
// it has one, is simulated.
class Collider2D : public Component {
 public:
  Vec2 offset{0, 0};
  bool isTrigger = true;  // two non-trigger colliders report nothing to each other

  virtual Shape2D WorldShape() const = 0;
  // Enabled, on a live active object, with a simulated body or none.
  bool Participates() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace engine
