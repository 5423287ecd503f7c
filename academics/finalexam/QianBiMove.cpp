/*
 * Moves a launched pencil by a fixed distance per physics step, in the direction its z rotation
 * gives.
 */
#include "academics/finalexam/QianBiMove.h"

#include <cmath>
#include <numbers>

#include "engine/app/Time.h"
#include "engine/scene/GameObject.h"

namespace Veltric {

void QianBiMove::FixedUpdate() {
  if (!isStartMove) return;
  engine::RectTransform& t = gameObject()->transform();
  const float radians = t.localEulerAngles.z * std::numbers::pi_v<float> / 180.f;
  const float step = moveSpeed * engine::Time::fixedDeltaTime() * 10.f;
  engine::Vec3 p = t.localPosition();
  // At 0 degrees the pencil moves straight up, at 90 degrees straight left.
  p.x -= std::sin(radians) * step;
  p.y += std::cos(radians) * step;
  t.SetLocalPosition(p);
}

}  // namespace Veltric
