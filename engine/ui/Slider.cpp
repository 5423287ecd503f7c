/*
 * Maps a pointer position to a value in the range and shows that value through the fill's right
 * anchor. Pressing and dragging both go through SetFromPointer and SetValue, while
 * SetValueWithoutNotify stores and redraws without telling listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

float Slider::Clamp(float v) const {
  // std::clamp needs low <= high, so the ends are sorted first; minValue may be the larger one for
  // a reversed slider.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  return wholeNumbers ? std::round(v) : v;
}

float Slider::normalizedValue() const { return maxValue == minValue ? 0 : (value_ - minValue) / (maxValue - minValue); }

void Slider::SetValueWithoutNotify(float v) {
  value_ = Clamp(v);
  UpdateFill();
}

void Slider::SetValue(float v) {
  float old = value_;
  SetValueWithoutNotify(v);
  // Compares the stored results: with wholeNumbers, going from 3.1 to 3.4 stays at 3 and notifies
  // nobody.
  if (value_ != old) onValueChanged.Invoke(value_);
}

void Slider::UpdateFill() {
  if (GameObject* f = fillRect.get()) f->transform().anchorMax.x = normalizedValue();
}

void Slider::SetFromPointer(Vec2 screen) {
  if (!IsInteractable()) return;
  Rect r = transform().rect();
  if (r.width <= 0) return;
  // With x = -100 and width 200, local x 50 gives t = 0.75, or 7.5 in a range of 0 to 10.
  float t = std::clamp((transform().ScreenToLocal(screen).x - r.x) / r.width, 0.0f, 1.0f);
  SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  SetFromPointer(e.position);
}

void Slider::OnDrag(PointerEventData& e) { SetFromPointer(e.position); }

std::unique_ptr<Component> Slider::Clone() const {
  auto copy = std::make_unique<Slider>(*this);
  copy->onValueChanged.RemoveAllListeners();
  return copy;
}

void Slider::RemapReferences(const CloneMap& map) {
  Selectable::RemapReferences(map);
  if (auto it = map.find(fillRect.get()); it != map.end()) fillRect = static_cast<GameObject*>(it->second);
}

}  // namespace engine
