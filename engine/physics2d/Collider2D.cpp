/*
 * Tests shapes for overlap, decides whether a collider takes part, and registers it with Physics2D
 * from Awake() until OnDestroy().
 */
#include "engine/physics2d/Collider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/app/App.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {

float Sq(float v) { return v * v; }

bool BoxCircle(const Shape2D& box, const Shape2D& circle) {
  // Clamping gives the box point nearest to the circle's centre; a centre inside the box gives
  // itself, at distance 0.
  float nx = std::clamp(circle.center.x, box.center.x - box.halfSize.x, box.center.x + box.halfSize.x);
  float ny = std::clamp(circle.center.y, box.center.y - box.halfSize.y, box.center.y + box.halfSize.y);
  return Sq(circle.center.x - nx) + Sq(circle.center.y - ny) < Sq(circle.radius);
}

}  // namespace

// Shapes that only touch do not overlap.
bool Shape2D::Overlaps(const Shape2D& o) const {
  // Comparing squares needs no root: radii 3 and 2 with centres 5 apart give 25 < 25, so no
  // overlap.
  if (circle && o.circle) return Sq(center.x - o.center.x) + Sq(center.y - o.center.y) < Sq(radius + o.radius);
  if (circle) return BoxCircle(o, *this);
  if (o.circle) return BoxCircle(*this, o);
  return std::fabs(center.x - o.center.x) < halfSize.x + o.halfSize.x &&
         std::fabs(center.y - o.center.y) < halfSize.y + o.halfSize.y;
}

bool Collider2D::Participates() const {
  if (destroyPending() || !isActiveAndEnabled()) return false;
  // The nearest body up the hierarchy decides alone; bodies above it are not asked.
  for (GameObject* o = gameObject(); o; o = o->parent()) {
    if (o->destroyPending()) return false;
    if (auto* body = o->GetComponent<Rigidbody2D>()) return body->simulated;
  }
  return true;
}

void Collider2D::Awake() {
  if (App::HasCurrent()) App::Current().Service<Physics2D>().Register(this);
}

void Collider2D::OnDestroy() {
  if (!App::HasCurrent()) return;
  if (auto* world = App::Current().FindService<Physics2D>()) world->Unregister(this);
}

}  // namespace engine
